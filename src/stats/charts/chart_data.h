// What the charts that compare the games show, as plain data.
#pragma once

#include <string>
#include <vector>

#include "stats/reporters/stat.h"

namespace quenby {

struct ChartEntry {
  std::string name;
  Decimal value;
  bool isRest = false;  // everything that has no entry of its own
};

using ChartEntries = std::vector<ChartEntry>;

namespace ChartData {

// The games with the largest figures over all their variants, then "Other" for the rest. The
// slices add up to StatController::GetTotal.
ChartEntries Pie(const Stat& stat, size_t namedSlices);

// The largest single wins, by game. Games that have none fill the remaining places.
ChartEntries BiggestWins(size_t bars);

}  // namespace ChartData
}  // namespace quenby
