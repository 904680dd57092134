// What the not-enough-money dialog names when the bankroll cannot cover a tap, at each table that
// bets on spots: the whole cost, what the bankroll lacks, or the stake alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/text/money_text.h"
#include "app/wallet/user_controller.h"
#include "engine/core/store.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

// The amount in the dialog's "You need … chips.", or nothing where no dialog shows.
std::string Named(const lab::Driver& app) {
  for (const std::string& text : app.Texts()) {
    const size_t from = text.find("You need ");
    if (from == std::string::npos) continue;
    const size_t to = text.find(" chips.", from);
    return text.substr(from + 9, to - from - 9);
  }
  return "";
}

// Chips of 10 and 100 are "chip2" and "chip4"; a stored last bet is 44.
TEST(RefusalNames, EachTableNamesTheAmountItsRulesGive) {
  const struct {
    const char* table;
    std::vector<std::string> before;  // Taps on a bankroll of 100.
    int bankroll;                     // The bankroll at the refused tap.
    const char* tap;
    const char* named;
    int laid;  // What still lies on the felt afterwards.
  } cases[] = {
      // The whole cost with the chip, and the jackpot bet that the deal takes: one spot, the ante
      // and its blind, three spots; Boston 5 plays for no jackpot.
      {"BlackJack", {"chip2"}, 100, "chip4", "112", 10},
      {"UltimateTexasHoldem", {"chip2"}, 100, "chip4", "222", 20},
      {"LetItRide", {"chip2"}, 100, "chip4", "332", 30},
      {"Boston5", {}, 60, "chip4", "300", 0},
      {"CaribbeanBlackjack", {}, 60, "chip4", "202", 0},
      // Last Bet beside a laid ante: the whole, or its own stake at the blackjack and flush
      // tables.
      {"ThreeCardPoker", {"chip2", "ok", "enterBet"}, 40, "lastBet", "54", 10},
      {"CrazyFourPoker", {"chip2", "ok", "enterBet"}, 40, "lastBet", "64", 20},
      {"BlackJack", {"chip2", "ok", "enterBet"}, 40, "lastBet", "44", 10},
      {"ThreeCardBlackjack", {"chip2", "ok", "enterBet"}, 15, "lastBet", "10", 10},  // The ante.
      {"HighCardFlush", {"chip2", "ok", "enterBet"}, 40, "lastBet", "44", 10},
      // A yes to a share of the ante: its own stake at Nine Card Fortune Flush, where it is that
      // table's Last Bet, else all that it would lay.
      {"NineCardFortuneFlush", {"red", "chip2", "ok"}, 15, "enterBet", "10", 10},
      {"Boston5", {"chip2", "ok"}, 35, "enterBet", "40", 30},
      {"BonusSix", {"chip2", "deal"}, 12, "enterBet", "17", 10},  // With the jackpot bet.
      // What the bankroll lacks: for a chip on both antes, for a Last Bet.
      {"CrissCrossPoker", {"chip2"}, 100, "chip4", "120", 20},
      {"CrissCrossPoker", {"chip2", "ok", "enterBet"}, 40, "lastBet", "24", 20},
      {"HighCardFlush", {"chip2"}, 100, "chip4", "10", 10},
      {"NineCardFortuneFlush", {"red", "chip2"}, 100, "chip4", "10", 10},
      // A rebet names all that it lays, and the jackpot bet of its deal.
      {"Spanish21", {}, 30, "rebet", "310", 0},
      {"CrissCrossPoker", {}, 30, "rebet", "132", 0},
  };
  for (const auto& c : cases) {
    const std::string label =
        std::string(c.table) + " " + c.tap + " at " + std::to_string(c.bankroll);
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      UserController::GetInstance().SetEnableBankroll(true);
      app.Settle();
      app.SetBankroll(100);
      for (const std::string& tap : c.before) {
        app.Tap(tap);
        app.Settle();
      }
      app.SetBankroll(c.bankroll);
      app.Tap(c.tap);
      app.Wait(0.5);
      EXPECT_EQ(Named(app), c.named) << label;
      app.Wait(1.5);
      EXPECT_EQ(app.Bankroll(), c.bankroll) << label;
      EXPECT_EQ(PanelAmount("currentBetPanel"), c.laid) << label;
    });
  }
}

// On a board of slots, Sic Bo names what a tap would add, since the balance shown has already
// made room for what lies there; Roulette Poker names all that would lie on the board.
TEST(RefusalNames, ABoardNamesWhatItsRulesGive) {
  const struct {
    const char* table;
    const char* first;  // A slot that takes the chip of 100 on a bankroll of 150.
    const char* tap;
    const char* named;
  } cases[] = {
      {"Sicbo", "odd", "even", "100"},
      {"Sicbo", "odd", "doubleAll", "100"},
      {"PokerBo", "spades", "hearts", "202"},  // With the jackpot bet.
  };
  for (const auto& c : cases) {
    const std::string label = std::string(c.table) + " " + c.tap;
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      UserController::GetInstance().SetEnableBankroll(true);
      app.Settle();
      app.SetBankroll(150);
      app.Play({"chip4", c.first});
      app.Settle();
      ASSERT_EQ(Named(app), "") << label;
      app.Tap(c.tap);
      app.Wait(0.5);
      EXPECT_EQ(Named(app), c.named) << label;
      EXPECT_EQ(app.Bankroll(), 150) << label;
    });
  }
}

