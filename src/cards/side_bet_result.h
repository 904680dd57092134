// The outcome of one side bet. Each bet's own record adds what kind of win it was.
#pragma once

#include "engine/core/decimal.h"

namespace quenby {

struct SideBetResult {
  Decimal payOut;    // To one; 0 when the bet lost or was not placed.
  Decimal betMoney;  // The stake.
  Decimal winMoney;  // Without the stake; 0 on a loss.
};

}  // namespace quenby
