#include "games/flush/nine_card/nine_card_fortune_flush_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"

namespace quenby::lab {
namespace {

using enum NineCardFortuneFlushBettingPhase;

class NineCardFortuneFlushPlayer : public Player {
 public:
  explicit NineCardFortuneFlushPlayer(const Plan& plan)
      : _stakes{{Ante, plan.Stake("ante")},
                {First3, plan.Stake("first3")},
                {Player6, plan.Stake("player6")},
                {NineCardBonus, plan.Stake("bonus9")}},
        _play(plan.play) {
    if (_stakes[Ante] <= 0) throw UsageError("a hand needs an ante");
    // The colour is chosen before the deal; red when the plan starts with a decision of the hand.
    if (!_play.empty() && (_play.front() == "red" || _play.front() == "black")) {
      _isRed = _play.front() == "red";
      _play.erase(_play.begin());
    }
  }

  void PlayRound() override {
    _server.RequestStartGame(_stakes, _isRed);
    if (_play.size() == 1 && _play[0] == "best") return PlayBest();
    FollowDecisions(_server, _play, [this](const std::string& decision) {
      if (decision == "raise") _server.RequestEndGame(true);
      if (decision == "fold") _server.RequestEndGame(false);
    });
  }

 private:
  // Raising pays unless the first three cards hold none of the colour.
  void PlayBest() {
    const CardIds first3(_server.GetCards().begin(), _server.GetCards().begin() + 3);
    const FlushColor color = _isRed ? FlushColor::Red : FlushColor::Black;
    const HighCardFlushCardHand hand = NineCardFortuneFlushServer::RankForColour(first3, color);
    _server.RequestEndGame(!hand.HighestFlush().empty());
  }

  Stakes _stakes;
  std::vector<std::string> _play;
  bool _isRed = true;
  NineCardFortuneFlushServer::Client _nobody;
  NineCardFortuneFlushServer _server{_nobody};
};

const PlayerEntry ENTRY{{.scene = "NineCardFortuneFlush",
                         .stakes = {"ante", "first3", "player6", "bonus9"},
                         .decisions = {"red", "black", "raise", "fold", "best"},
                         .make = MakePlayer<NineCardFortuneFlushPlayer>,
                         // Its number among the flush games, which is also what it plays unasked.
                         .variants = 2}};

}  // namespace
}  // namespace quenby::lab
