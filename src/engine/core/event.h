// The event bus. An event is a name with a signature:
//
//   inline constexpr Event<Decimal> ChipBetClick{"ChipBetClick"};
//   Listen(ChipBetClick, [this](Decimal chip) { ... });  // in an Owner
//   Messenger::Broadcast(ChipBetClick, chip);
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/job.h"

namespace quenby {

template <class... Args>
struct Event {
  static_assert(sizeof...(Args) <= 3, "an event carries at most three values");

  std::string_view name;
};

namespace Messenger {

// Thrown when one name is used with two signatures.
struct SignatureError : std::logic_error {
  using logic_error::logic_error;
};

// The listeners of a permanent event survive scene loads.
void MarkAsPermanent(std::string_view name);
// Drops the listeners of all other events. A scene load does this.
void Cleanup();

// The untyped halves of Subscribe and Broadcast.
std::shared_ptr<Job> SubscribeAny(std::string_view name, std::any listener);
void ForEachListener(std::string_view name, const std::type_info& signature,
                     const std::function<void(const std::any&)>& visit);

// Use Owner::Listen, which ends the subscription in time.
template <class... Args>
std::shared_ptr<Job> Subscribe(Event<Args...> event, std::function<void(Args...)> listener) {
  return SubscribeAny(event.name, std::move(listener));
}

// Calls the listeners now, oldest first. They may broadcast, subscribe and unsubscribe; one added
// meanwhile hears only later broadcasts.
template <class... Args>
void Broadcast(Event<Args...> event, std::type_identity_t<Args>... args) {
  using Listener = std::function<void(Args...)>;
  ForEachListener(event.name, typeid(Listener), [&](const std::any& listener) {
    std::any_cast<const Listener&>(listener)(args...);
  });
}

}  // namespace Messenger
}  // namespace quenby
