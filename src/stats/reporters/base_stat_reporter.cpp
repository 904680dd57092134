/*
 * Stores a game's figures under text keys built from its name, the variant and the figure, and
 * keeps a second set in memory for this run. Report reads the old value, joins the new one by the
 * figure's own rule and writes to both places; Get joins the same way across variants. Both sides
 * rely on Key giving the same text, and only figures announced through Keep are accepted or reset.
 */
#include "stats/reporters/base_stat_reporter.h"

#include <algorithm>
#include <limits>

#include "app/store/my_player_data_saver.h"
#include "engine/core/log.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

// Amounts are stored as decimals and counts as integers. Write makes the same choice, so a key is
// read back in the type it was written in.
Decimal Read(const Stat& stat, const std::string& key) {
  if (stat.kind == Stat::Kind::Amount) return MyPlayerDataSaver::GetDecimal(key, 0);
  return MyPlayerDataSaver::GetInt(key, 0);
}

void Write(const Stat& stat, const std::string& key, Decimal figure) {
  if (stat.kind == Stat::Kind::Amount) return MyPlayerDataSaver::SetDecimal(key, figure);
  // A count beyond the range of int stays at 2147483647 instead of wrapping to a negative number.
  const int64_t count = std::min<int64_t>(figure.ToInt64(), std::numeric_limits<int>::max());
  MyPlayerDataSaver::SetInt(key, static_cast<int>(count));
}

}  // namespace

const Stat* StatOfHand(PokerHandType hand) {
  using enum PokerHandType;
  // Two hand types may share one figure: a super royal adds to the royal flushes.
  static constexpr std::pair<PokerHandType, const Stat*> COUNTS[] = {
      {SuperRoyal, &Stats::ROYAL_FLUSH},
      {RoyalFlush, &Stats::ROYAL_FLUSH},
      {StraightFlush, &Stats::STRAIGHT_FLUSH},
      {FourOfKind, &Stats::FOUR_OF_KIND},
      {FullHouse, &Stats::FULL_HOUSE},
      {Flush, &Stats::FLUSH},
      {Straight, &Stats::STRAIGHT},
      {ThreeOfKind, &Stats::THREE_OF_KIND},
      {TwoPair, &Stats::TWO_PAIR},
      {OnePair, &Stats::ONE_PAIR},
      {Highcard, &Stats::HIGH_CARD},
      {FiveWilds, &Stats::FIVE_WILDS},
      {FiveKind, &Stats::FIVE_OF_KIND},
      {FiveAce, &Stats::FIVE_ACES}};
  for (const auto& [type, stat] : COUNTS) {
    if (type == hand) return stat;
  }
  return nullptr;
}

BaseStatReporter::BaseStatReporter(Identity identity) : _identity(identity) {
  using namespace Stats;
  // Without a name the common figures are not kept, so Report drops them unless a derived class
  // keeps them itself.
  if (identity.name.empty()) return;
  Keep({ROUND, WIN, LOSE, FOLD, DRAW, BIGGEST_WIN, BIGGEST_LOSE, CHIP_WIN, CHIP_LOSE,
        CHIP_FROM_ADS});
}

// Calls add up: a derived class extends what the base constructor kept.
void BaseStatReporter::Keep(std::span<const Stat> stats, OnReset onReset) {
  _kept.insert(_kept.end(), stats.begin(), stats.end());
  if (onReset == OnReset::Untouched) {
    _keptThroughReset.insert(_keptThroughReset.end(), stats.begin(), stats.end());
  }
}

// Variant 0 adds no number. For name N, suffix S and a first number of 15, variant 0 gives NS15
// and variant 2 gives N2S15.
std::string BaseStatReporter::Key(const Stat& stat, int variant) const {
  std::string key(_identity.name);
  if (variant != 0) key += std::to_string(variant);
  key += stat.suffix;
  if (stat.first >= 0) key += std::to_string(stat.first);
  return key;
}

void BaseStatReporter::Report(const Stat& stat, int variant, Decimal value) {
  if (std::ranges::none_of(_kept, [&](const Stat& kept) { return kept.Covers(stat); })) return;
  // Comes before the range check, so a game of one variant accepts any variant number.
  if (_identity.variantCount == 1) variant = 0;
  if (!Expect(variant >= 0 && variant < _identity.variantCount, "Report of an unknown variant")) {
    return;
  }
  const std::string key = Key(stat, variant);
  Write(stat, key, stat.Join(Read(stat, key), value));
  Decimal& ofThisRun = _session[key];
  ofThisRun = stat.Join(ofThisRun, value);
}

Decimal BaseStatReporter::Get(const Stat& stat, Variants variants,
                              StatReporterTimeRange range) const {
  Decimal figure;
  for (int variant = 0; variant < _identity.variantCount; ++variant) {
    if (!variants.Has(variant)) continue;
    const std::string key = Key(stat, variant);
    if (range == StatReporterTimeRange::AllTime) {
      // Joining follows the figure's rule, so a biggest win need not be summed over variants as a
      // count is.
      figure = stat.Join(figure, Read(stat, key));
    } else if (const auto found = _session.find(key); found != _session.end()) {
      figure = stat.Join(figure, found->second);
    }
  }
  return figure;
}

void BaseStatReporter::Reset(Variants variants) {
  const std::string name(_identity.name);
  Log::Error("Reset: " + name);
  if (_identity.keepsSession) {
    Log::Error("Reset: " + name + "CurrentSession");
    if (!_resetNote.empty()) Log::Error(std::string(_resetNote) + name + "CurrentSession");
  }
  if (!_resetNote.empty()) Log::Error(std::string(_resetNote) + name);
  for (int variant = 0; variant < _identity.variantCount; ++variant) {
    if (!variants.Has(variant)) continue;
    for (const Stat& stat : _kept) {
      // Compared by suffix, which all the numbers of a ranged figure share.
      if (std::ranges::count(_keptThroughReset, stat.suffix, &Stat::suffix) > 0) continue;
      // Each number of a range has a key of its own, so each is cleared separately.
      for (int number = stat.first; number <= stat.last; ++number) {
        const std::string key = Key(stat.At(number), variant);
        // Figures already at zero cause no write to the store.
        if (Read(stat, key) != 0) Write(stat, key, 0);
        _session.erase(key);
      }
    }
  }
}

void BaseStatReporter::CheckResetOldValue(bool keepsCountedHands) {
  if (!StatController::HasSecondLayout(_identity.type)) return;
  const std::string flag = std::string(_identity.name) + "_didResetedOldValue";
  if (MyPlayerDataSaver::GetBool(flag, false)) return;
  // One round on record in any variant is enough to keep everything.
  if (keepsCountedHands && Get(Stats::ROUND) > 0) return MyPlayerDataSaver::SetBool(flag, true);
  Log::Error("ResetOldValue: " + std::string(_identity.name));
  Reset();
  // Set after the wipe, so that a run cut short in between wipes again next time.
  MyPlayerDataSaver::SetBool(flag, true);
}

}  // namespace quenby
