/*
 * Checks that the choices set in BlackjackPayTables decide what a win pays, and what a choice
 * outside the tables falls back to.
 */
#include "cards/blackjack/blackjack_pay_tables.h"

#include <gtest/gtest.h>

namespace quenby {
namespace {

TEST(BlackjackPayTables, PayByTheChosenTableAndNothingForALoss) {
  const BlackjackPayTables pays{
      .matchDealerTable = 1, .anyPairTable = 3, .bonus16Table = 1, .bjPayOutOption = 1};
  EXPECT_EQ(pays.GetPayOutMatchDealer(BlackjackMatchTheDealerKind::SUITED), 12);
  EXPECT_EQ(pays.GetPayOutMatchDealer(BlackjackMatchTheDealerKind::NONE), 0);
  EXPECT_EQ(pays.GetPayOutAnyPair(BlackjackAnyPairWinType::SuitedPair), 25);
  EXPECT_EQ(pays.GetPayOutBonus16(2), 4);
  EXPECT_EQ(pays.GetPayOutBonus16(7), 100);
  EXPECT_EQ(pays.GetPayOutBonus16(1), 0);
  // Scaled by ten, a payout of 1.2 can be compared with the whole number 12.
  EXPECT_EQ(pays.GetPayOutBlackjack() * 10, 12);
}

TEST(BlackjackPayTables, ADamagedChoiceReadsAsTheFirstTable) {
  // Neither -1 nor 4 selects a table, so the payouts are those of the first one: 9 and 1.5.
  const BlackjackPayTables pays{.matchDealerTable = -1, .bjPayOutOption = 4};
  EXPECT_EQ(pays.GetPayOutMatchDealer(BlackjackMatchTheDealerKind::SUITED), 9);
  EXPECT_EQ(pays.GetPayOutBlackjack(), 1.5_m);
}

}  // namespace
}  // namespace quenby
