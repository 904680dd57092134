#include "games/simple/baccarat/baccarat_server.h"
#include "lab/player.h"
#include "launch/launch.h"

namespace quenby::lab {
namespace {

class BaccaratPlayer : public Player {
 public:
  // Any amount on the Tie turns it on; it always stakes as much as Player.
  explicit BaccaratPlayer(const Plan& plan)
      : _wager(plan.Stake("player")), _isTieBet(plan.Stake("tie") > 0) {
    if (!plan.play.empty()) throw UsageError("Baccarat has no decisions");
  }

  void PlayRound() override {
    _server.RequestStartGame(_wager, _isTieBet);
    _server.RequestEndgame();
  }

 private:
  Decimal _wager;
  bool _isTieBet;
  BaccaratServer::Client _nobody;
  BaccaratServer _server{_nobody};
};

const PlayerEntry ENTRY{{.scene = "Baccarat",
                         .stakes = {"player", "tie"},
                         .decisions = {},
                         .make = MakePlayer<BaccaratPlayer>}};

}  // namespace
}  // namespace quenby::lab
