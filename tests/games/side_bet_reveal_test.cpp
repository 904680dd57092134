#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/card_text.h"
#include "support/app_test.h"
#include "support/table_probes.h"

namespace quenby {
namespace {

// A won side bet at a table whose side-bet chips set off for home without the table waiting for
// them: a large pile, which takes longer on its way, holds the balance no longer than a small one.
struct LargePileCase {
  const char* table;
  const char* cards;
  std::vector<std::string> beforeStake;
  std::vector<std::string> smallStake;
  std::vector<std::string> largeStake;  // Chips of several kinds, so that each pile is tall.
  std::vector<std::string> afterStake;
  std::string deal;
  std::vector<std::string> finish;  // What ends the hand once the side bet is told.
};

// Seconds from the deal until the balance first rises.
double SecondsUntilTheBalanceRises(lab::Driver& app, const LargePileCase& c,
                                   const std::vector<std::string>& stake) {
  for (const std::string& name : c.beforeStake) app.Play({name});
  for (const std::string& name : stake) app.Play({name});
  app.Cards(Ids(c.cards));
  for (const std::string& name : c.afterStake) app.Play({name});
  app.Tap(c.deal);
  // The balance has taken the stakes by the first card.
  app.Wait(0.5);
  const int dealt = PanelAmount("userMoneyPanel");
  return 0.5 + SecondsUntil(app, [&] { return PanelAmount("userMoneyPanel") > dealt; });
}

TEST(SideBetReveal, ALargePileHoldsTheBalanceNoLongerWhereItsChipsAreNotAwaited) {
  const std::vector<LargePileCase> cases{
      {.table = "CasinoWar",
       .cards = "7s 7h",
       .beforeStake = {"chip3", "ok", "enterBet"},
       .smallStake = {"chip1"},
       .largeStake = {"chip3", "chip3", "chip2", "chip1"},
       .deal = "deal",
       .finish = {"surrender"}},
      // Seven hearts: the Flush bet pays 300 to 1, and a large win stands a while longer anyway.
      {.table = "HighCardFlush",
       .cards = "Ah As 2h 2s 3h 3s 4h 4s 5h 5s 6h 6s 7h 7s",
       .beforeStake = {"chip1", "ok", "enterBet"},
       .smallStake = {"chip1"},
       .largeStake = {"chip3", "chip3", "chip2", "chip1"},
       .afterStake = {"ok"},
       .deal = "noBet",
       .finish = {"Fold"}},
      // A flush: the trips bet pays 7 to 1, and the jackpot tells of it once the hand is over.
      {.table = "UltimateTexasHoldem",
       .cards = "As 2s 3s 4s Qs Ks Ac Ad 5s 6s",
       .beforeStake = {"chip1", "ok", "enterBet"},
       .smallStake = {"chip1"},
       .largeStake = {"chip4", "chip3", "chip3", "chip3", "chip2", "chip2"},
       .afterStake = {"ok", "noBet", "noBet", "noBet"},
       .deal = "bet4",
       .finish = {"dialogOk"}},
      // Two aces: the Ace Plus pays 15 to 1.
      {.table = "ThreeCardBlackjack",
       .cards = "As 2s Ac 3s 2c 4s",
       .beforeStake = {"chip3", "ok", "enterBet"},
       .smallStake = {"chip1"},
       .largeStake = {"chip3", "chip3", "chip2", "chip1"},
       .deal = "deal",
       .finish = {"fold"}},
  };
  for (const LargePileCase& c : cases) {
    SCOPED_TRACE(c.table);
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      const double small = SecondsUntilTheBalanceRises(app, c, c.smallStake);
      app.Settle();
      for (const std::string& name : c.finish) app.Play({name});
      app.Settle();
      const double large = SecondsUntilTheBalanceRises(app, c, c.largeStake);
      EXPECT_GT(small, 1);
      EXPECT_NEAR(large, small, 0.1);
    });
  }
}

}  // namespace
}  // namespace quenby
