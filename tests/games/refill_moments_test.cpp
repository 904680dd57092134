#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/wallet/user_controller.h"
#include "cards/card_text.h"
#include "support/app_test.h"
#include "support/table_probes.h"

namespace quenby {
namespace {

// The names of all that a finger could hit now.
std::vector<std::string> Offered(const lab::Driver& app) {
  std::vector<std::string> names;
  for (const lab::Control& control : app.Controls()) names.push_back(control.name);
  return names;
}

// The chips that an open refill box says were received.
Decimal RefillNamed(const lab::Driver& app) {
  return AmountShownIn(app, "You received (\\d+) chips\\.");
}

// Every moment at which a stake the bankroll can't cover meets the not-enough-money dialog: at
// the chip bar, at Last Bet and Rebet, at a side bet entered once the ante is laid, and at a
// decision in the hand. With a free refill left, its OK brings the refill to the balance, which
// rises by what the wallet got, and the moment's controls stay on offer. Out of refills, the
// offer of an advert turned down leaves the wallet, the balance and the controls as they were.
TEST(RefillMoments, OKBringsTheRefillToTheBalanceAndCancelLeavesTheMomentAsItWas) {
  const struct {
    const char* table;
    std::vector<std::string> before;
    Decimal bankroll;
    const char* tap;
    // The cards dealt first, where the moment needs a hand of its own.
    const char* cards = "";
  } CASES[] = {
      {"ThreeCardPoker", {}, 30, "chip4"},
      {"ThreeCardPoker", {}, 30, "lastBet"},
      {"BlackJack", {}, 30, "rebet"},
      {"ThreeCardPoker", {"chip3", "ok", "enterBet"}, 80, "chip4"},
      {"UltimateTexasHoldem", {"chip3", "ok", "enterBet"}, 80, "chip4"},
      {"ThreeCardPoker", {"chip3", "ok", "noBet"}, 3, "play"},
      {"BlackJack", {"chip3", "ok", "noBet"}, 3, "double"},
      {"PokerWar", {"chip3", "ok", "noBet"}, 3, "raise"},
      {"ThreeCardHoldem", {"chip3", "ok", "noBet"}, 3, "bet"},
      {"StudPoker", {"chip3", "ok", "noBet"}, 3, "bet"},
      {"UltimateTexasHoldem", {"chip3", "ok", "noBet"}, 3, "bet4"},
      {"Boston5", {"chip3", "ok", "noBet"}, 3, "raise"},
      {"RedDog", {"chip3", "deal"}, 3, "raise", "2s 9h 6s"},
      {"BlackJack", {"chip3", "ok", "noBet"}, 3, "split", "8s 8h 5d 9c 2s 3h"},
      {"ThreeCardRummy", {"chip3", "ok", "noBet"}, 3, "raise"},
      {"BonusSix", {"chip3", "deal", "noBet"}, 3, "bet"},
      {"BonusSix", {"chip3", "deal", "enterBet", "bet", "bet"}, 3, "buy", "5s 5c 9d 2h Jd Kc"},
  };
  for (const auto& [table, before, bankroll, tap, cards] : CASES) {
    for (const int refills : {20, 0}) {
      SCOPED_TRACE(std::string(table) + " " + tap + (refills > 0 ? " with a refill" : " without"));
      RunApp({.table = table}, [&](lab::Driver& app) {
        app.Settle();
        app.SetBankroll(1000);
        app.Settle();
        app.Cards(Ids(cards));
        for (const std::string& step : before) {
          app.Tap(step);
          app.Settle();
        }
        // A decision comes once every side bet is passed by.
        while (!before.empty() && before.back() == "noBet" && app.CanTap("noBet")) {
          app.Tap("noBet");
          app.Settle();
        }
        UserController::GetInstance().SetTimeRefillMoney(refills);
        app.SetBankroll(bankroll);
        app.Wait(2);
        const std::vector<std::string> offered = Offered(app);
        const int shown = PanelAmount("userMoneyPanel");
        ASSERT_NE(std::ranges::find(offered, tap), offered.end());

        app.Tap(tap);
        app.Wait(1);
        ASSERT_TRUE(app.CanTap("dialogOk"));
        const Decimal named = refills > 0 ? RefillNamed(app) : 0;
        app.Tap(refills > 0 ? "dialogOk" : "dialogCancel");
        app.Wait(2);
        if (refills > 0) {
          EXPECT_GT(named, 9327);
        }
        EXPECT_EQ(app.Bankroll(), bankroll + named);
        EXPECT_EQ(PanelAmount("userMoneyPanel"), shown + named.ToInt64());
        // A refill's chips scroll the chip bar on to the larger chips they cover.
        if (refills == 0) {
          EXPECT_EQ(Offered(app), offered);
        }
        EXPECT_TRUE(app.CanTap(tap));
      });
    }
  }
}

// A raise or a card bet is taken only while the bankroll covers all that it costs, a card bet's
// jackpot bet too: a chip short, it is refused and the wallet keeps what it had; with just enough,
// it is taken and leaves the bankroll at nothing, never below.
TEST(RefillMoments, ARaiseOrACardBetNeverTakesTheBankrollBelowNothing) {
  const struct {
    const char* table;
    std::vector<std::string> before;
    const char* tap;
    Decimal cost;
    const char* cards = "";
  } CASES[] = {
      {"ThreeCardRummy", {"chip3", "ok", "noBet", "noBet", "noBet"}, "raise", 25},
      {"BonusSix", {"chip3", "deal", "noBet"}, "bet", 25 + 2},
      {"BonusSix", {"chip3", "deal", "noBet", "bet"}, "bet", 25 + 2},
      {"BonusSix", {"chip3", "deal", "enterBet", "bet", "bet"}, "buy", 25, "5s 5c 9d 2h Jd Kc"},
  };
  for (const auto& [table, before, tap, cost, cards] : CASES) {
    SCOPED_TRACE(std::string(table) + " " + tap + " after " + std::to_string(before.size()));
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.Settle();
      app.SetBankroll(1000);
      app.Cards(Ids(cards));
      for (const std::string& step : before) {
        app.Tap(step);
        app.Settle();
      }
      UserController::GetInstance().SetTimeRefillMoney(0);
      app.SetBankroll(cost - 1);
      app.Wait(1);
      app.Tap(tap);
      app.Wait(1);
      ASSERT_TRUE(app.CanTap("dialogCancel"));
      app.Tap("dialogCancel");
      app.Wait(1);
      EXPECT_EQ(app.Bankroll(), cost - 1);
      ASSERT_TRUE(app.CanTap(tap));

      app.SetBankroll(cost);
      app.Wait(1);
      app.Tap(tap);
      EXPECT_FALSE(app.CanTap("dialogOk"));
      EXPECT_EQ(app.Bankroll(), 0);
    });
  }
}

