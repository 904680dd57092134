// The reporters that count poker hands.
#pragma once

#include "stats/reporters/base_stat_reporter.h"

namespace quenby {

// Counts poker hands in thin layers over the base reporter. A constructor runs its base's first
// and then names with Keep the figures that its own layer adds, so every reporter here has the
// royal flush plus whatever its classes list. The Report methods pair a figure with a variant, and
// some with a count or an amount, and pass them to the base's Report. Where a method fixes the
// variant itself, it is 0.
class BaseStatReporterPoker : public BaseStatReporter {
 public:
  explicit BaseStatReporterPoker(Identity identity) : BaseStatReporter(identity) {
    Keep({Stats::ROYAL_FLUSH});
  }

  void ReportRoyalFlush(int variant) { Report(Stats::ROYAL_FLUSH, variant); }
};

// A table against the dealer counts every category.
class StatReporterPokerTable : public BaseStatReporterPoker {
 public:
  explicit StatReporterPokerTable(Identity identity) : BaseStatReporterPoker(identity) {
    using namespace Stats;
    // These nine join the base's ROYAL_FLUSH, which makes ten categories from high card up to
    // royal flush.
    Keep({STRAIGHT_FLUSH, FOUR_OF_KIND, FULL_HOUSE, FLUSH, STRAIGHT, THREE_OF_KIND, TWO_PAIR,
          ONE_PAIR, HIGH_CARD});
    NoteReset("ResetStatReporterPokerTable: ");
  }

  void ReportStraightFlush(int variant) { Report(Stats::STRAIGHT_FLUSH, variant); }
  void ReportFourOfKind(int variant) { Report(Stats::FOUR_OF_KIND, variant); }
  void ReportFullHouse(int variant) { Report(Stats::FULL_HOUSE, variant); }
  void ReportFlush(int variant) { Report(Stats::FLUSH, variant); }
  void ReportStraight(int variant) { Report(Stats::STRAIGHT, variant); }
  void ReportThreeOfKind(int variant) { Report(Stats::THREE_OF_KIND, variant); }
  void ReportTwoPair(int variant) { Report(Stats::TWO_PAIR, variant); }
  void ReportOnePair(int variant) { Report(Stats::ONE_PAIR, variant); }
  void ReportHighCard(int variant) { Report(Stats::HIGH_CARD, variant); }
};

// Holds DJ Wild's hands only. Its rounds and chips are a variant of Ultimate Texas Hold'em.
class StatReportDjWild : public StatReporterPokerTable {
 public:
  explicit StatReportDjWild(Identity identity) : StatReporterPokerTable(identity) {
    using namespace Stats;
    // The ten categories of the poker table are kept here too. A category sent through
    // StatController::ReportPokerHand does not reach them: it goes to the Ultimate Texas Hold'em
    // reporter, as variant 6.
    Keep({FIVE_WILDS, FIVE_OF_KIND, WILD_HAND, NATURAL_HAND});
  }

  // The variant is 0 because 6, which marks this game, is a number in the Ultimate Texas Hold'em
  // reporter. A count of 3 adds 3 in one call.
  void ReportFiveWild(int count = 1) { Report(Stats::FIVE_WILDS, 0, count); }
  void ReportFiveOfKind(int count = 1) { Report(Stats::FIVE_OF_KIND, 0, count); }
  void ReportWildHand(int count = 1) { Report(Stats::WILD_HAND, 0, count); }
  void ReportNaturalHand(int count = 1) { Report(Stats::NATURAL_HAND, 0, count); }
};

class StatReportPaiGowPoker : public BaseStatReporterPoker {
 public:
  explicit StatReportPaiGowPoker(Identity identity) : BaseStatReporterPoker(identity) {
    using namespace Stats;
    // ROYAL_FLUSH_RM has a suffix of its own, so it and the base's ROYAL_FLUSH are separate
    // figures and one report does not move both.
    Keep({NATURAL_SF, WILD_SF, ROYAL_FLUSH_RM, FIVE_ACES});
    NoteReset("StatReportPaiGowPoker: ");
  }

  void ReportNaturalSF(int variant) { Report(Stats::NATURAL_SF, variant); }
  void ReportWildSF(int variant) { Report(Stats::WILD_SF, variant); }
  void ReportRoyalFlushRM(int variant) { Report(Stats::ROYAL_FLUSH_RM, variant); }
  void ReportFiveAces(int variant) { Report(Stats::FIVE_ACES, variant); }
};

// A reset leaves the paying hands as they were.
class StatReporterVideoPoker : public BaseStatReporterPoker {
 public:
  explicit StatReporterVideoPoker(Identity identity) : BaseStatReporterPoker(identity) {
    using namespace Stats;
    // Untouched covers the eight hands of this call. ROYAL_FLUSH comes from the base's Keep, which
    // passes no such option.
    Keep({STRAIGHT_FLUSH, FOUR_OF_KIND, FULL_HOUSE, FLUSH, STRAIGHT, THREE_OF_KIND, TWO_PAIR,
          JACKS_OR_BETTER},
         OnReset::Untouched);
  }

  void ReportStraightFlush() { Report(Stats::STRAIGHT_FLUSH, 0); }
  void ReportFourOfKind() { Report(Stats::FOUR_OF_KIND, 0); }
  void ReportFullHouse() { Report(Stats::FULL_HOUSE, 0); }
  void ReportFlush() { Report(Stats::FLUSH, 0); }
  void ReportStraight() { Report(Stats::STRAIGHT, 0); }
  void ReportThreeOfKind() { Report(Stats::THREE_OF_KIND, 0); }
  void ReportTwoPair() { Report(Stats::TWO_PAIR, 0); }
  void ReportJacksOrBetter() { Report(Stats::JACKS_OR_BETTER, 0); }
};

class StatReportOmahaPoker : public BaseStatReporterPoker {
 public:
  explicit StatReportOmahaPoker(Identity identity) : BaseStatReporterPoker(identity) {
    Keep({Stats::LOW_HAND});
  }

  void ReportLowHand() { Report(Stats::LOW_HAND, 0); }
};

class StatReporterBonusSix : public BaseStatReporterPoker {
 public:
  explicit StatReporterBonusSix(Identity identity) : BaseStatReporterPoker(identity) {
    // This figure ends in _insurranceCount and is not the blackjack INSURANCE, which ends in
    // _insurrance.
    Keep({Stats::INSURANCE_COUNT});
  }

  void ReportInsurrance() { Report(Stats::INSURANCE_COUNT, 0); }
};

class StatReportCrissCross : public BaseStatReporterPoker {
 public:
  explicit StatReportCrissCross(Identity identity) : BaseStatReporterPoker(identity) {
    using namespace Stats;
    Keep({ROUND_5_CARD, WIN_5_CARD, LOSE_5_CARD, BIGGEST_WIN_5_CARD});
  }

  void ReportRound5Card(int count = 1) { Report(Stats::ROUND_5_CARD, 0, count); }
  void ReportWin5Card(int count = 1) { Report(Stats::WIN_5_CARD, 0, count); }
  void ReportLose5Card(int count = 1) { Report(Stats::LOSE_5_CARD, 0, count); }
  // The figure's rule is Largest, so a win is compared and not added: after 300, a win of 200
  // leaves 300 and one of 500 makes it 500.
  void ReportBiggestWin5Card(Decimal win) { Report(Stats::BIGGEST_WIN_5_CARD, 0, win); }
};

}  // namespace quenby
