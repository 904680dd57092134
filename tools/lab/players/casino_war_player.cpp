/*
 * Plays Casino War rounds, each with the same stakes and the same list of decisions.
 * FollowDecisions sends them while the hand is open, so a hand already closed after the deal uses
 * none of them.
 */
#include "games/simple/war/casino_war_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"

namespace quenby::lab {
namespace {

using enum CasinoWarBettingPhase;

class CasinoWarPlayer : public Player {
 public:
  explicit CasinoWarPlayer(const Plan& plan)
      : _stakes{{Ante, plan.Stake("ante")}, {Tie, plan.Stake("tie")}}, _play(plan.play) {}

  void PlayRound() override {
    _server.RequestStartGame(_stakes);
    // A tie left undecided is surrendered, as a fold would be.
    FollowDecisions(_server, _play, [this](const std::string& decision) {
      if (decision == "war") _server.RequestWar();
      // The name fold is not in the entry's decisions: it comes from FollowDecisions once the list
      // is spent, and without it here that fallback would throw.
      if (decision == "surrender" || decision == "fold") _server.RequestSurrender();
    });
  }

 private:
  Stakes _stakes;
  std::vector<std::string> _play;
  CasinoWarServer::Client _nobody;
  CasinoWarServer _server{_nobody};
};

const PlayerEntry ENTRY{{.scene = "CasinoWar",
                         .stakes = {"ante", "tie"},
                         .decisions = {"war", "surrender"},
                         .make = MakePlayer<CasinoWarPlayer>}};

}  // namespace
}  // namespace quenby::lab
