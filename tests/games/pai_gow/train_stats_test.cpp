/*
 * Checks the pai gow training statistics in two ways: hands reported to a controller must come out
 * as the right display rows, and the running totals must survive from one controller to the next.
 * Each report feeds both a session tally and an all-time tally. The all-time tally is read from
 * the player store when a controller is built and written back by SaveCurrentStat, so the store
 * has to be seeded before construction.
 */
#include <gmock/gmock.h>

#include "app/store/my_player_data_saver.h"
#include "games/pai_gow/pai_gow_train_stats.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using enum PaiGowPokerHandType;

// The reference points into `rows`, so the rows must outlive it.
const StatRow& RowOf(const StatRows& rows, const std::string& label) {
  const auto row = std::ranges::find_if(rows, [&](const StatRow& r) { return r.label == label; });
  EXPECT_NE(row, rows.end()) << label;
  return *row;
}

TEST(PaiGowTrainStats, CountsEachKindOfHandOnItsRows) {
  PaiGowPokerStatsController stats;
  // Royals and five aces count with four of a kind; a foul is a wrong setting too.
  const std::vector<std::pair<PaiGowPokerHandType, bool>> hands{
      {StraightFlush, true}, {NoPair, true},      {NoPair, false},           {NoPair, true},
      {FiveAce, true},       {FourOfKind, false}, {DoubleThreeOfKind, true}, {ThreePair, false},
      {Pair, false}};
  for (const auto& [hand, isCorrect] : hands) {
    isCorrect ? stats.ReportCorrect(hand) : stats.ReportWrong(hand);
  }
  // These two calls describe one hand. The nine above plus this two pair make the 10 in the
  // totals, and the foul report raises only its own row, giving 1 of 10.
  stats.ReportWrong(TwoPair);
  stats.ReportFoulHand();
  stats.ReportChipLostWrongPlay(Decimal(20));

  const StatRows rows = stats.CurrentSession().Rows();
  ASSERT_EQ(rows.size(), 25u);
  // A "hands" row is measured against all hands, an "accuracy" row against the hands of its kind.
  // Five aces set right and four of a kind set wrong give 2 of 10, then 1 of 2. With no full house
  // dealt, 0 of 0 must read as 0.0%.
  const struct {
    const char* label;
    int value;
    int total;
    const char* percent;
  } expected[]{
      {"Accuracy: ", 5, 10, "50.0%"},
      {"No pair hands: ", 3, 10, "30.0%"},
      {"No pair accuracy: ", 2, 3, "66.7%"},
      {"Straight Flush accuracy: ", 1, 1, "100.0%"},
      {"Four of Kind hands: ", 2, 10, "20.0%"},
      {"Four of Kind accuracy: ", 1, 2, "50.0%"},
      {"2x Three of Kind accuracy: ", 1, 1, "100.0%"},
      {"Three Pair accuracy: ", 0, 1, "0.0%"},
      {"Two Pair accuracy: ", 0, 1, "0.0%"},
      {"Full House hands: ", 0, 10, "0.0%"},
      {"Full House accuracy: ", 0, 0, "0.0%"},
      {"Foul hands: ", 1, 10, "10.0%"},
  };
  for (const auto& row : expected) {
    const StatRow& shown = RowOf(rows, row.label);
    EXPECT_EQ(shown.value, Decimal(row.value)) << row.label;
    EXPECT_EQ(shown.total, Decimal(row.total)) << row.label;
    EXPECT_EQ(shown.PercentText(), row.percent) << row.label;
  }
  EXPECT_EQ(rows[0].label, "Hands played: ");
  EXPECT_EQ(rows[0].value, Decimal(10));
  EXPECT_EQ(stats.AllTime().ChipLostWrongPlay(), Decimal(20));

  // A royal flush without a kind of its own counts as a hand alone.
  PaiGowPokerStatReporter royal;
  royal.Report(RoyalFlush, true);
  EXPECT_EQ(royal.TotalHand(), 1);
  EXPECT_EQ(royal.TotalCorrect(), 0);
}

// Only all time is kept, under the names the store has always had.
TEST(PaiGowTrainStats, KeepsAllTimeAndStartsEachVisitAtNothing) {
  RunApp({}, [](lab::Driver&) {
    MyPlayerDataSaver::SetLong("All_fourKindCorrent", 4);
    MyPlayerDataSaver::SetLong("All_totalFourKind", 6);
    MyPlayerDataSaver::SetLong("All_totalHand", 9);
    {
      PaiGowPokerStatsController stats;
      EXPECT_EQ(stats.CurrentSession().TotalHand(), 0);
      EXPECT_EQ(stats.AllTime().Of(PaiGowPokerStatReporter::Kind::FourKind).correct, 4);
      stats.ReportCorrect(FourOfKind);
      stats.ReportChipLostWrongPlay(Decimal(15));
      stats.SaveCurrentStat();
    }
    // The seeded 4 and 6 each grow by the one correct hand, while the chip loss, never seeded,
    // starts from zero.
    EXPECT_EQ(MyPlayerDataSaver::GetLong("All_fourKindCorrent"), 5);
    EXPECT_EQ(MyPlayerDataSaver::GetLong("All_totalFourKind"), 7);
    EXPECT_EQ(MyPlayerDataSaver::GetDecimal("All_chipLostWrongPlay"), Decimal(15));
    const PaiGowPokerStatsController later;
    EXPECT_EQ(later.AllTime().TotalHand(), 10);
    EXPECT_EQ(later.CurrentSession().TotalHand(), 0);
  });
}

}  // namespace
}  // namespace quenby
