// How a Flush Rush hand is rated: by its longest straight flush or flush, from four cards up.
#pragma once

namespace quenby {

// In the order of the pay table's rows.
enum class MisStudFlushRushWinType {
  StraightFlush7,
  StraightFlush6,
  StraightFlush5,
  StraightFlush4,
  Flush7,
  Flush6,
  Flush5,
  Flush4,
  Lose,
};

}  // namespace quenby
