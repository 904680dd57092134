/*
 * Opens the slot machine from the top bar and keeps the displayed spins level with the server's
 * ticket count, by a half-second check and by a message.
 */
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
  ShowSpins();
  // The notice that spins are waiting comes up on the half-second check, never at once.
  GetNode().Set("noticeShown", false);
  Every(0.5, [this] { CheckNoticeSlotMachine(); });
  // The check would pick up the new count anyway; the message shows it sooner, while the notice
  // still waits for the check.
  Listen(MessengerDefine::OnSlotMachineFinishCountReceiveTicket, [this] { ShowSpins(); });
}

void SlotMachineButton::ShowSpins() {
  GetNode().Set("spins", SlotMachineServer::GetTicketCount());
}

void SlotMachineButton::CheckNoticeSlotMachine() {
  ShowSpins();
  GetNode().Set("noticeShown", SlotMachineServer::GetTicketCount() > 0);
}

}  // namespace quenby
