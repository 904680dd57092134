// Timed flows as coroutines that read from top to bottom:
//
//   Sequence Table::AnimTurn(CardHand hand) {
//     co_await _cards.ShowTurnCard();
//     co_await Wait(0.5 * _speed);
//     _buttons.Show();
//   }
//
// - Calling one starts it: it runs at once up to its first wait.
// - Its owner is the Owner whose member it is, or for a free function its first parameter. It
//   ends when that owner is hidden, destroyed or told to stop. Stopped from inside itself, it
//   goes on to its next wait and ends there.
// - One that awaits a stopped sequence never resumes. Stopping one also stops the call it is
//   awaiting (`co_await Deal()`), but not a sequence that it awaits through a variable.
// - Parameters are values or references to lasting objects. A const reference or a view of a
//   string could dangle and does not compile; nor does a lambda.
//
// GCC 12 mishandles braced lists and lambdas that own memory inside a co_await expression. Give
// them a name on the line before.
#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/core/job.h"

namespace quenby {

class Owner;
class SequenceJob;
class SequencePromise;

// What a sequence awaits when it awaits anything but another sequence.
struct [[nodiscard]] Pause {
  enum class Kind { Time, EndOfFrame };

  Kind kind;
  double seconds = 0;
  Timing timing = Timing::Game;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<SequencePromise> waiter) const;
  void await_resume() const {}
};

// Every wait lasts at least until the next frame.
inline Pause Wait(double seconds) {
  return {Pause::Kind::Time, seconds, Timing::Game};
}
inline Pause WaitRealtime(double seconds) {
  return {Pause::Kind::Time, seconds, Timing::Real};
}
// For loops that never end and waits that the player may cut short. See Timing.
inline Pause WaitIdle(double seconds) {
  return {Pause::Kind::Time, seconds, Timing::Idle};
}
inline Pause NextFrame() {
  return WaitRealtime(0);
}
inline Pause EndOfFrame() {
  return {Pause::Kind::EndOfFrame};
}

// Asks `holds` now and then once a frame. It counts as waiting for the player or the network.
class [[nodiscard]] WaitUntil {
 public:
  explicit WaitUntil(std::function<bool()> holds) : _holds(std::move(holds)) {}

  bool await_ready() const { return false; }
  bool await_suspend(std::coroutine_handle<SequencePromise> waiter);
  void await_resume() const {}

 private:
  std::function<bool()> _holds;
};

// A started sequence. An empty one counts as finished, so a plain function may `return {};`.
class Sequence : public Task {
 public:
  struct Awaiter {
    SequenceJob* job;
    bool stopsWithWaiter;

    bool await_ready() const { return false; }
    bool await_suspend(std::coroutine_handle<SequencePromise> waiter) const;
    void await_resume() const {}
  };

  using Task::Task;

  Awaiter operator co_await() const&;
  Awaiter operator co_await() &&;
};

class SequencePromise {
 public:
  template <class Self, class... Args>
  explicit SequencePromise(Self&& owner, Args&&...) {
    // GCC 12 passes `*this` as a reference to a reference, which only a cast undoes.
    using Class = std::remove_reference_t<std::remove_reference_t<Self>>;
    static_assert(std::derived_from<Class, Owner>,
                  "a sequence is a member of an Owner, or takes its Owner& first");
    Begin(*static_cast<Class*>(static_cast<void*>(&owner)));
  }

  struct Ending {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<SequencePromise> self) const noexcept;
    void await_resume() const noexcept {}
  };

  Sequence get_return_object() const;
  std::suspend_never initial_suspend() const { return {}; }
  Ending final_suspend() const noexcept { return {}; }
  void return_void() const {}
  [[noreturn]] void unhandled_exception() const noexcept;

  const std::shared_ptr<SequenceJob>& GetJob() const { return _job; }

 private:
  void Begin(Owner& owner);

  std::shared_ptr<SequenceJob> _job;
};

template <class T>
inline constexpr bool MAY_DANGLE = std::is_rvalue_reference_v<T> ||
                                   std::is_same_v<T, std::string_view> ||
                                   (std::is_reference_v<T> &&
                                    std::is_const_v<std::remove_reference_t<T>>);

}  // namespace quenby

template <class Self, class... Args>
struct std::coroutine_traits<quenby::Sequence, Self, Args...> {
  static_assert(std::is_lvalue_reference_v<Self> && !quenby::MAY_DANGLE<Self>,
                "a sequence is a non-const member of an Owner, or takes its Owner& first");
  static_assert(!(quenby::MAY_DANGLE<Args> || ...),
                "a sequence outlives its caller: take this parameter by value");
  using promise_type = quenby::SequencePromise;
};
