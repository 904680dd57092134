// One stake on each slot that the plan names; the dice decide the rest.
#include "games/dice/sicbo/sicbo_server.h"
#include "lab/player.h"

namespace quenby::lab {
namespace {

class SicboPlayer : public Player {
 public:
  explicit SicboPlayer(const Plan& plan) {
    const std::vector<std::string>& names = SicboSlotNames();
    for (int slot = 0; slot < std::ssize(names); ++slot) {
      _stakes.Set(SpotId(slot), plan.Stake(names[slot]));
    }
  }

  void PlayRound() override { _server.RequestStartGame(_stakes); }

 private:
  Stakes _stakes;
  SicboServer::Client _nobody;
  SicboServer _server{_nobody};
};

const PlayerEntry ENTRY{
    {.scene = "Sicbo", .stakes = SicboSlotNames(), .make = MakePlayer<SicboPlayer>}};

}  // namespace
}  // namespace quenby::lab
