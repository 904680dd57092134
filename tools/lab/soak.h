// Lets a restless player loose on one table, and watches for what must never happen.
#pragma once

#include <string>
#include <vector>

#include "lab/driver.h"

namespace quenby::lab {

struct SoakResult {
  int rounds = 0;
  std::vector<std::string> faults;
};

// Stops at the first round with a fault.
SoakResult Soak(Driver& app, const std::string& scene, int rounds, uint64_t seed);

}  // namespace quenby::lab
