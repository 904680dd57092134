/*
 * Plays a round of the Morvane table: the constructor fixes four stakes and the six-card pay
 * table, and PlayRound starts the game and hands the plan's words to FollowDecisions.
 */
#include "games/holdem_dealer/holdem_bonus/poker_mv_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"
#include "table/settings/shared_options.h"

namespace quenby::lab {
namespace {

using enum MorvaneBettingPhase;

class MorvanePlayer : public Player {
 public:
  explicit MorvanePlayer(const Plan& plan)
      : _stakes{{Ante, plan.Stake("ante")},
                {Bonus, plan.Stake("bonus")},
                {C5, plan.Stake("c5")},
                {SixCard, plan.Stake("sixcard")}},
        _play(plan.play) {
    _server.SetSixCardPays(SharedOptions::SixCardPays().Chosen());
  }

  void PlayRound() override {
    _server.RequestStartGame(_stakes);
    // No handler is passed, unlike at tables with words of their own, so bet, check and fold rely
    // on what FollowDecisions does by default.
    FollowDecisions(_server, _play);
  }

 private:
  Stakes _stakes;
  std::vector<std::string> _play;
  PokerMVServer::Client _nobody;
  PokerMVServer _server{_nobody};
};

const PlayerEntry ENTRY{{.scene = "Morvane",
                         .stakes = {"ante", "bonus", "c5", "sixcard"},
                         .decisions = {"bet", "check", "fold"},
                         .make = MakePlayer<MorvanePlayer>}};

}  // namespace
}  // namespace quenby::lab
