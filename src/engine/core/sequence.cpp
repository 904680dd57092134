#include "engine/core/sequence.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/scheduler.h"

namespace quenby {

// Holds a coroutine's frame, and frees it as soon as it has ended and is not executing.
class SequenceJob : public Job, public std::enable_shared_from_this<SequenceJob> {
 public:
  explicit SequenceJob(std::coroutine_handle<> frame) : Job(Kind::Sequence), _frame(frame) {}

  bool IsBusy() const override { return _deadline && !_deadline->IsIdle(); }

  void Step() override {
    if (_deadline ? _deadline->IsDue() : _condition && _condition()) Resume();
  }

  void StepHeld() override {
    if (_deadline) _deadline->Postpone();
  }

  // False when the sequence was stopped while it was executing, and so ends here.
  bool Suspend() {
    _executing = false;
    if (!IsRunning()) Abandon();
    return IsRunning();
  }

  // Each Await is called as the coroutine suspends, and may free its frame.
  void Await(Deadline deadline) {
    if (Suspend()) _deadline = deadline;
  }

  void Await(std::function<bool()> condition) {
    if (Suspend()) _condition = std::move(condition);
  }

  void AwaitEndOfFrame() {
    if (Suspend()) Scheduler::AtEndOfFrame([self = shared_from_this()] { self->Resume(); });
  }

  void Await(SequenceJob& other, bool stopsWithThis) {
    const auto kept = other.shared_from_this();
    if (!other.IsRunning()) Stop();
    if (!Suspend()) {
      if (stopsWithThis) other.Stop();
      return;
    }
    other._waiters.push_back(shared_from_this());
    if (stopsWithThis) _awaitedCall = kept;
  }

  // Reaching the end counts as finishing even after a stop from inside, so that a sequence whose
  // last act is to hide its own view still lets its caller go on.
  void End() {
    Finish();
    Free();
    for (const auto& waiter : std::exchange(_waiters, {})) waiter->Resume();
  }

 private:
  void OnStopped() override {
    if (!_executing) Abandon();
  }

  void Resume() {
    if (!IsRunning()) return;
    _deadline.reset();
    _condition = {};
    _awaitedCall.reset();
    _executing = true;
    _frame.resume();
  }

  void Abandon() {
    if (const auto call = _awaitedCall.lock()) call->Stop();
    Free();
    for (const auto& waiter : std::exchange(_waiters, {})) waiter->Stop();
  }

  void Free() {
    if (_frame) std::exchange(_frame, {}).destroy();
  }

  std::coroutine_handle<> _frame;
  bool _executing = true;
  std::optional<Deadline> _deadline;
  std::function<bool()> _condition;
  std::weak_ptr<SequenceJob> _awaitedCall;
  std::vector<std::shared_ptr<SequenceJob>> _waiters;
};

namespace {

// A copy, because the promise's own pointer goes when the frame is freed.
std::shared_ptr<SequenceJob> JobOf(std::coroutine_handle<SequencePromise> handle) {
  return handle.promise().GetJob();
}

}  // namespace

void Pause::await_suspend(std::coroutine_handle<SequencePromise> waiter) const {
  if (kind == Kind::EndOfFrame) {
    JobOf(waiter)->AwaitEndOfFrame();
  } else {
    JobOf(waiter)->Await(Deadline(seconds, timing));
  }
}

// These two go straight on when there is nothing to wait for, unless the waiter was stopped.
bool WaitUntil::await_suspend(std::coroutine_handle<SequencePromise> waiter) {
  const auto self = JobOf(waiter);
  if (self->IsRunning() && _holds()) return false;
  self->Await(std::move(_holds));
  return true;
}

bool Sequence::Awaiter::await_suspend(std::coroutine_handle<SequencePromise> waiter) const {
  const auto self = JobOf(waiter);
  if (job && !job->IsFinished()) {
    self->Await(*job, stopsWithWaiter);
    return true;
  }
  return !self->IsRunning() && !self->Suspend();
}

Sequence::Awaiter Sequence::operator co_await() const& {
  return {static_cast<SequenceJob*>(_job.get()), false};
}

Sequence::Awaiter Sequence::operator co_await() && {
  return {static_cast<SequenceJob*>(_job.get()), true};
}

void SequencePromise::Begin(Owner& owner) {
  _job = std::make_shared<SequenceJob>(std::coroutine_handle<SequencePromise>::from_promise(*this));
  Scheduler::Add(_job);
  owner.Adopt(_job);
}

Sequence SequencePromise::get_return_object() const {
  return Sequence(_job);
}

void SequencePromise::Ending::await_suspend(
    std::coroutine_handle<SequencePromise> self) const noexcept {
  JobOf(self)->End();
}

void SequencePromise::unhandled_exception() const noexcept {
  std::terminate();
}

}  // namespace quenby
