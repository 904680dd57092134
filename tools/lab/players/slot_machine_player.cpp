// One ticket a round. There is nothing to stake and nothing to decide.
#include "lab/player.h"
#include "table/slot_machine/slot_machine_server.h"

namespace quenby::lab {
namespace {

class SlotMachinePlayer : public Player {
 public:
  explicit SlotMachinePlayer(const Plan&) {}

  void PlayRound() override {
    SlotMachineServer::IncreaseTicket(1, true);
    SlotMachineServer::RequestStartGame(SLOT_STAKE);
  }
};

const PlayerEntry ENTRY{{.scene = "SlotMachine", .make = MakePlayer<SlotMachinePlayer>}};

}  // namespace
}  // namespace quenby::lab
