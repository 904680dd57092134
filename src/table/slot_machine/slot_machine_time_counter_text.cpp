#include "table/slot_machine/slot_machine_time_counter_text.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "table/slot_machine/slot_machine_time_counter.h"

namespace quenby {

void SlotMachineTimeCounterText::Init() {
  StopSequences();
  if (GetNode().IsShown()) CountDown();
}

// A second of play passes before the first figure shows, and another after each reward before the
// count starts over. The calendar is read afresh every second, so the count stays true after the
// app has slept.
Sequence SlotMachineTimeCounterText::CountDown() {
  using namespace SlotMachineTimeCounter;
  const Text text(GetNode());
  for (;;) {
    // A second of game time, so that it holds while the game is paused; the lab need not wait
    // for it, as for any figure of the countdown.
    for (const double start = Clock::Time(); Clock::Time() - start + 1e-9 < 1;) {
      co_await WaitIdle(0);
    }
    for (int64_t left = GetTimeSpanLeft(); left > 0;) {
      text.SetText(CountdownText(left));
      co_await WaitIdle(1);
      left = GetTimeSpanLeft();
      text.SetText(CountdownText(std::max<int64_t>(left, 0)));
    }
    co_await NextFrame();
    CheckAndReward();
    co_await WaitIdle(1);
  }
}

}  // namespace quenby
