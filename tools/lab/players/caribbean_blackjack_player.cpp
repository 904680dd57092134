// Caribbean Blackjack. The ante lies on both hands, and each decision is for the hand in play.
// Insurance is declined unless the list answers it, an answer that is not asked for is passed
// over, and a hand that outlasts the list stands.
#include "games/blackjack/caribbean/caribbean_blackjack_server.h"
#include "lab/player.h"
#include "launch/launch.h"

namespace quenby::lab {
namespace {

using enum BlackjackAction;
using Stage = CaribbeanBlackjackServer::Stage;

const std::map<std::string, BlackjackAction> ACTIONS{
    {"hit", Hit}, {"stand", Stand}, {"double", Double}, {"split", Split}};

class CaribbeanBlackjackPlayer : public Player {
 public:
  explicit CaribbeanBlackjackPlayer(const Plan& plan)
      : _stakes{{CaribbeanSpot::Hand1, plan.Stake("ante")},
                {CaribbeanSpot::Hand2, plan.Stake("ante")},
                {CaribbeanSpot::Poker, plan.Stake("poker")}},
        _play(plan.play) {}

  void PlayRound() override {
    _server.RequestDeal(_stakes);
    for (const std::string& decision : _play) {
      if (_server.GetStage() == Stage::Insurrance) {
        const bool isAnswer = decision == "insure" || decision == "decline";
        _server.RequestInsurranceBet(decision == "insure");
        if (isAnswer) continue;
      }
      const auto action = ACTIONS.find(decision);
      if (action == ACTIONS.end() || _server.GetStage() == Stage::Over) continue;
      if (!_server.IsOffered(action->second)) throw UsageError(decision + " is not on offer");
      _server.RequestAction(action->second);
    }
    _server.RequestInsurranceBet(false);
    while (_server.GetStage() == Stage::Playing) _server.RequestAction(Stand);
  }

 private:
  Stakes _stakes;
  std::vector<std::string> _play;
  CaribbeanBlackjackServer::Client _nobody;
  CaribbeanBlackjackServer _server{_nobody};
};

const PlayerEntry CARIBBEAN{{.scene = "CaribbeanBlackjack",
                             .stakes = {"ante", "poker"},
                             .decisions = {"hit", "stand", "double", "split", "insure", "decline"},
                             .make = MakePlayer<CaribbeanBlackjackPlayer>}};

}  // namespace
}  // namespace quenby::lab
