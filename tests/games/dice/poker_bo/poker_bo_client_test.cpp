#include <gtest/gtest.h>

#include "app/wallet/user_controller.h"
#include "cards/card_text.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "table/scene/base_game_scene.h"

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

// A slot writes its win larger the more it pays, and keeps that size until a payout of another
// step; a lost slot or a payout between the steps changes nothing.
TEST(PokerBoClient, WritesAWinLargerTheMoreItPays) {
  RunApp({.table = "PokerBo"}, [](lab::Driver& app) {
    app.SetBankroll(100000);
    app.Settle();
    const auto scale = [](const char* slot) {
      return BaseGameScene::Instance->GetNode().Find<Node>(slot).Get("winScale").AsDouble();
    };
    struct Round {
      const char* cards;
      double hearts, twoPair, straightUp;
    };
    // A straight with three hearts (2 to 1 and 25 to 1), then two pair with two hearts (1 to 1
    // and 13 to 1).
    for (const Round& round :
         {Round{"3h 4h 5h 6s 7c", 1.1, 1, 1.5}, Round{"7s 7h Qd Qh 2c", 1, 1.3, 1.5}}) {
      app.Play({"chip2", "hearts", "twopair", "straightup"});
      app.Cards(Ids(round.cards));
      app.Tap("deal");
      app.Settle();
      EXPECT_DOUBLE_EQ(scale("hearts"), round.hearts) << round.cards;
      EXPECT_DOUBLE_EQ(scale("twopair"), round.twoPair) << round.cards;
      EXPECT_DOUBLE_EQ(scale("straightup"), round.straightUp) << round.cards;
    }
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
