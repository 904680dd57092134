/*
 * Checks Sic Bo settlement through single rolls played for their net, through the ordered list of
 * slots that a roll wins, and through the return of chosen bets over all 216 rolls. Each test
 * names its dice, so no result rests on chance. Nets leave the stake out: a lost 10 gives -10, and
 * a bet's return is one more than its mean net on a stake of 1.
 */
#include <gtest/gtest.h>

#include "games/dice/sicbo/sicbo_server.h"
#include "lab/player.h"

namespace quenby {
namespace {

using enum SicboBetSlotType;

lab::Plan PlanOf(std::initializer_list<std::pair<const char*, int>> stakes) {
  lab::Plan plan{.scene = "Sicbo"};
  for (const auto& [name, amount] : stakes) plan.stakes[name] = amount;
  return plan;
}

TEST(SicboServer, PaysEachSlotOnItsRoll) {
  // Total 3 loses small and total 18 loses big, while the triples of 3 and 4 still win them. A bet
  // on one face grows with the dice that match: 10 to 20 to 120 for one, two and three.
  const struct {
    std::vector<int> dice;
    const char* stake;
    int net;  // on a stake of 10
  } cases[] = {
      {{4, 4, 4}, "dice4", 120},   {{4, 4, 4}, "triple4", 1800},  {{4, 4, 4}, "big", 10},
      {{4, 4, 4}, "even", 10},     {{4, 4, 4}, "anytriple", 310}, {{4, 4, 4}, "double4", 110},
      {{1, 1, 1}, "small", -10},   {{1, 1, 1}, "odd", 10},        {{6, 6, 6}, "big", -10},
      {{6, 6, 6}, "total17", -10}, {{3, 3, 3}, "small", 10},      {{2, 2, 5}, "dice2", 20},
      {{2, 2, 5}, "dice5", 10},    {{2, 2, 5}, "comb25", 60},     {{2, 2, 5}, "comb23", -10},
      {{2, 2, 5}, "total9", 70},   {{2, 2, 5}, "double2", 110},   {{2, 2, 5}, "triple2", -10},
      {{1, 1, 2}, "total4", 620},  {{6, 6, 5}, "total17", 620},   {{5, 5, 1}, "total11", 60},
      {{6, 5, 1}, "comb56", 60},   {{6, 5, 1}, "comb15", 60},     {{6, 5, 1}, "comb12", -10},
  };
  for (const auto& [dice, stake, net] : cases) {
    EXPECT_EQ(lab::PlayRound(PlanOf({{stake, 10}}), dice), net) << stake;
  }
  const std::vector<int> fours{4, 4, 4};
  // Stakes settle apart and their nets add up: 10 on big, 120 on dice4, 5 * 180 on triple4 and 5 *
  // 7 on total12, less the 5 lost on comb24.
  EXPECT_EQ(lab::PlayRound(
                PlanOf({{"big", 10}, {"dice4", 10}, {"triple4", 5}, {"total12", 5}, {"comb24", 5}}),
                fours),
            1060);
}

// Relies on each family of slots being numbered without gaps: TOTAL_4 plus 8 is a total of 12, and
// COMB_1_2 plus 7 passes 12 to 16, 23 and 24 to reach 25.
SicboBetSlotType Slot(SicboBetSlotType first, int offset) {
  return static_cast<SicboBetSlotType>(static_cast<int>(first) + offset);
}

TEST(SicboServer, ListsTheWinsOfARollInSlotOrder) {
  EXPECT_EQ(
      SicboServer::GetListBetSlotWinFromDices({4, 4, 4}),
      (std::vector{BIG, EVEN, TRIPLE_4, TRIPLE_ANY, DOUBLE_4, Slot(TOTAL_4, 8), Slot(DICE_1, 3)}));
  // Totals start at 4, so a total of 3 adds no slot, and the face is listed once though three dice
  // show it.
  EXPECT_EQ(SicboServer::GetListBetSlotWinFromDices({1, 1, 1}),
            (std::vector{ODD, TRIPLE_1, TRIPLE_ANY, DOUBLE_1, DICE_1}));
  // A pair of equal faces wins no combination.
  EXPECT_EQ(SicboServer::GetListBetSlotWinFromDices({2, 5, 2}),
            (std::vector{SMALL, ODD, DOUBLE_2, Slot(TOTAL_4, 5), Slot(COMB_1_2, 7), Slot(DICE_1, 1),
                         Slot(DICE_1, 4)}));
  EXPECT_EQ(SicboCombinationFaces(Slot(COMB_1_2, 7)), std::pair(2, 5));
  EXPECT_EQ(SicboCombinationFaces(COMB_5_6), std::pair(5, 6));
}

// Every one of the 216 rolls once, through the engine, against returns counted by hand.
TEST(SicboServer, ReturnsWhatTheRollsAllowExactly) {
  const std::pair<const char*, double> returns[] = {
      {"big", 0.990741},     {"small", 0.990741},   {"odd", 1},
      {"even", 1},           {"dice1", 0.962963},   {"dice6", 0.962963},
      {"comb12", 0.972222},  {"comb56", 0.972222},  {"anytriple", 0.888889},
      {"total7", 0.902778},  {"total14", 0.902778}, {"total9", 0.925926},
      {"total12", 0.925926},
  };
  for (const auto& [stake, exact] : returns) {
    Decimal net;
    for (int first = 1; first <= 6; ++first) {
      for (int second = 1; second <= 6; ++second) {
        for (int third = 1; third <= 6; ++third) {
          net += lab::PlayRound(PlanOf({{stake, 1}}), {first, second, third});
        }
      }
    }
    // For dice1, 75 rolls show one 1, 15 show two and 1 shows three, so the net is 75 + 30 + 12 -
    // 125 = -8 and the return 1 - 8 / 216 = 0.962963. The margin is half a unit of the sixth
    // decimal.
    EXPECT_NEAR(1 + net.ToDouble() / 216, exact, 5e-7) << stake;
  }
}

}  // namespace
}  // namespace quenby
