#include "table/slot_machine/slot_machine_time_counter_text.h"

#include <algorithm>

#include "table/slot_machine/slot_machine_time_counter.h"

namespace quenby {

void SlotMachineTimeCounterText::Init() {
  StopSequences();
  if (GetNode().IsShown()) CountDown();
}

// The calendar is read afresh every second, so the count stays true after the app has slept.
Sequence SlotMachineTimeCounterText::CountDown() {
  using namespace SlotMachineTimeCounter;
  for (;;) {
    Text(GetNode()).SetText(CountdownText(std::max<int64_t>(GetTimeSpanLeft(), 0)));
    co_await WaitIdle(1);
    if (GetTimeSpanLeft() <= 0) CheckAndReward();
  }
}

}  // namespace quenby
