/*
 * Plays Criss Cross Poker rounds, each starting from the same stakes and running through the same
 * decisions until the hand closes or the list ends. A hand still open after the list is folded.
 */
#include "games/four_card/criss_cross_poker_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"

namespace quenby::lab {
namespace {

using enum CrissCrossPokerBettingPhase;

class CrissCrossPokerPlayer : public Player {
 public:
  explicit CrissCrossPokerPlayer(const Plan& plan)
      : _stakes{{Ante, plan.Stake("ante")}, {FiveCardBonus, plan.Stake("fivecard")}},
        _play(plan.play) {}

  void PlayRound() override {
    _server.RequestStartGame(_stakes);
    FollowDecisions(_server, _play, [this](const std::string& decision) {
      // The names are built from the engine's own limit, so "raise2" calls RequestRaise(2). The
      // entry below spells its raises out by hand and has to be kept in step with MAX_BET_COUNT.
      for (int n = 1; n <= CrissCrossPokerServer::MAX_BET_COUNT; ++n) {
        if (decision == "raise" + std::to_string(n)) _server.RequestRaise(n);
      }
      if (decision == "fold") _server.RequestFold();
    });
  }

 private:
  Stakes _stakes;
  std::vector<std::string> _play;
  CrissCrossPokerServer::Client _nobody;
  CrissCrossPokerServer _server{_nobody};
};

const PlayerEntry ENTRY{{.scene = "CrissCrossPoker",
                         .stakes = {"ante", "fivecard"},
                         .decisions = {"raise1", "raise2", "raise3", "fold"},
                         .make = MakePlayer<CrissCrossPokerPlayer>}};

}  // namespace
}  // namespace quenby::lab
