#include "table/slot_machine/slot_machine_button.h"

#include "app/constants/messenger_define.h"
#include "services/analytics/anal_manager.h"
#include "table/slot_machine/slot_machine_game_controller.h"
#include "table/slot_machine/slot_machine_server.h"

namespace quenby {

SlotMachineButton::SlotMachineButton(Node place)
    : View(Template::Load("SlotMachineButton").Create(place)) {
  Button(GetNode()).OnClick(*this, [] {
    SlotMachineGameController::Show();
    AnalManager::GetInstance().LogOpenSlotMachine();
  });
  CheckNoticeSlotMachine();
  Every(0.5, [this] { CheckNoticeSlotMachine(); });
  Listen(MessengerDefine::OnSlotMachineFinishCountReceiveTicket,
         [this] { CheckNoticeSlotMachine(); });
}

void SlotMachineButton::CheckNoticeSlotMachine() {
  GetNode().Set("spins", SlotMachineServer::GetTicketCount());
}

}  // namespace quenby
