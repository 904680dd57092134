#pragma once

#include <stdexcept>

namespace quenby::lab {

// Something that the lab was asked to do could not be done in the app's present state.
struct Failure : std::runtime_error {
  using runtime_error::runtime_error;
};

}  // namespace quenby::lab
