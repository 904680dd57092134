/*
 * Runs the logic frame by frame over one lasting set of queues. Posted calls cross threads under a
 * mutex; the job list and the end-of-frame queue have no lock, so only the thread that steps may
 * touch them. Ended jobs leave the list at the end of Step, which keeps its indices valid until
 * then.
 */
#include "engine/core/scheduler.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/lasting.h"

namespace quenby::Scheduler {
namespace {

using Calls = std::vector<std::function<void()>>;

struct Queues {
  std::vector<std::shared_ptr<Job>> jobs;
  Calls endOfFrame;
  std::mutex postedMutex;
  Calls posted;
};

Calls TakePosted(Queues& queues) {
  // The lock covers only the swap, so a posted call may itself post without deadlock; that call
  // runs next frame.
  const std::lock_guard lock(queues.postedMutex);
  return std::exchange(queues.posted, {});
}

}  // namespace

void Step() {
  auto& queues = Lasting<Queues>();
  Clock::Step();
  // Counted before any call runs, so a job added during this frame is first stepped in the next.
  const size_t count = queues.jobs.size();
  for (const auto& call : TakePosted(queues)) call();

  // Tweens go first, so a sequence that waited as long as a tween finds it complete.
  for (const bool tweens : {true, false}) {
    for (size_t i = 0; i < count; ++i) {
      // The list may reallocate when a job adds another, but the Job itself stays where it is.
      Job& job = *queues.jobs[i];
      if (!job.IsRunning() || (job.GetKind() == Job::Kind::Tween) != tweens) continue;
      if (job.IsHeld()) {
        job.StepHeld();
      } else {
        job.Step();
      }
    }
  }
  // These calls may queue more, which still run in this frame.
  while (!queues.endOfFrame.empty()) {
    for (const auto& call : std::exchange(queues.endOfFrame, {})) call();
  }
  std::erase_if(queues.jobs, [](const auto& job) { return !job->IsRunning(); });
}

void Advance(double seconds) {
  for (auto frames = std::llround(seconds / Clock::FRAME_TIME); frames > 0; --frames) Step();
}

bool IsBusy() {
  const auto& queues = Lasting<Queues>();
  return !queues.endOfFrame.empty() || std::ranges::any_of(queues.jobs, [](const auto& job) {
    // A held job waits for the player to release it.
    return job->IsRunning() && !job->IsHeld() && job->IsBusy();
  });
}

void Post(std::function<void()> call) {
  auto& queues = Lasting<Queues>();
  const std::lock_guard lock(queues.postedMutex);
  queues.posted.push_back(std::move(call));
}

void AtEndOfFrame(std::function<void()> call) {
  Lasting<Queues>().endOfFrame.push_back(std::move(call));
}

void Add(std::shared_ptr<Job> job) {
  Lasting<Queues>().jobs.push_back(std::move(job));
}

}  // namespace quenby::Scheduler
