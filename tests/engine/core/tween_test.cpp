/*
 * Steps the scheduler by fixed times and compares animated values, counters and callbacks with
 * what those times should give. The held-owner test sets tweens, timers and sequences side by side
 * to show that one hold stops them together.
 */
#include <gtest/gtest.h>

#include "engine/core/owner.h"
#include "engine/core/scheduler.h"
#include "engine/core/sequence.h"

namespace quenby {
namespace {

TEST(Tween, DelaysGoesThereAndBackAndThenCallsBack) {
  Owner owner;
  double value = -1;
  int calls = 0;
  owner.Animate(0, 10, 1, [&](double now) { value = now; })
      .SetEase(Ease::Linear)
      .Delay(1)
      .PingPong(2)
      .Then([&] { ++calls; });
  // One second of delay and two round trips of two seconds make ten half-second steps. The value
  // stays untouched during the delay, and the callback must not come before the tenth step.
  for (const double expected : {-1, -1, 5, 10, 5, 0, 5, 10, 5, 0}) {
    EXPECT_EQ(calls, 0);
    Scheduler::Advance(0.5);
    EXPECT_NEAR(value, expected, 1e-6);
  }
  EXPECT_EQ(calls, 1);
}

TEST(Tween, EveryCurveJoinsItsEndsWithoutAJump) {
  for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
    const auto ease = static_cast<Ease>(index);
    // Starts just before 0 and ends around 1, so a jump at either end of a curve shows up too.
    for (double time = -0.001; time < 1; time += 0.001) {
      ASSERT_NEAR(Eased(ease, time), Eased(ease, time + 0.001), 0.05) << index << " at " << time;
    }
  }
  EXPECT_GT(Eased(Ease::OutBack, 0.7), 1);
  // 1 - (1 - 0.5)² = 0.75.
  EXPECT_DOUBLE_EQ(Eased(Ease::OutQuad, 0.5), 0.75);
}

struct Stepper : Owner {
  Sequence Count(int& steps) {
    for (;;) {
      co_await Wait(0.5);
      ++steps;
    }
  }
};

// A held owner, and one that shares its hold, stand still and then go on from where they stood,
// while every other owner runs on.
TEST(Tween, HeldOwnersStandStillWhileOthersRunOn) {
  Stepper table, view, bar;
  view.ShareHold(table);
  double tweened = 0;
  int tableSteps = 0, barSteps = 0, calls = 0;
  view.Animate(0, 10, 1, [&](double now) { tweened = now; }).SetEase(Ease::Linear);
  table.Count(tableSteps);
  bar.Count(barSteps);
  // Has 0.25 seconds left when the hold begins, so it fires within the half second after release.
  view.After(0.75, [&] { ++calls; });
  Scheduler::Advance(0.5);
  table.SetHeld(true);
  EXPECT_TRUE(view.IsHeld());
  Scheduler::Advance(2);
  EXPECT_NEAR(tweened, 5, 1e-6);
  EXPECT_EQ(tableSteps, 1);
  EXPECT_EQ(calls, 0);
  // The bar was never held: 2.5 seconds make five steps.
  EXPECT_EQ(barSteps, 5);
  table.SetHeld(false);
  Scheduler::Advance(0.5);
  EXPECT_NEAR(tweened, 10, 1e-6);
  EXPECT_EQ(tableSteps, 2);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace quenby
