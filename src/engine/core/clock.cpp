/*
 * Derives real time, and the date once SetUtcTicks has set it, from one count of frames, while
 * game time is summed frame by frame because its scale can change on the way.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace quenby::Clock {
namespace {

int64_t frames = 0;
double gameTime = 0;
double timeScale = 1;
std::optional<int64_t> virtualStartTicks;

// Multiplying first keeps the loss under one tick in total: 1 frame gives 166,666 and 60 give
// exactly 10,000,000.
int64_t ElapsedTicks() {
  return frames * TICKS_PER_SECOND / 60;
}

}  // namespace

double Time() {
  return gameTime;
}

double RealTime() {
  return static_cast<double>(frames) * FRAME_TIME;
}

double DeltaTime() {
  return FRAME_TIME * timeScale;
}

double TimeScale() {
  return timeScale;
}

void SetTimeScale(double scale) {
  timeScale = std::max(0.0, scale);
}

int64_t UtcTicks() {
  if (virtualStartTicks) return *virtualStartTicks + ElapsedTicks();
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TICKS_PER_SECOND>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return UNIX_EPOCH_TICKS + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

void SetUtcTicks(int64_t ticks) {
  // Less the ticks already elapsed, so that UtcTicks gives `ticks` at this very frame.
  virtualStartTicks = ticks - ElapsedTicks();
}

void Step() {
  ++frames;
  gameTime += DeltaTime();
}

void Rewind() {
  frames = 0;
  gameTime = 0;
  timeScale = 1;
  virtualStartTicks.reset();
}

}  // namespace quenby::Clock
