/*
 * Ties delayed calls, tweens and other jobs to the life of an owner. Timers go to the scheduler,
 * which steps them, and to Adopt, which records them so that the owner can stop them. Holding
 * works through one shared flag that the jobs read for themselves.
 */
#include "engine/core/owner.h"

#include <utility>

#include "engine/core/geometry.h"
#include "engine/core/scheduler.h"

namespace quenby {
namespace {

class Timer : public Job {
 public:
  Timer(double seconds, Timing timing, bool repeats, std::function<void()> call)
      : Job(Kind::Timer),
        _deadline(seconds, timing),
        _period(seconds),
        _repeats(repeats),
        _call(std::move(call)) {}

  bool IsBusy() const override { return !_deadline.IsIdle(); }

  void Step() override {
    if (!_deadline.IsDue()) return;
    if (_repeats) {
      // The next period counts from now, not from the moment that was due, so a late call shifts
      // those after it. Idle matches Every, which makes the repeating timers.
      _deadline = Deadline(_period, Timing::Idle);
      _call();
      return;
    }
    Finish();
    // Moves the call out first, so its captures are freed once it returns even if a Task still
    // keeps the finished timer.
    std::exchange(_call, {})();
  }

  void StepHeld() override { _deadline.Postpone(); }

 private:
  Deadline _deadline;
  double _period;
  bool _repeats;
  std::function<void()> _call;
};

Task Start(Owner& owner, std::shared_ptr<Job> job) {
  Scheduler::Add(job);
  return owner.Adopt(std::move(job));
}

}  // namespace

Owner::Owner() : _alive(std::make_shared<bool>()) {}

Owner::~Owner() {
  // Comes first, so that a Ref to this owner already reads null while its jobs are being stopped.
  _alive.reset();
  Stop([](Job::Kind) { return true; });
}

Task Owner::After(double seconds, std::function<void()> call) {
  return Start(*this, std::make_shared<Timer>(seconds, Timing::Game, false, std::move(call)));
}

Task Owner::AfterRealtime(double seconds, std::function<void()> call) {
  return Start(*this, std::make_shared<Timer>(seconds, Timing::Real, false, std::move(call)));
}

Task Owner::AfterIdle(double seconds, std::function<void()> call) {
  return Start(*this, std::make_shared<Timer>(seconds, Timing::Idle, false, std::move(call)));
}

Task Owner::Every(double seconds, std::function<void()> call) {
  return Start(*this, std::make_shared<Timer>(seconds, Timing::Idle, true, std::move(call)));
}

Tween Owner::Animate(double from, double to, double seconds, std::function<void(double)> onStep) {
  const auto apply = [from, to, onStep = std::move(onStep)](double progress) {
    onStep(Lerp(from, to, progress));
  };
  return Tween(*this, seconds, {{.apply = apply}});
}

void Owner::StopSequences() {
  Stop([](Job::Kind kind) { return kind == Job::Kind::Sequence; });
}

void Owner::StopAll() {
  Stop([](Job::Kind kind) { return kind != Job::Kind::Subscription; });
}

void Owner::SetHeld(bool held) {
  if (!_held) ShareHold(*this);
  *_held = held;
}

bool Owner::IsHeld() const {
  return _held && *_held;
}

void Owner::ShareHold(Owner& leader) {
  if (!leader._held) leader._held = std::make_shared<bool>(false);
  // Moves this owner alone: others that took the old flag from it stay with that one.
  _held = leader._held;
  for (const auto& job : _jobs) job->HoldWith(_held);
}

Task Owner::Adopt(std::shared_ptr<Job> job) {
  // Ended jobs are dropped here and not when they end, so the list may hold some until the next
  // adoption.
  std::erase_if(_jobs, [](const auto& old) { return !old->IsRunning(); });
  if (_held) job->HoldWith(_held);
  _jobs.push_back(job);
  return Task(std::move(job));
}

void Owner::Stop(bool (*which)(Job::Kind)) {
  // A copy, since stopping a job runs destructors that may come back here.
  for (const auto& job : std::vector(_jobs)) {
    if (which(job->GetKind())) job->Stop();
  }
}

}  // namespace quenby
