/*
 * Turns a row's value and total into the texts and the bar share that a view shows.
 */
#include "stats/pages/stat_row.h"

#include <algorithm>

namespace quenby {

std::string StatRow::RatioText() const {
  return value.ToString() + "/" + total.ToString();
}

std::string StatRow::PercentText() const {
  if (total <= 0) return noTotalIsZeroShare ? "0.0%" : "0%";
  // Rounds to the nearest tenth: 2 of 3 gives 666.67, plus 0.5 is 667 whole tenths, shown as
  // 66.7%.
  const int64_t tenths = (value * 1000 / total + 0.5_m).ToInt64();
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

double StatRow::Share() const {
  return total <= 0 ? 0 : std::clamp((value / total).ToDouble(), 0.0, 1.0);
}

}  // namespace quenby
