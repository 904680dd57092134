#include "table/slot_machine/slot_machine_lights.h"

#include "engine/core/clock.h"

namespace quenby {
namespace {

constexpr double IDLE_INTERVAL = 0.5;
constexpr int CHASING_BULBS = 4;
// The chase's phases, by the time that is left.
constexpr double CHASE_TIME = 4.15;
constexpr double FAST_UNTIL = 3;
constexpr double SLOWING_FROM = 2.5;
constexpr double SLOWING_FACTOR = 1.55;

}  // namespace

Sequence SlotMachineLights::AnimIdle() {
  for (bool lit = false;; lit = !lit) {
    Light(0, lit ? _bulbs : 0);
    co_await WaitIdle(IDLE_INTERVAL);
  }
}

Sequence SlotMachineLights::AnimSpin() {
  Light(0, 0);
  int first = 0;
  int frames = 0;
  double framesPerStep = 1;
  double slowing = 1;
  for (double left = CHASE_TIME; left > 0; left -= Clock::DeltaTime()) {
    frames += left > FAST_UNTIL ? 2 : 1;
    if (frames >= framesPerStep) {
      frames = 0;
      Light(first, CHASING_BULBS);
      first += left > FAST_UNTIL ? 2 : 1;
      if (first > _bulbs - CHASING_BULBS) first = 0;
      // The step that finds the slowing due still runs at the old pace; the next one is slower.
      framesPerStep *= slowing;
      if (left < SLOWING_FROM) slowing = SLOWING_FACTOR;
    }
    co_await NextFrame();
  }
}

void SlotMachineLights::Light(int first, int count) {
  GetNode().Set("firstLit", first);
  GetNode().Set("litCount", count);
}

}  // namespace quenby
