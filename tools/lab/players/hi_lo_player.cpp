/*
 * Plays a round of Hi-Lo on a single ante: PlayRound deals first, then each decision of the plan
 * becomes one request to the server, a guess or a collect.
 */
#include "games/simple/hi_lo/hi_lo_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"

namespace quenby::lab {
namespace {

class HiLoPlayer : public Player {
 public:
  explicit HiLoPlayer(const Plan& plan) : _ante(plan.Stake("ante")), _play(plan.play) {}

  // A hand that outlasts the decisions is collected, as a fold would leave the table.
  void PlayRound() override {
    _server.RequestDeal(_ante);
    FollowDecisions(_server, _play, [this](const std::string& decision) {
      if (decision == "higher") _server.RequestHiLo(true);
      if (decision == "lower") _server.RequestHiLo(false);
      // ENTRY offers no fold to plans; the word is handled here for a hand still open when the
      // decisions run out.
      if (decision == "collect" || decision == "fold") _server.RequestCollect();
    });
  }

 private:
  Decimal _ante;
  std::vector<std::string> _play;
  HiLoServer::Client _nobody;
  HiLoServer _server{_nobody};
};

const PlayerEntry ENTRY{{.scene = "HiLo",
                         .stakes = {"ante"},
                         .decisions = {"higher", "lower", "collect"},
                         .make = MakePlayer<HiLoPlayer>}};

}  // namespace
}  // namespace quenby::lab
