// One game's figures, for each of its variants. A report goes straight into the settings store,
// so there is nothing to save, and into the figures of this run of the app.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/catalogue/game_type.h"
#include "cards/poker_hand_type.h"
#include "engine/core/decimal.h"
#include "stats/reporters/stat.h"

namespace quenby {

enum class StatReporterTimeRange { CurrentSession = 0, AllTime = 2 };

// The variants that a read or a reset covers. A number stands for that variant alone.
class Variants {
 public:
  constexpr Variants(int variant) : _bits(Bit(variant)) {}
  static constexpr Variants All() { return Variants(); }

  constexpr Variants Except(int variant) const {
    Variants rest = *this;
    rest._bits &= ~Bit(variant);
    return rest;
  }
  constexpr bool Has(int variant) const { return (_bits & Bit(variant)) != 0; }

 private:
  constexpr Variants() = default;
  static constexpr uint32_t Bit(int variant) {
    return variant >= 0 && variant < 32 ? 1u << variant : 0;
  }

  uint32_t _bits = ~0u;
};

// The count of a hand category. Nothing for a kind that no table counts as such.
const Stat* StatOfHand(PokerHandType hand);

class BaseStatReporter {
 public:
  struct Identity {
    std::string_view name;  // starts every stored key; without one, reports go nowhere
    GameType type;
    int variantCount = 1;
    bool keepsSession = true;  // also keeps the figures of this run apart
  };

  explicit BaseStatReporter(Identity identity);
  BaseStatReporter(const BaseStatReporter&) = delete;
  BaseStatReporter& operator=(const BaseStatReporter&) = delete;

  GameType ReporterType() const { return _identity.type; }

  void ReportRound(int variant, int count = 1) { Report(Stats::ROUND, variant, count); }
  void ReportWin(int variant, int count = 1) { Report(Stats::WIN, variant, count); }
  void ReportLose(int variant, int count = 1) { Report(Stats::LOSE, variant, count); }
  // These two count one, and `more` on top of it.
  void ReportFold(int variant, int more = 0) { Report(Stats::FOLD, variant, more + 1); }
  void ReportDraw(int variant, int more = 0) { Report(Stats::DRAW, variant, more + 1); }

  // Losses are negative amounts.
  void ReportBiggestWin(Decimal win, int variant) { Report(Stats::BIGGEST_WIN, variant, win); }
  void ReportBiggestLose(Decimal loss, int variant) { Report(Stats::BIGGEST_LOSE, variant, loss); }

  // A figure that this game does not keep is ignored. A game of one variant counts everything
  // as variant 0.
  void Report(const Stat& stat, int variant, Decimal value = 1);

  // The figure over the given variants, joined by its rule.
  Decimal Get(const Stat& stat, Variants variants = Variants::All(),
              StatReporterTimeRange range = StatReporterTimeRange::AllTime) const;

  // Zeroes every figure of the variants, for all time and for this run, but those kept through a
  // reset.
  void Reset(Variants variants = Variants::All());

  // Once for each install, wipes what earlier versions stored for a game of the second layout.
  // With `keepsCountedHands`, hands already on record are this version's own: they stay, and the
  // check is only marked as done.
  void CheckResetOldValue(bool keepsCountedHands = false);

 protected:
  enum class OnReset { Zeroed, Untouched };
  void Keep(std::initializer_list<Stat> stats, OnReset onReset = OnReset::Zeroed) {
    Keep(std::span(stats), onReset);
  }
  void Keep(std::span<const Stat> stats, OnReset onReset = OnReset::Zeroed);
  // A further line for the log at a reset, followed by the reporter's name.
  void NoteReset(std::string_view note) { _resetNote = note; }

 private:
  std::string Key(const Stat& stat, int variant) const;

  Identity _identity;
  std::vector<Stat> _kept;
  std::vector<Stat> _keptThroughReset;
  std::string_view _resetNote;
  std::unordered_map<std::string, Decimal> _session;
};

}  // namespace quenby
