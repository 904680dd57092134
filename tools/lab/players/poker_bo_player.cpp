// One stake on each slot that the plan names; five cards decide them all.
#include "games/dice/poker_bo/poker_bo_server.h"
#include "lab/player.h"

namespace quenby::lab {
namespace {

const std::vector<std::string> SLOT_NAMES(std::begin(POKER_BO_SLOT_NAMES),
                                          std::end(POKER_BO_SLOT_NAMES));

class PokerBoPlayer : public Player {
 public:
  explicit PokerBoPlayer(const Plan& plan) {
    for (int slot = 0; slot < std::ssize(SLOT_NAMES); ++slot) {
      _stakes.Set(SpotId(slot), plan.Stake(SLOT_NAMES[slot]));
    }
  }

  void PlayRound() override { _server.RequestStartGame(_stakes); }

 private:
  Stakes _stakes;
  PokerBoServer::Client _nobody;
  PokerBoServer _server{_nobody};
};

const PlayerEntry ENTRY{
    {.scene = "PokerBo", .stakes = SLOT_NAMES, .make = MakePlayer<PokerBoPlayer>}};

}  // namespace
}  // namespace quenby::lab