// The amount in the bankroll panel's "You need … chips.", or nothing where none shows.
std::string NeedNamed(const lab::Driver& app) {
  for (const std::string& text : app.Texts()) {
    const size_t from = text.find("You need ");
    if (from == std::string::npos) continue;
    return text.substr(from + 9, text.find(" chips.", from) - from - 9);
  }
  return "";
}

// Confirms the bets and passes each side bet by until the hand is dealt, or its deal is refused;
// a bet offered once the cards are out is passed by too.
void GoOnToTheDeal(lab::Driver& app) {
  for (int step = 0; step < 12 && !app.CanTap("dialogOk"); ++step) {
    static const std::vector<std::string> STEPS{"noBet", "deal", "ok", "nobust"};
    const auto next =
        std::ranges::find_if(STEPS, [&](const auto& name) { return app.CanTap(name); });
    if (next == STEPS.end()) return;
    app.Tap(*next);
    app.Wait(0.5);
  }
}

// The deal takes the jackpot bet beside the bets, and a split takes it again for the second hand:
// at every table that plays for the jackpot, a bankroll of just the stake is refused with the
// dialog naming the stake and the jackpot bet, and keeps what it had; two chips more deal, and
// leave the bankroll at nothing, never below.
TEST(RefillMoments, TheJackpotBetNeverTakesTheBankrollBelowNothing) {
  const struct {
    const char* table;
    const char* lay;         // On a bankroll of 1000.
    const char* cards = "";  // With a pair to split.
  } CASES[] = {
      {"Morvane", "chip2"},
      {"BlackJack", "chip2"},
      {"LuckyLadyBlackjack", "chip2"},
      {"CaribbeanBlackjack", "chip2"},
      {"Spanish21", "chip2"},
      {"ThreeCardHoldem", "chip2"},
      {"UltimateTexasHoldem", "chip2"},
      {"ThreeCardPoker", "chip2"},
      {"ThreeCardRummy", "chip2"},
      {"BonusSix", "chip2"},
      {"StudPoker", "chip2"},
      {"LetItRide", "chip2"},
      {"MisStud", "chip2"},
      {"CrazyFourPoker", "chip2"},
      {"FourCardPoker", "chip2"},
      {"PokerBo", "spades"},
      {"BlackJack", "chip2", "8s 8h 5d 9c 2s 3h"},
      {"Spanish21", "chip2", "9d 8c 8s 8h Ks 7s"},
  };
  for (const auto& [table, lay, cards] : CASES) {
    const bool splits = *cards != 0;
    SCOPED_TRACE(std::string(table) + (splits ? " at a split" : " at the deal"));
    RunApp({.table = table}, [&](lab::Driver& app) {
      UserController::GetInstance().SetEnableBankroll(true);
      app.Settle();
      app.SetBankroll(1000);
      app.Settle();
      app.Cards(Ids(cards));
      app.Tap(lay);
      app.Settle();
      const Decimal stake = PanelAmount("currentBetPanel");
      const auto takeTheStep = [&] { splits ? app.Tap("split") : GoOnToTheDeal(app); };
      for (int pass = 0; splits && pass < 3 && !app.CanTap("split"); ++pass) {
        GoOnToTheDeal(app);
        app.Settle();
      }
      ASSERT_EQ(app.CanTap("split"), splits);
      app.SetBankroll(stake);
      app.Wait(1);
      takeTheStep();
      app.Wait(0.5);
      EXPECT_EQ(NeedNamed(app), (stake + 2).ToString());
      EXPECT_EQ(app.Bankroll(), stake);
      ASSERT_TRUE(app.CanTap("dialogCancel"));
      app.Tap("dialogCancel");
      app.Wait(1);

      app.SetBankroll(stake + 2);
      app.Wait(1);
      takeTheStep();
      app.Wait(0.5);
      EXPECT_FALSE(app.CanTap("dialogOk"));
      EXPECT_EQ(app.Bankroll(), 0);
    });
  }
}

}  // namespace
}  // namespace quenby
