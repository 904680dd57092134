#include <gtest/gtest.h>

#include "app/wallet/user_controller.h"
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

}  // namespace
}  // namespace quenby
