// How lower code reaches a layer above it: it declares what it needs as a port, whose own
// operations do nothing, and the upper layer plugs in a subclass.
#pragma once

#include <memory>

#include "engine/core/lasting.h"

namespace quenby {

template <class Interface>
class Port {
 public:
  virtual ~Port() = default;

  static Interface& Get() { return Plugged() ? *Plugged() : Lasting<Interface>(); }
  // Null unplugs.
  static void Plug(std::unique_ptr<Interface> implementation) {
    Plugged() = std::move(implementation);
  }

 private:
  static std::unique_ptr<Interface>& Plugged() { return Lasting<std::unique_ptr<Interface>>(); }
};

}  // namespace quenby
