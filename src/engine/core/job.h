// What sequences, delayed calls, tweens and subscriptions have in common: they can be stopped.
#pragma once

#include <memory>

namespace quenby {

// Which clock a wait follows. Idle is real time that the player is not waiting for, so the lab's
// `settle` does not wait for it either.
enum class Timing { Game, Real, Idle };

// A moment in a later frame.
class Deadline {
 public:
  Deadline(double seconds, Timing timing);

  bool IsDue() const;
  bool IsIdle() const { return _timing == Timing::Idle; }
  // Moves it on by the frame that has just passed, for a job that was held through it.
  void Postpone();

 private:
  double _setAt;
  double _due;
  Timing _timing;
};

class Job {
 public:
  enum class Kind { Sequence, Timer, Tween, Subscription };

  explicit Job(Kind kind);
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;
  virtual ~Job();

  // How many jobs of a kind are running in the whole app.
  static int Count(Kind kind);

  Kind GetKind() const { return _kind; }
  bool IsRunning() const { return _state == State::Running; }
  bool IsFinished() const { return _state == State::Finished; }
  void Stop();

  // Called once a frame while it runs, if it was added to the scheduler.
  virtual void Step() {}
  // Whether the app is still on its way somewhere because of this job.
  virtual bool IsBusy() const { return false; }

  // While `held` reads true the job stands still: it is not stepped, and its waits grow by each
  // frame that passes, so it goes on from where it stood once released.
  void HoldWith(std::shared_ptr<const bool> held) { _held = std::move(held); }
  bool IsHeld() const { return _held && *_held; }
  // Called in place of Step for each frame that the job is held.
  virtual void StepHeld() {}

 protected:
  void Finish() { Leave(State::Finished); }
  virtual void OnStopped() {}

 private:
  enum class State { Running, Finished, Stopped };

  void Leave(State state);

  Kind _kind;
  State _state = State::Running;
  std::shared_ptr<const bool> _held;
};

// A handle to a job. Dropping it changes nothing; an empty one is harmless.
class Task {
 public:
  Task() = default;
  explicit Task(std::shared_ptr<Job> job) : _job(std::move(job)) {}

  bool IsRunning() const { return _job && _job->IsRunning(); }
  void Stop() const {
    if (const auto job = _job) job->Stop();
  }

 protected:
  std::shared_ptr<Job> _job;
};

}  // namespace quenby
