#include "stats/charts/chart_data.h"

#include <algorithm>

#include "app/catalogue/game_catalogue.h"
#include "stats/stat_controller.h"

namespace quenby::ChartData {
namespace {

// Equal figures keep the order of the list of reporters.
ChartEntries Largest(const Stat& stat, size_t count) {
  ChartEntries entries;
  for (const BaseStatReporter* reporter : StatController::GetListReporter()) {
    entries.push_back(
        {Utility::GetGameNameFromGameType(reporter->ReporterType()), reporter->Get(stat, 0)});
  }
  std::ranges::stable_sort(entries, std::greater{}, &ChartEntry::value);
  entries.resize(std::min(count, entries.size()));
  return entries;
}

}  // namespace

ChartEntries Pie(const Stat& stat, size_t namedSlices) {
  ChartEntries slices = Largest(stat, namedSlices);
  Decimal rest = StatController::GetTotal(stat);
  for (const ChartEntry& slice : slices) rest -= slice.value;
  slices.push_back({"Other", rest, true});
  std::erase_if(slices, [](const ChartEntry& slice) { return slice.value <= 0; });
  return slices;
}

ChartEntries BiggestWins(size_t bars) {
  return Largest(Stats::BIGGEST_WIN, bars);
}

}  // namespace quenby::ChartData
