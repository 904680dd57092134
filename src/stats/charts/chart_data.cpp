#include "stats/charts/chart_data.h"

#include <algorithm>
#include <map>

#include "app/catalogue/game_catalogue.h"
#include "stats/stat_controller.h"

namespace quenby::ChartData {
namespace {

// Each game's figure over all its variants, a game that counts as a variant of another game's
// reporter apart from that game. Equal figures keep the order of the list of reporters.
ChartEntries Largest(const Stat& stat, size_t count) {
  const auto& reporters = StatController::GetListReporter();
  std::map<const BaseStatReporter*, Variants> ownVariants;
  for (const BaseStatReporter* reporter : reporters) ownVariants.emplace(reporter, Variants::All());
  ChartEntries entries;
  const auto add = [&](GameType game, Decimal value) {
    const std::string name = Utility::GetGameNameFromGameType(game);
    const auto same = std::ranges::find(entries, name, &ChartEntry::name);
    if (same == entries.end()) {
      entries.push_back({name, value});
    } else {
      same->value = stat.Join(same->value, value);
    }
  };
  std::vector<std::pair<GameType, Decimal>> guests;
  for (const GameType guest : StatController::GuestGames()) {
    const BaseStatReporter* host = &StatController::GetStatReporterFromGameType(guest);
    const auto own = ownVariants.find(host);
    if (own == ownVariants.end()) continue;  // a reporter that the charts leave out
    const int variant = *StatController::OwnVariant(guest);
    own->second = own->second.Except(variant);
    guests.emplace_back(guest, host->Get(stat, variant));
  }
  for (const BaseStatReporter* reporter : reporters) {
    add(reporter->ReporterType(), reporter->Get(stat, ownVariants.at(reporter)));
  }
  for (const auto& [guest, value] : guests) add(guest, value);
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
