// Lets a restless player loose on one table, and watches for what must never happen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lab/driver.h"

namespace quenby::lab {

struct SoakResult {
  int rounds = 0;
  std::vector<std::string> faults;
};

// A bankroll is overdrawn by the debit that takes it below the bound that the table's rules allow.
// A hand that was left undecided keeps the depth that its rules allowed, at another table too, so a
// bankroll that lies below the bound but has not fallen since it was last checked is not a fault.
class OverdraftWatch {
 public:
  // Throws a Failure.
  void Check(Decimal bankroll, Decimal bound);

 private:
  std::optional<Decimal> _last;
};

// Stops at the first round with a fault.
SoakResult Soak(Driver& app, const std::string& scene, int rounds, uint64_t seed);

}  // namespace quenby::lab
