// The daily reward of free spins and refills. The day turns at 07:00 on the app's calendar.
// The time of the last reward lives only in the store, so every countdown agrees on it.
#pragma once

#include <cstdint>
#include <string>

namespace quenby::SlotMachineTimeCounter {

// Whole seconds, rounded up, until 07:00 of the calendar day after the last reward. Not above 0
// once due.
int64_t GetTimeSpanLeft();
// Grants the tickets and the refills if they are due, and then announces it.
void CheckAndReward();
// "13:0:45", or "5:7" when under an hour is left beyond whole days.
std::string CountdownText(int64_t seconds);

}  // namespace quenby::SlotMachineTimeCounter
