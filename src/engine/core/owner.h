// Lifetimes. Everything that happens later belongs to an Owner and dies with it, so a callback
// may always capture its owner's `this`.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/job.h"
#include "engine/core/sequence.h"
#include "engine/core/tween.h"

namespace quenby {

// Derive from it (every View does), or hold one as a member to stop a group of things together.
class Owner {
 public:
  Owner();
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner();

  // Delayed calls, in game time and in real time.
  Task After(double seconds, std::function<void()> call);
  Task AfterRealtime(double seconds, std::function<void()> call);
  // Calls in real time that the player is not waiting for: an auto-hide, a countdown, a retry.
  Task AfterIdle(double seconds, std::function<void()> call);
  Task Every(double seconds, std::function<void()> call);

  // Tweens a plain number. View has the tweens of nodes.
  Tween Animate(double from, double to, double seconds, std::function<void(double)> onStep);

  // Subscribes until this owner dies, the task is stopped, or a scene loads (unless the event is
  // permanent).
  template <class... Args>
  Task Listen(Event<Args...> event, std::type_identity_t<std::function<void(Args...)>> listener) {
    return Adopt(Messenger::Subscribe(event, std::move(listener)));
  }

  // Freezes the sequences, delayed calls and tweens of this owner and of those that share its
  // hold, and lets them go on from where they stood: a table's pause, while the rest of the app
  // runs on.
  void SetHeld(bool held);
  bool IsHeld() const;
  // From now on this owner is held and released together with `leader`.
  void ShareHold(Owner& leader);

  void StopSequences();
  // Stops sequences, delayed calls and tweens. Subscriptions stay.
  void StopAll();

  // Ties a job's life to this owner. For the engine.
  Task Adopt(std::shared_ptr<Job> job);

 private:
  template <class T>
  friend class Ref;

  void Stop(bool (*which)(Job::Kind));

  std::vector<std::shared_ptr<Job>> _jobs;
  std::shared_ptr<bool> _alive;
  std::shared_ptr<bool> _held;
};

// A pointer to an owner that reads null once the owner is gone, as in `static Ref<T> Instance`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : _target(target) {
    if (target) _alive = static_cast<const Owner*>(target)->_alive;
  }

  T* Get() const { return _alive.expired() ? nullptr : _target; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  T* _target = nullptr;
  std::weak_ptr<bool> _alive;
};

}  // namespace quenby
