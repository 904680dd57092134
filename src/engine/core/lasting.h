// Process-wide state that is safe to use from any static object's destructor.
#pragma once

namespace quenby {

// The one T of the process: made on first use and never destroyed.
template <class T>
T& Lasting() {
  union Holder {
    Holder() : value() {}
    ~Holder() {}
    T value;
  };
  static Holder holder;
  return holder.value;
}

}  // namespace quenby