// A small chip that the bankroll covers, or Rebet or Last Bet, is offered.
bool OffersAWayOn(const lab::Driver& app) {
  if (app.CanTap("rebet") || app.CanTap("lastBet")) return true;
  return std::ranges::any_of(app.Controls(), [](const lab::Control& control) {
    return control.caption == "Bet a chip of 5" || control.caption == "Bet a chip of 10";
  });
}

// The balance shows the wallet less what is laid, in full or in short.
bool BalanceIsTheWallets(const lab::Driver& app) {
  const Decimal balance = app.Bankroll() - BaseGameScene::Instance->GetLaidBet();
  const std::string shown = PanelMoney("userMoneyPanel");
  return shown == Utility::ConvertMoneyExact(balance) ||
         shown == Utility::ConvertToKM(balance.Round());
}

// A bankroll of 30 short of the last bets of 100: Rebet and Last Bet, where offered, are refused
// and their offers of an advert turned down, a refill is taken with OK, and on 30 again both are
// turned down. After each step a way on is offered and the balance is the wallet's; a bankroll
// that covers it then deals the Rebet.
TEST(ShortBankroll, TurnedDownOffersAndARefillLeaveAWayOnAndTheBalanceTrue) {
  const struct {
    const char* table;
    std::vector<std::string> hand;  // Played on a bankroll of 1,000 first.
  } cases[] = {
      {"Morvane", {}},
      {"BlackJack", {}},
      {"LuckyLadyBlackjack", {}},
      {"CaribbeanBlackjack", {}},
      {"Spanish21", {}},
      {"ThreeCardBlackjack", {}},
      {"ThreeCardHoldem", {}},
      {"UltimateTexasHoldem", {}},
      {"ThreeCardPoker", {}},
      {"ThreeCardRummy", {}},
      {"Boston5", {}},
      {"BonusSix", {}},
      {"PaiGowPoker", {}},
      {"StudPoker", {}},
      {"LetItRide", {}},
      {"MisStud", {}},
      {"CrazyFourPoker", {}},
      {"CrissCrossPoker", {}},
      // The hand stays on the felt, with Last Bet and Rebet beside it.
      {"CrissCrossPoker", {"chip4", "ok", "noBet", "raise1", "raise1", "raise1"}},
      {"FourCardPoker", {}},
      {"CasinoWar", {}},
      {"PokerWar", {}},
      {"RedDog", {}},
      {"HighCardFlush", {}},
      {"NineCardFortuneFlush", {}},
      {"HiLo", {}},
  };
  for (const auto& c : cases) {
    const lab::TempFolder data;
    PrepareStore(data, [](Store& store) {
      store.SetString("UserLastBet", "100");
      for (int slot = 1; slot < 10; ++slot)
        store.SetString("UserLastBet" + std::to_string(slot), "100");
    });
    const std::string label = std::string(c.table) + (c.hand.empty() ? "" : " after a hand");
    RunApp({.table = c.table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      UserController& wallet = UserController::GetInstance();
      wallet.SetDidPlayOtherGame();
      app.Settle();
      if (!c.hand.empty()) {
        app.SetBankroll(1000);
        for (const std::string& tap : c.hand) {
          app.Tap(tap);
          app.Settle();
        }
      }
      const auto step = [&](const std::string& what, const std::string& tap,
                            const std::string& answer) {
        if (!app.CanTap(tap)) return;
        app.Tap(tap);
        app.Wait(0.5);
        ASSERT_TRUE(app.CanTap(answer)) << label << ", " << what;
        app.Tap(answer);
        app.Settle();
        EXPECT_TRUE(OffersAWayOn(app)) << label << ", " << what;
        EXPECT_TRUE(BalanceIsTheWallets(app)) << label << ", " << what;
      };
      wallet.SetTimeRefillMoney(0);
      app.SetBankroll(30);
      app.Settle();
      ASSERT_TRUE(app.CanTap("rebet") || app.CanTap("lastBet")) << label;
      step("Rebet turned down", "rebet", "dialogCancel");
      step("Last Bet turned down", "lastBet", "dialogCancel");
      wallet.SetTimeRefillMoney(1);
      step("refilled", app.CanTap("lastBet") ? "lastBet" : "rebet", "dialogOk");
      EXPECT_GT(app.Bankroll(), 30) << label;
      wallet.SetTimeRefillMoney(0);
      app.SetBankroll(30);
      app.Settle();
      step("Rebet turned down again", "rebet", "dialogCancel");
      step("Last Bet turned down again", "lastBet", "dialogCancel");
      if (!app.CanTap("rebet")) return;

      app.SetBankroll(100000);
      app.Settle();
      app.Tap("rebet");
      app.Wait(5);
      EXPECT_TRUE(BaseGameScene::Instance->IsGamePlaying()) << label << ": Rebet deals";
    });
  }
}

}  // namespace
}  // namespace quenby
