/*
 * Runs coroutine sequences on a scheduler that the tests advance by hand, and reads from a trace
 * of letters how far each one came. Actors own the sequences, await one another's and are
 * destroyed or stopped midway. The clock and the count of running sequences are shared by the
 * whole process, so the fixture resets the one and compares the other after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/owner.h"
#include "engine/core/scheduler.h"

namespace quenby {
namespace {

using Scheduler::Advance;

// Puts the Owner at another address than the object, as a controller's listener base does.
struct OtherBase {
  virtual ~OtherBase() = default;
};

// Writes a letter at each stage, so a test can read how far things went.
struct Actor : OtherBase, Owner {
  explicit Actor(std::string& trace) : trace(trace) {}

  Sequence Say(std::string first, double seconds, std::string second) {
    trace += first;
    co_await Wait(seconds);
    trace += second;
  }

  Sequence Call(Actor& other) {
    co_await other.Say("a", 1, "b");
    trace += "c";
  }

  // Takes a sequence that is already running, unlike Call, which starts the one it awaits.
  Sequence Follow(Sequence other) {
    co_await other;
    trace += "f";
  }

  Sequence StopSelf(bool thenWait) {
    co_await Wait(1);
    // The body runs on after this call, so "s" is still written; the next wait is where it ends.
    StopSequences();
    trace += "s";
    if (!thenWait) co_return;
    co_await Sequence();
    trace += "never";
  }

  std::string& trace;
};

class SequenceTest : public testing::Test {
 protected:
  void TearDown() override {
    Clock::SetTimeScale(1);
    // Both actors are still alive here, so their destruction cannot hide a sequence left running.
    EXPECT_EQ(Job::Count(Job::Kind::Sequence), _runningBefore) << "a sequence lingers";
  }

  int _runningBefore = Job::Count(Job::Kind::Sequence);
  std::string trace;
  std::unique_ptr<Actor> one = std::make_unique<Actor>(trace);
  std::unique_ptr<Actor> two = std::make_unique<Actor>(trace);
};

TEST_F(SequenceTest, RunsAtOnceAndResumesItsCallerOnTheExactFrame) {
  one->Call(*two);
  EXPECT_EQ(trace, "a");
  // Stops one frame short of the full second; the single step after it must wake both the callee
  // and its caller.
  Advance(1 - Clock::FRAME_TIME);
  EXPECT_EQ(trace, "a");
  Scheduler::Step();
  EXPECT_EQ(trace, "abc");
}

TEST_F(SequenceTest, DestroyingEitherOwnerEndsTheWholeCall) {
  // The first round destroys the caller's owner and the second the callee's. Each leaves one "a"
  // and neither "b" nor "c".
  for (auto* doomed : {&one, &two}) {
    one->Call(*two);
    *doomed = std::make_unique<Actor>(trace);
    Advance(2);
  }
  EXPECT_EQ(trace, "aa");
}

TEST_F(SequenceTest, OneAwaitedThroughAVariableOutlivesItsWaiter) {
  one->Follow(two->Say("a", 1, "b"));
  one.reset();
  Advance(2);
  EXPECT_EQ(trace, "ab");
}

TEST_F(SequenceTest, StoppedFromInsideItEndsAtItsNextWait) {
  two->Follow(one->StopSelf(true));
  Advance(2);
  // No "f" appears: the waiter ends with the stopped sequence. In the second half the body returns
  // without another wait, so its waiter does go on.
  EXPECT_EQ(trace, "s");
  two->Follow(one->StopSelf(false));
  Advance(2);
  EXPECT_EQ(trace, "ssf");
}

Sequence DestroyOwner(Owner&, std::unique_ptr<Actor>& holder, std::string& trace) {
  co_await EndOfFrame();
  holder.reset();
  trace += "d";
  co_await NextFrame();
  trace += "never";
}

TEST_F(SequenceTest, MayDestroyItsOwnOwner) {
  const Ref<Actor> ref = one.get();
  DestroyOwner(*one, one, trace);
  Advance(1);
  EXPECT_EQ(trace, "d");
  EXPECT_FALSE(ref);
}

TEST_F(SequenceTest, TimeScaleHoldsGameTimeOnlyAndIdleWaitsAreNotBusy) {
  Clock::SetTimeScale(0);
  one->After(1, [&] { trace += "g"; });
  one->AfterRealtime(1, [&] { trace += "r"; });
  one->Every(2, [&] { trace += "e"; });
  Advance(4);
  // With game time at a standstill, real time still brings "r" at 1 and "e" at 2 and 4.
  EXPECT_EQ(trace, "ree");
  EXPECT_TRUE(Scheduler::IsBusy());
  Clock::SetTimeScale(2);
  // Half a second at double speed makes the one game second that "g" waits for.
  Advance(0.5);
  EXPECT_EQ(trace, "reeg");
  EXPECT_FALSE(Scheduler::IsBusy());
}

}  // namespace
}  // namespace quenby
