/*
 * Plays Three Card Hold'em for the lab: a round opens with the flop request, which carries the
 * ante and pair stakes, and FollowDecisions plays the rest from the plan's words.
 */
#include "games/holdem_dealer/three_card_holdem/three_card_holdem_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"

namespace quenby::lab {
namespace {

using enum ThreeCardHoldemBettingPhase;

class ThreeCardHoldemPlayer : public Player {
 public:
  explicit ThreeCardHoldemPlayer(const Plan& plan)
      : _stakes{{Ante, plan.Stake("ante")}, {Pair, plan.Stake("pair")}}, _play(plan.play) {}

  void PlayRound() override {
    _server.RequestFlopRound(_stakes);
    // No callback is passed, so what bet, check and fold request is settled in FollowDecisions.
    FollowDecisions(_server, _play);
  }

 private:
  Stakes _stakes;
  std::vector<std::string> _play;
  ThreeCardHoldemServer::Client _nobody;
  ThreeCardHoldemServer _server{_nobody};
};

const PlayerEntry ENTRY{{.scene = "ThreeCardHoldem",
                         .stakes = {"ante", "pair"},
                         .decisions = {"bet", "check", "fold"},
                         .make = MakePlayer<ThreeCardHoldemPlayer>}};

}  // namespace
}  // namespace quenby::lab
