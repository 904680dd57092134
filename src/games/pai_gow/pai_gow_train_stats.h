// Train mode's counts: the hands set of each kind, how many of them as the rule sets them, the
// fouls, and the chips lost by settings other than the rule's. One record for this visit to the
// table, and one kept for all time.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/decimal.h"
#include "games/pai_gow/pai_gow_records.h"
#include "stats/pages/stat_row.h"

namespace quenby {

class PaiGowPokerStatReporter {
 public:
  // The kinds of seven with counters of their own, in the order of the page.
  enum class Kind {
    NoPair,
    Pair,
    TwoPair,
    ThreePair,
    ThreeOfKind,
    DoubleThreeOfKind,
    Straight,
    Flush,
    FullHouse,
    FourKind,
    StraightFlush,
  };
  static constexpr int KIND_COUNT = 11;

  struct Tally {
    int64_t total = 0;
    int64_t correct = 0;
  };

  // All time, as stored.
  static PaiGowPokerStatReporter Load();
  void Save() const;

  void Report(PaiGowPokerHandType hand, bool isCorrect);
  void ReportFoulHand() { ++_totalFoulHand; }
  void ReportChipLostWrongPlay(Decimal chip) { _chipLostWrongPlay += chip; }

  int64_t TotalHand() const { return _totalHand; }
  int64_t TotalCorrect() const;
  int64_t TotalFoulHand() const { return _totalFoulHand; }
  Decimal ChipLostWrongPlay() const { return _chipLostWrongPlay; }
  const Tally& Of(Kind kind) const { return _kinds[static_cast<size_t>(kind)]; }

  // The page's 25 rows.
  StatRows Rows() const;

 private:
  int64_t _totalHand = 0;
  int64_t _totalFoulHand = 0;
  Decimal _chipLostWrongPlay = 0;
  std::array<Tally, KIND_COUNT> _kinds{};
};

class PaiGowPokerStatsController {
 public:
  PaiGowPokerStatsController() : _allTimeReporter(PaiGowPokerStatReporter::Load()) {}

  void ReportCorrect(PaiGowPokerHandType hand) { Report(hand, true); }
  void ReportWrong(PaiGowPokerHandType hand) { Report(hand, false); }
  void ReportFoulHand();
  void ReportChipLostWrongPlay(Decimal chip);
  // Only the all-time record is kept.
  void SaveCurrentStat() const { _allTimeReporter.Save(); }

  const PaiGowPokerStatReporter& CurrentSession() const { return _currentReporter; }
  const PaiGowPokerStatReporter& AllTime() const { return _allTimeReporter; }

 private:
  void Report(PaiGowPokerHandType hand, bool isCorrect);

  PaiGowPokerStatReporter _currentReporter;
  PaiGowPokerStatReporter _allTimeReporter;
};

}  // namespace quenby
