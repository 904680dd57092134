// One stake on each slot that the plan names; the dice decide the rest.
#include "games/dice/sicbo/sicbo_server.h"
#include "lab/player.h"

namespace quenby::lab {
namespace {

std::vector<std::string> SlotNames() {
  std::vector<std::string> names{"big", "small", "odd", "even"};
  for (int face = 1; face <= 6; ++face) names.push_back("triple" + std::to_string(face));
  names.emplace_back("anytriple");
  for (int face = 1; face <= 6; ++face) names.push_back("double" + std::to_string(face));
  for (int total = 4; total <= 17; ++total) names.push_back("total" + std::to_string(total));
  for (int low = 1; low <= 6; ++low) {
    for (int high = low + 1; high <= 6; ++high) {
      names.push_back("comb" + std::to_string(low) + std::to_string(high));
    }
  }
  for (int face = 1; face <= 6; ++face) names.push_back("dice" + std::to_string(face));
  return names;
}

class SicboPlayer : public Player {
 public:
  explicit SicboPlayer(const Plan& plan) {
    const std::vector<std::string> names = SlotNames();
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

const PlayerEntry ENTRY{{.scene = "Sicbo", .stakes = SlotNames(), .make = MakePlayer<SicboPlayer>}};

}  // namespace
}  // namespace quenby::lab
