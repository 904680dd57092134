// The reporters of the flush, dice and comparison games that keep counts of their own.
#pragma once

#include <algorithm>

#include "cards/flush_rush_win_type.h"
#include "stats/reporters/poker_reporters.h"

namespace quenby {

class StatReportCasinoWar : public BaseStatReporterPoker {
 public:
  explicit StatReportCasinoWar(Identity identity) : BaseStatReporterPoker(identity) {
    Keep({Stats::TIE, Stats::SURRENDER});
  }

  void ReportTie() { Report(Stats::TIE, 0); }
  void ReportSurrender() { Report(Stats::SURRENDER, 0); }
};

class StatReporterRedDog : public BaseStatReporter {
 public:
  explicit StatReporterRedDog(Identity identity) : BaseStatReporter(identity) {
    Keep({Stats::SPREADS, Stats::THREE_CARD_MATCH});
  }

  void Report3CardMatch() { Report(Stats::THREE_CARD_MATCH, 0); }
  // A spread above 4 counts as 4.
  void ReportSpreadCount(int spread) {
    Report(Stats::SPREADS.At(std::min(spread, Stats::SPREADS.last)), 0);
  }
};

class StatReportSicbo : public BaseStatReporter {
 public:
  explicit StatReportSicbo(Identity identity) : BaseStatReporter(identity) {
    Keep({Stats::BIGGEST_BET}, OnReset::Untouched);
  }

  void ReportBiggestBet(Decimal bet) { Report(Stats::BIGGEST_BET, 0, bet); }
};

class StatReporterHighLow : public BaseStatReporter {
 public:
  explicit StatReporterHighLow(Identity identity) : BaseStatReporter(identity) {
    Keep({Stats::HIGHEST_STREAK}, OnReset::Untouched);
  }

  void ReportHighestStreak(int streak) { Report(Stats::HIGHEST_STREAK, 0, streak); }
  int GetHighestStreak() const { return static_cast<int>(Get(Stats::HIGHEST_STREAK).ToInt64()); }
};

// Its rounds are variant 1, as at the Mississippi Stud table; its hands have no variant.
class StatReportFlushRush : public BaseStatReporter {
 public:
  explicit StatReportFlushRush(Identity identity) : BaseStatReporter(identity) {
    Keep({Stats::FLUSH_RUSH_HANDS});
  }

  void ReportHand(MisStudFlushRushWinType hand) {
    Report(Stats::FLUSH_RUSH_HANDS.At(static_cast<int>(hand)), 0);
  }
};

class StatReportHighCardFlush : public BaseStatReporter {
 public:
  enum class HandType { Flush, Straight, StraightFlush };
  static constexpr int SHORTEST = 3;  // stands for any shorter hand too

  explicit StatReportHighCardFlush(Identity identity) : BaseStatReporter(identity) {
    Keep(Stats::HIGH_HANDS);
  }

  // Counts a hand whose longest flush, straight or straight flush has `count` cards.
  void ReportHighHand(int count, int variant, HandType handType) {
    Report(Stats::HIGH_HANDS[static_cast<size_t>(handType)].At(std::max(count, SHORTEST)), variant);
  }
};

}  // namespace quenby
