/*
 * Checks a round's bookkeeping against the player's bank roll, and a shoe's draws against the
 * decks it holds. Stakes leave the bank roll, and settling returns them with the winnings. A stake
 * still open at the finish is lost.
 */
#include "table/rules/round.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "app/wallet/user_controller.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "support/app_test.h"
#include "table/rules/shoe.h"

namespace quenby {
namespace {

enum Spot { Ante, Side, Bonus };

TEST(Round, CountsOnlyItsOwnMoneyAndSettlesEachBetOnce) {
  InOwnProcess([] {
    UserController& user = UserController::GetInstance();
    user.SetBankRoll(100);
    Round round;
    round.Begin();
    round.Stake({{Ante, 10}, {Side, 5}});
    user.Credit(9000);  // a refill
    round.Settle(Ante, 15);
    round.Settle(Bonus, 7);
    // 100 - 15 staked + 9000 + 25 for the ante + 7 for the bonus, which had no stake to return, =
    // 9117.
    EXPECT_EQ(user.BankRoll(), 9117);

    int faults = 0;
    const Log::Listener listener([&](Log::Level, const std::string&) { ++faults; });
    round.Settle(Ante, 15);
    round.Stake(Ante, 1);
    round.Finish();
    round.Push(Side);
    // The second settling, the late stake and the push after the finish are each logged and move
    // no money. The net is 15 + 7 - 5 = 17, without the refill.
    EXPECT_EQ(faults, 3);
    EXPECT_EQ(user.BankRoll(), 9117);
    EXPECT_EQ(round.Net(), 17);
  });
}

TEST(Shoe, GivesEveryCardOnceAndThenStartsAfresh) {
  Shoe shoe;
  Random::ForceCards({51, 0});
  CardIds drawn(104);
  for (int& id : drawn) id = shoe.Draw(2);
  EXPECT_EQ(drawn[0], 51);
  EXPECT_EQ(drawn[1], 0);
  for (int id = 0; id < 52; ++id) EXPECT_EQ(std::ranges::count(drawn, id), 2) << id;
  shoe.Draw(1);
  EXPECT_EQ(shoe.Count(), 51);
}

}  // namespace
}  // namespace quenby
