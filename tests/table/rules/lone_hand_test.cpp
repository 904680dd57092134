#include "table/rules/lone_hand.h"

#include <gtest/gtest.h>

#include "support/app_test.h"

namespace quenby {
namespace {

enum Spot { Ante, Street, Side };

// A pair of jacks pays, a pair of sixes pushes, anything lower loses.
const LoneHandPays PAYS{PayTable<int>{{500, 6}, {111, 1}, {106, 0}}};

TEST(LoneHand, PaysPushesOrLosesEveryStakeAlikeAndLeavesTheRest) {
  InOwnProcess([] {
    const struct {
      int handValue;
      std::optional<int> row;
      int net;  // of the two riding stakes and the side stake, which the caller settles later
    } cases[] = {
        {505, 0, 180 - 5}, {500, 0, 180 - 5}, {112, 1, 30 - 5}, {106, 2, -5}, {105, {}, -30 - 5},
    };
    for (const auto& [value, row, net] : cases) {
      Round round;
      round.Begin();
      round.Stake({{Ante, 10}, {Street, 20}, {Side, 5}});
      const LoneHandResult result = SettleLoneHand(round, PAYS, value, {Ante, Street});
      EXPECT_EQ(result.row, row) << value;
      EXPECT_FALSE(round[Side].settled);
      round.Finish();
      EXPECT_EQ(round.Net(), net) << value;
      EXPECT_EQ(result.winMoney, row ? 30 * PAYS.Rows()[*row].pay : Decimal()) << value;
    }
  });
}

}  // namespace
}  // namespace quenby
