#include <gtest/gtest.h>

#include "app/catalogue/game_catalogue.h"
#include "app/store/player_pref_key.h"
#include "app/wallet/user_controller.h"
#include "engine/core/store.h"
#include "support/app_test.h"

namespace quenby {
namespace {

// Answers the not-enough-money notice, or the refill it brings, where one stands over the table.
void AnswerTheNotice(lab::Driver& app) {
  app.Wait(0.1);
  if (app.CanTap("dialogOk")) app.Tap("dialogOk");
}

// A Last Bet that the bankroll cannot cover lays nothing, and the betting buttons stand as they
// were, Last Bet among them, at once: they are not taken away for Last Bet's pause.
TEST(BettingButtons, ARefusedLastBetLeavesTheButtonsStanding) {
  const char* tables[] = {
      "ThreeCardPoker", "ThreeCardRummy",  "BonusSix",           "Boston5",   "CrazyFourPoker",
      "FourCardPoker",  "CrissCrossPoker", "LetItRide",          "CasinoWar", "PokerWar",
      "RedDog",         "HighCardFlush",   "ThreeCardBlackjack", "Morvane",   "BlackJack",
  };
  for (const char* table : tables) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      UserController::GetInstance().SetDidPlayOtherGame();
      app.Settle();
      ASSERT_TRUE(app.CanTap("lastBet")) << table;
      app.SetBankroll(10);
      app.Tap("lastBet");
      AnswerTheNotice(app);
      EXPECT_TRUE(app.CanTap("lastBet")) << table;
      EXPECT_FALSE(app.CanTap("clear")) << table << ": nothing was laid";
    });
  }
}

// With side bets alone, Ultimate asks for its trips beside Rebet. A Rebet the bankroll cannot
// cover leaves that question standing once the notice is answered.
TEST(BettingButtons, ARefusedRebetLeavesUltimatesTripsQuestionStanding) {
  const lab::TempFolder data;
  StoreSideBetsOnly(data, GameType::ULTIMATE_TEXAS_HOLDEM);
  RunApp({.table = "UltimateTexasHoldem", .dataFolder = data.Path()}, [](lab::Driver& app) {
    app.Settle();
    ASSERT_TRUE(app.CanTap("rebet"));
    app.SetBankroll(10);
    app.Tap("rebet");
    AnswerTheNotice(app);
    EXPECT_TRUE(app.CanTap("enterBet"));
    EXPECT_TRUE(app.CanTap("rebet"));
  });
}

}  // namespace
}  // namespace quenby
