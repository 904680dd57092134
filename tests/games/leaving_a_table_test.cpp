#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cards/card_text.h"
#include "support/app_test.h"

namespace quenby {
namespace {

// The figure on the bet panel.
std::string BetShown(const lab::Driver& app) {
  const std::vector<std::string> texts = app.Texts();
  for (size_t i = 0; i + 1 < texts.size(); ++i) {
    if (texts[i] == "Bet") return texts[i + 1];
  }
  return {};
}

// The balance the table shows.
std::string BankrollShown(const lab::Driver& app) {
  const std::vector<std::string> texts = app.Texts();
  for (size_t i = 0; i + 1 < texts.size(); ++i) {
    if (texts[i] == "Bankroll" || texts[i] == "Chips left") return texts[i + 1];
  }
  return {};
}

// A tap named "noBet*" passes on every side bet still offered. The last tap is followed by
// `leaveAfter` seconds, or where that is below 0, by waiting for the player.
void PlayUntil(lab::Driver& app, const std::vector<std::string>& taps, double leaveAfter) {
  for (size_t i = 0; i < taps.size(); ++i) {
    const std::string& tap = taps[i];
    if (i + 1 == taps.size() && leaveAfter >= 0) {
      app.Tap(tap);
      app.Wait(leaveAfter);
      return;
    }
    if (tap == "noBet*") {
      while (app.CanTap("noBet")) {
        app.Tap("noBet");
        app.Settle();
      }
      continue;
    }
    app.Tap(tap);
    app.Settle();
  }
}

// A player who leaves a table partway through a round loses what that table's rules say he loses
// and no more: chips still on the felt in betting come back, stakes of a dealt hand stay lost, a
// decided win stays won. The wallet has what it held as he left, also after a restart, and the next
// visit opens on an empty felt with nothing on the bet panel and the hand's bets to Rebet.
// The bankroll starts at 2345 and a jackpot bet costs 2.
TEST(LeavingATable, TheWalletKeepsWhatTheRulesLeaveAndTheNextVisitOpensClean) {
  const struct {
    const char* table;
    const char* phase;
    std::vector<std::string> taps;
    CardIds cards;
    Decimal bankrollLeft;
    // What the next visit offers to replay the hand, and what it lays; side bets passed on keep
    // the 44 that an untouched wallet remembers.
    const char* replay;
    Decimal replayLays;
    double leaveAfter = -1;
  } cases[] = {
      {"ThreeCardHoldem", "betting, a chip on the ante", {"chip3"}, {}, 2345, "rebet", 44 + 44},
      {"ThreeCardHoldem",
       "the decision after the deal",
       {"chip3", "ok", "noBet"},
       Ids("2s 5d Ac Ad  Qh 9s 7h"),
       2345 - 25 - 2,
       "rebet",
       25 + 25},
      {"ThreeCardPoker",
       "the decision after the deal",
       {"chip3", "ok", "noBet*"},
       {},
       2345 - 25 - 2,
       "rebet",
       25 + 44 + 44},
      {"LetItRide",
       "the first decision",
       {"chip3", "ok", "noBet*"},
       {},
       2345 - 3 * 25 - 2,
       "rebet",
       3 * 25 + 3 * 44},
      {"BlackJack",
       "the first decision",
       {"chip3", "ok", "noBet*"},
       Ids("9s 7h 6c 5d"),
       2345 - 25 - 2,
       "rebet",
       25 + 5 * 44},
      // The war is won as the cards are turned; leaving while the chips fly keeps the win.
      {"CasinoWar",
       "the result",
       {"chip3", "ok", "noBet"},
       Ids("Kh 2s"),
       2345 + 25,
       "rebet",
       25 + 44,
       0.2},
      {"Sicbo", "betting, a chip on Odd", {"odd"}, {}, 2345, "odd", 0},
      // Without a hand this visit, the next one offers only Last Bet.
      {"RedDog",
       "the spread after the deal",
       {"chip3", "deal"},
       Ids("2s 9h 5c"),
       2345 - 25,
       "lastBet",
       25,
       1},
      {"HiLo", "the first guess", {"chip3", "deal"}, {}, 2345 - 25, "lastBet", 25, 1},
      // Five hands of a credit worth 10 chips, each holding a pair of aces that gives its credit
      // back; two are paid three seconds into the draw, and stay paid.
      {"VideoPoker",
       "the draw, two of five hands paid",
       {"plus", "plus", "okRebuy", "hands", "hands", "deal", "hold0", "hold1", "hold2", "hold3",
        "hold4", "draw"},
       Ids("As Ac 5s 8c Qd"),
       2345 - 5 * 10 + 2 * 10,
       "okRebuy",
       0,
       3},
      // The blind the player paid is his seat's, and so already the house's.
      {"TexasHoldem", "the first turn", {"deal"}, {}, 2345 - 11, "deal", 0},
  };
  for (const auto& c : cases) {
    const lab::TempFolder data;
    RunApp({.table = c.table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.Settle();
      if (!c.cards.empty()) app.Cards(c.cards);
      PlayUntil(app, c.taps, c.leaveAfter);
      app.Open("ThreeCardPoker");
      app.Settle();
      EXPECT_EQ(app.Bankroll(), c.bankrollLeft) << c.table << ", left in " << c.phase;
    });
    RunApp({.table = c.table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.Settle();
      EXPECT_EQ(app.Bankroll(), c.bankrollLeft) << c.table << ", after leaving in " << c.phase;
      EXPECT_EQ(BankrollShown(app), c.bankrollLeft.ToString())
          << c.table << ", after leaving in " << c.phase;
      if (std::string(c.table) != "Sicbo") {
        EXPECT_EQ(BetShown(app), "0") << c.table << ", after leaving in " << c.phase;
      }
      ASSERT_TRUE(app.CanTap(c.replay)) << c.table << ", after leaving in " << c.phase;
      if (c.replayLays == 0) return;
      app.Tap(c.replay);
      app.Wait(1);
      EXPECT_EQ(BetShown(app), c.replayLays.ToString())
          << c.table << ", Rebet after leaving in " << c.phase;
    });
  }
}

// An app killed partway through a hand leaves on disk what the store last wrote: the stakes of a
// dealt hand must be there already, or a restart would hand them back. The data folder is copied
// as it lies a second after the deal, well before the store saves by itself, as the kill would
// leave it.
TEST(LeavingATable, AKilledAppHasAlreadyStoredTheStakesOfTheDealtHand) {
  const struct {
    const char* table;
    std::vector<std::string> taps;
    Decimal bankrollLeft;
    CardIds cards;
  } cases[] = {
      {"ThreeCardHoldem", {"chip3", "ok", "noBet"}, 2345 - 25 - 2},
      {"LetItRide", {"chip3", "ok", "noBet", "noBet", "noBet"}, 2345 - 3 * 25 - 2},
      {"BlackJack", {"chip3", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"}, 2345 - 25 - 2},
      {"TexasHoldem", {"deal"}, 2345 - 11},
      {"RedDog", {"chip3", "deal"}, 2345 - 25, Ids("2s 9h 5c")},
  };
  for (const auto& c : cases) {
    const lab::TempFolder data;
    const lab::TempFolder killed;
    RunApp({.table = c.table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.Settle();
      if (!c.cards.empty()) app.Cards(c.cards);
      PlayUntil(app, c.taps, 1);
      std::filesystem::copy(data.Path(), killed.Path(),
                            std::filesystem::copy_options::recursive |
                                std::filesystem::copy_options::overwrite_existing);
    });
    RunApp({.table = c.table, .dataFolder = killed.Path()}, [&](lab::Driver& app) {
      EXPECT_EQ(app.Bankroll(), c.bankrollLeft) << c.table << ", killed after the deal";
    });
  }
}

}  // namespace
}  // namespace quenby
