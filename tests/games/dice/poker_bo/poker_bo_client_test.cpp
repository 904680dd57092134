#include <gtest/gtest.h>

#include "app/wallet/user_controller.h"
#include "cards/card_text.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"

namespace quenby {
namespace {

TEST(PokerBoClient, DealsTheBuiltInLastBetAndCountsEachSlot) {
  RunApp({.table = "PokerBo"}, [](lab::Driver& app) {
    UserController::GetInstance().SetDidPlayOtherGame();
    app.SetBankroll(1000);
    app.Settle();
    // Clubs 39, Pair 12, Hearts 14 and Straight or Better 19, on a pair of sevens.
    app.Tap("lastBet");
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000);
    app.Cards(Ids("3s 7s 7h Qd 2c"));
    app.Tap("deal");
    // The win panel shows the winnings alone.
    bool shownWinnings = false;
    bool shownReturn = false;
    for (int step = 0; step < 200 && app.Scene() == "PokerBo" && !app.CanTap("lastBet"); ++step) {
      shownWinnings |= app.Shows("+12");
      shownReturn |= app.Shows("+24");
      app.Wait(0.1);
    }
    EXPECT_TRUE(shownWinnings);
    EXPECT_FALSE(shownReturn);
    app.Settle();
    const Decimal jackpotBet = 1000 - 84 + 24 - app.Bankroll();
    EXPECT_GE(jackpotBet, 0);
    EXPECT_LE(jackpotBet, 2);
    EXPECT_EQ(StatController::PokerBo().Get(Stats::ROUND), 4);
    EXPECT_EQ(StatController::PokerBo().Get(Stats::WIN), 1);
    EXPECT_TRUE(app.CanTap("lastBet"));
    // The last bet is now the round's own.
    app.Tap("lastBet");
    app.Settle();
    app.Cards(Ids("3s 7s 7h Qd 2c"));
    const Decimal before = app.Bankroll();
    app.Tap("deal");
    app.Settle();
    EXPECT_EQ(before - app.Bankroll(), 84 - 24 + jackpotBet);
  });
}

TEST(PokerBoClient, RemovingTheOnlyBetClearsTheTable) {
  RunApp({.table = "PokerBo"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Settle();
    app.Play({"chip2", "hearts", "removeBets"});
    EXPECT_TRUE(app.CanTap("lastBet"));
    EXPECT_FALSE(app.CanTap("deal"));
  });
}

}  // namespace
}  // namespace quenby
