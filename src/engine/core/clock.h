// The app's only source of time. It moves when the frame loop steps, so the lab can replay a run.
#pragma once

#include <cstdint>

namespace quenby::Clock {

inline constexpr double FRAME_TIME = 1.0 / 60;
inline constexpr int64_t TICKS_PER_SECOND = 10'000'000;
inline constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

// Seconds of game time since start-up. It follows the time scale.
double Time();
// Seconds since start-up, whatever the time scale.
double RealTime();
// Game time of one frame.
double DeltaTime();

double TimeScale();
void SetTimeScale(double scale);

// The date and time in UTC, in ticks of 100 ns since 1 January of year 1.
int64_t UtcTicks();
// Leaves the system's date for good: from now on it runs from `ticks`, with the frame loop.
void SetUtcTicks(int64_t ticks);

// Moves on one frame. For the scheduler.
void Step();
// Back to start-up, for a test that begins in a copy of a process where time has passed.
void Rewind();

}  // namespace quenby::Clock
