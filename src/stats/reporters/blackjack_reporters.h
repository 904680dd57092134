// The reporters of the blackjack family.
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "stats/reporters/base_stat_reporter.h"

namespace quenby {

// Adds the decisions and outcomes of blackjack hands to the common figures. Its methods raise one
// figure each by one and imply no other, so the table has to report every figure that a hand
// touches.
class StatReportBlackjack : public BaseStatReporter {
 public:
  explicit StatReportBlackjack(Identity identity) : BaseStatReporter(identity) {
    using namespace Stats;
    // Report accepts only what is kept. A figure left out of this list would still be logged by
    // Count, but its value would be dropped.
    Keep({BLACKJACK,
          DEALER_BLACKJACK,
          DOUBLE,
          DOUBLE_BUSTED,
          DOUBLE_RESCUE,
          REDOUBLE,
          BUSTED,
          SURRENDER,
          SPLIT,
          FREE_DOUBLE,
          FREE_SPLIT,
          STAND,
          HIT,
          INSURANCE,
          WIN_AFTER_DOUBLE,
          LOSE_AFTER_DOUBLE,
          PUSH_AFTER_DOUBLE,
          HANDS_AFTER_SPLIT,
          DOUBLE_UP,
          HAND_POINTS});
  }

  void ReportBlackjack(int variant) { Count("ReportBlackjack", Stats::BLACKJACK, variant); }
  void ReportDealerBlackjack(int variant) {
    Count("ReportDealerBlackjack", Stats::DEALER_BLACKJACK, variant);
  }
  void ReportDouble(int variant) { Count("ReportDouble", Stats::DOUBLE, variant); }
  // Does not count the double itself: a doubled hand that busts needs ReportDouble as well to
  // appear in both figures.
  void ReportDoubleBusted(int variant) {
    Count("ReportDoubleBusted", Stats::DOUBLE_BUSTED, variant);
  }
  void ReportDoubleRescue(int variant) {
    Count("ReportDoubleRescue", Stats::DOUBLE_RESCUE, variant);
  }
  void ReportRedouble(int variant) { Count("ReportRedouble", Stats::REDOUBLE, variant); }
  void ReportBusted(int variant) { Count("ReportBusted", Stats::BUSTED, variant); }
  void ReportSurrender(int variant) { Count("ReportSurrender", Stats::SURRENDER, variant); }
  void ReportSplit(int variant) { Count("ReportSplit", Stats::SPLIT, variant); }
  void ReportFreeDouble(int variant) { Count("ReportFreeDouble", Stats::FREE_DOUBLE, variant); }
  void ReportFreeSplit(int variant) { Count("ReportFreeSplit", Stats::FREE_SPLIT, variant); }
  void ReportStand(int variant) { Count("ReportStand", Stats::STAND, variant); }
  void ReportHit(int variant) { Count("ReportHit", Stats::HIT, variant); }
  void ReportInsurrance(int variant) { Count("ReportInsurrance", Stats::INSURANCE, variant); }
  // This and the next two split doubled hands by result. They leave the common WIN, LOSE and DRAW
  // counts alone, which have their own reports in the base class.
  void ReportWinAfterDouble(int variant) {
    Count("ReportWinAfterDouble", Stats::WIN_AFTER_DOUBLE, variant);
  }
  void ReportLoseAfterDouble(int variant) {
    Count("ReportLoseAfterDouble", Stats::LOSE_AFTER_DOUBLE, variant);
  }
  void ReportPushAfterDouble(int variant) {
    Count("ReportPushAfterDouble", Stats::PUSH_AFTER_DOUBLE, variant);
  }
  void ReportHandsAfterSplit(int variant) {
    Count("ReportHandsAfterSplit", Stats::HANDS_AFTER_SPLIT, variant);
  }
  void ReportDoubleUp(int variant) { Count("ReportDoubleUp", Stats::DOUBLE_UP, variant); }
  // A total below 15 counts as 15; one above 21 is not counted.
  void ReportHandPoint(int variant, int point) {
    // Logs the total as it came in, before it is raised to the lowest one counted.
    Log::Error("ReportHandPoint variant=" + std::to_string(variant) +
               " point=" + std::to_string(point));
    // Only the low end is adjusted here: 12 is counted under 15, while 18 stays 18. The high end
    // is left to Report, which ignores a number that the kept range does not cover.
    Report(Stats::HAND_POINTS.At(std::max(point, Stats::HAND_POINTS.first)), variant);
  }

 private:
  // Every decision and outcome is also written to the log, with its variant.
  void Count(const char* report, const Stat& stat, int variant) {
    Log::Error(std::string(report) + " variant=" + std::to_string(variant));
    // Passes no value, so the default of 1 is added.
    Report(stat, variant);
  }
};

class StatReportLuckyLadyBlackjack : public StatReportBlackjack {
 public:
  explicit StatReportLuckyLadyBlackjack(Identity identity) : StatReportBlackjack(identity) {
    using namespace Stats;
    // Untouched makes Reset skip these five by their suffix, while the blackjack figures kept by
    // the parent class are zeroed.
    Keep({Q_HEART_DEALER_BJ, Q_HEART, MATCH_20, SUIT_20, UNSUIT_20}, OnReset::Untouched);
  }

  // These five are filed under variant 0 whatever the table plays, and go straight to Report, so
  // unlike the parent's counts they leave no log line.
  void ReportQheartDealerBJ() { Report(Stats::Q_HEART_DEALER_BJ, 0); }
  void ReportQheart() { Report(Stats::Q_HEART, 0); }
  void ReportMatch20() { Report(Stats::MATCH_20, 0); }
  void ReportSuit20() { Report(Stats::SUIT_20, 0); }
  void ReportUnSuit20() { Report(Stats::UNSUIT_20, 0); }
};

class StatReportThreeCardBlackjack : public StatReportBlackjack {
 public:
  explicit StatReportThreeCardBlackjack(Identity identity) : StatReportBlackjack(identity) {
    // Kept with the default rule, so a reset zeroes these figures, unlike the side-bet figures of
    // StatReportLuckyLadyBlackjack.
    Keep(Stats::ACE_PLUS);
  }

  // 0 to 5 are AAA, AAT, AAx, ATT, ATx and Axx; anything else is a hand without an ace.
  void ReportAcePlus(size_t outcome) {
    // Outcome 3 picks the fourth figure, and 9 is cut to the last one. A negative int passed in
    // turns into a huge size_t and lands on the last one too, so the index stays within the array.
    Report(Stats::ACE_PLUS[std::min(outcome, Stats::ACE_PLUS.size() - 1)], 0);
  }
};

// Holds Ban Luck's special hands only. Its rounds and chips are a variant of Spanish 21.
class StatReportBanLuck : public BaseStatReporter {
 public:
  explicit StatReportBanLuck(Identity identity) : BaseStatReporter(identity) {
    using namespace Stats;
    // BUSTED is listed here because this class derives from the base directly and does not inherit
    // the blackjack list.
    Keep({BAN_LUCK, BAN_BAN, FIVE_DRAGON, BUSTED});
  }

  void ReportBanLuck() { Report(Stats::BAN_LUCK, 0); }
  void ReportBanBan() { Report(Stats::BAN_BAN, 0); }
  void ReportFiveDragon() { Report(Stats::FIVE_DRAGON, 0); }
  // Takes no variant and writes no log line, unlike the method of the same name in
  // StatReportBlackjack.
  void ReportBusted() { Report(Stats::BUSTED, 0); }
};

}  // namespace quenby
