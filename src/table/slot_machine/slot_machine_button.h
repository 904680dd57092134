// The top bar's way to the slot machine. It shows the spins that are waiting, and its countdown is
// what grants the daily reward on every table.
#pragma once

#include "engine/ui/view.h"
#include "table/slot_machine/slot_machine_time_counter_text.h"

namespace quenby {

class SlotMachineButton : public View {
 public:
  // Makes the button inside `place`.
  explicit SlotMachineButton(Node place);

 private:
  void ShowSpins();
  void CheckNoticeSlotMachine();

  SlotMachineTimeCounterText _countdown{Find("countdown")};
};

}  // namespace quenby
