/*
 * Counts train mode's hands by kind, stores the counts and turns them into the rows of the
 * statistics page. The controller passes each report to two records, this visit's and the all-time
 * one. The all-time record is loaded when the controller is built and stored when SaveCurrentStat
 * is called. One table in the order of Kind gives each kind its label and its two storage names,
 * and loading, saving and the rows all walk it.
 */
#include "games/pai_gow/pai_gow_train_stats.h"

#include <optional>
#include <string>

#include "app/store/my_player_data_saver.h"

namespace quenby {
namespace {

using Kind = PaiGowPokerStatReporter::Kind;

// The keys are suffixes that Key completes. Counts already stored are found only under these exact
// spellings, so a changed key would start its counter afresh.
struct KindRow {
  const char* name;  // as the page names it
  const char* totalKey;
  const char* correctKey;
};

// By Kind. The stored name of four of a kind's correct counter has always been spelt so.
constexpr std::array<KindRow, PaiGowPokerStatReporter::KIND_COUNT> KIND_ROWS{{
    {"No pair", "_totalNoPair", "_noPairCorrect"},
    {"Pair", "_totalPair", "_pairCorrect"},
    {"Two Pair", "_totalTwoPair", "_twoPairCorrect"},
    {"Three Pair", "_totalThreePair", "_threePairCorrect"},
    {"Three of Kind", "_totalThreeOfKind", "_threeOfKindCorrect"},
    {"2x Three of Kind", "_totalDoubleThreeOfKind", "_doubleThreeOfKindCorrect"},
    {"Straight", "_totalStraight", "_straightCorrect"},
    {"Flush", "_totalFlush", "_flushCorrect"},
    {"Full House", "_totalFullHouse", "_fullHouseCorrect"},
    {"Four of Kind", "_totalFourKind", "_fourKindCorrent"},
    {"Straight Flush", "_totalStraightFlush", "_straightFlushCorrect"},
}};

// Every record is stored under this one name.
constexpr char REPORTER_NAME[] = "All";

// The suffix "_totalPair" gives "All_totalPair". Load and Save both build their names here, so
// they cannot drift apart.
std::string Key(const char* suffix) {
  return std::string(REPORTER_NAME) + suffix;
}

// Five aces count with four of a kind; a royal flush has no counters of its own.
std::optional<Kind> KindOf(PaiGowPokerHandType hand) {
  using enum PaiGowPokerHandType;
  switch (hand) {
    case FiveAce:
    case FourOfKind:
      return Kind::FourKind;
    case RoyalFlush:
      return std::nullopt;
    case StraightFlush:
      return Kind::StraightFlush;
    case FulHouse:
      return Kind::FullHouse;
    case Flush:
      return Kind::Flush;
    case Straight:
      return Kind::Straight;
    case DoubleThreeOfKind:
      return Kind::DoubleThreeOfKind;
    case ThreeOfKind:
      return Kind::ThreeOfKind;
    case ThreePair:
      return Kind::ThreePair;
    case TwoPair:
      return Kind::TwoPair;
    case Pair:
      return Kind::Pair;
    case NoPair:
      return Kind::NoPair;
  }
  // A value with no case above has no counters either.
  return std::nullopt;
}

}  // namespace

PaiGowPokerStatReporter PaiGowPokerStatReporter::Load() {
  PaiGowPokerStatReporter record;
  record._totalHand = MyPlayerDataSaver::GetLong(Key("_totalHand"));
  record._totalFoulHand = MyPlayerDataSaver::GetLong(Key("_totalFoulHand"));
  record._chipLostWrongPlay = MyPlayerDataSaver::GetDecimal(Key("_chipLostWrongPlay"));
  // KIND_ROWS and _kinds both have KIND_COUNT entries in the order of Kind, so one index serves
  // both.
  for (size_t kind = 0; kind < KIND_ROWS.size(); ++kind) {
    record._kinds[kind] = {MyPlayerDataSaver::GetLong(Key(KIND_ROWS[kind].totalKey)),
                           MyPlayerDataSaver::GetLong(Key(KIND_ROWS[kind].correctKey))};
  }
  return record;
}

void PaiGowPokerStatReporter::Save() const {
  MyPlayerDataSaver::SetLong(Key("_totalHand"), _totalHand);
  MyPlayerDataSaver::SetLong(Key("_totalFoulHand"), _totalFoulHand);
  MyPlayerDataSaver::SetDecimal(Key("_chipLostWrongPlay"), _chipLostWrongPlay);
  for (size_t kind = 0; kind < KIND_ROWS.size(); ++kind) {
    MyPlayerDataSaver::SetLong(Key(KIND_ROWS[kind].totalKey), _kinds[kind].total);
    MyPlayerDataSaver::SetLong(Key(KIND_ROWS[kind].correctKey), _kinds[kind].correct);
  }
  // Called once, after all the values are set.
  MyPlayerDataSaver::Save();
}

// The hand is counted before its kind is looked up, so a hand without a kind raises the hands
// played and no tally.
void PaiGowPokerStatReporter::Report(PaiGowPokerHandType hand, bool isCorrect) {
  ++_totalHand;
  const std::optional<Kind> kind = KindOf(hand);
  if (!kind) return;
  Tally& tally = _kinds[static_cast<size_t>(*kind)];
  ++tally.total;
  if (isCorrect) ++tally.correct;
}

int64_t PaiGowPokerStatReporter::TotalCorrect() const {
  // Summed afresh on each call, so there is no separate counter to keep in step with the tallies.
  int64_t correct = 0;
  for (const Tally& tally : _kinds) correct += tally.correct;
  return correct;
}

// Two opening rows, two for each of the 11 kinds and one for the fouls: 2 + 22 + 1 = 25.
StatRows PaiGowPokerStatReporter::Rows() const {
  using enum StatRow::Kind;
  StatRows rows{{Number, "Hands played: ", _totalHand},
                {Ratio, "Accuracy: ", TotalCorrect(), _totalHand}};
  for (size_t kind = 0; kind < KIND_ROWS.size(); ++kind) {
    const std::string name = KIND_ROWS[kind].name;
    // A kind's share is of all hands, its accuracy of its own: with 40 hands, 10 of them pairs and
    // 8 of those correct, the two rows hold 10 of 40 and 8 of 10.
    rows.push_back({Ratio, name + " hands: ", _kinds[kind].total, _totalHand});
    rows.push_back({Ratio, name + " accuracy: ", _kinds[kind].correct, _kinds[kind].total});
  }
  rows.push_back({Ratio, "Foul hands: ", _totalFoulHand, _totalHand});
  // A share of no hands is nothing, written like any other share.
  for (StatRow& row : rows) row.noTotalIsZeroShare = true;
  return rows;
}

void PaiGowPokerStatsController::Report(PaiGowPokerHandType hand, bool isCorrect) {
  _currentReporter.Report(hand, isCorrect);
  _allTimeReporter.Report(hand, isCorrect);
}

// Raises the foul count alone; the hand itself is counted through ReportCorrect or ReportWrong.
void PaiGowPokerStatsController::ReportFoulHand() {
  _currentReporter.ReportFoulHand();
  _allTimeReporter.ReportFoulHand();
}

void PaiGowPokerStatsController::ReportChipLostWrongPlay(Decimal chip) {
  _currentReporter.ReportChipLostWrongPlay(chip);
  _allTimeReporter.ReportChipLostWrongPlay(chip);
}

}  // namespace quenby
