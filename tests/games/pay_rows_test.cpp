#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/store/player_pref_key.h"
#include "cards/card_text.h"
#include "four_card/four_card_deals.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

// What the pay list shows at one moment: the rows lit in each look, each as its section and its
// name. Every lit row must stand whole within the list's window.
struct Moment {
  double at;  // seconds after the last tap
  std::vector<std::string> won;
  std::vector<std::string> lost;
};

TEST(PayRows, EachTableLightsItsRowsInTheirLookAtTheirMomentAndKeepsThemInView) {
  const struct {
    const char* table;
    const char* path;
    const char* cards;
    std::vector<std::string> taps;  // each after the one before settles
    std::vector<Moment> moments;
  } cases[] = {
      // A 4 and an 8: the spread's row lights as won while the raise is asked for, reads as lost
      // once the king has fallen outside it, and goes out with the round.
      {"RedDog",
       "spread lost",
       "4s 8s Ks",
       {"chip2", "deal", "noRaise"},
       {{0.1, {"Spread/Spread of 3"}, {}},
        {3.4, {"Spread/Spread of 3"}, {}},
        {3.6, {}, {"Spread/Spread of 3"}},
        {14, {}, {}}}},
      {"RedDog",
       "spread won",
       "4s 8s 6s",
       {"chip2", "deal", "noRaise"},
       {{0.1, {"Spread/Spread of 3"}, {}}, {3.6, {"Spread/Spread of 3"}, {}}, {14, {}, {}}}},
      // The face-up queen's row stands lit through the guess, and goes as the hand ends.
      {"HiLo",
       "wrong guess",
       "Qs 3s",
       {"chip2", "deal", "higher"},
       {{0.1, {"Higher · Lower/Queen"}, {}}, {3.9, {"Higher · Lower/Queen"}, {}}, {4.2, {}, {}}}},
      // A six-card bonus that pays nothing lights its losing row, at the foot of its section: the
      // list goes towards the section's head only as far as the row stays in sight.
      {"StudPoker",
       "six-card bonus lost",
       "2s 5c 8d Jh Kc  Qs Qd 9h 7s 4c",
       {"chip3", "ok", "enterBet", "chip2", "ok", "noBet"},
       {{8, {}, {"Six Card/Other"}}}},
  };
  for (const auto& c : cases) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      app.SetBankroll(5000);
      app.Settle();
      app.Cards(Ids(c.cards));
      for (size_t i = 0; i + 1 < c.taps.size(); ++i) {
        app.Tap(c.taps[i]);
        app.Settle();
      }
      app.Tap(c.taps.back());
      double now = 0;
      for (const Moment& moment : c.moments) {
        app.Wait(moment.at - now);
        now = moment.at;
        std::vector<std::string> won;
        std::vector<std::string> lost;
        for (const LitPayRow& row : LitPayRowsSeen()) {
          (row.won ? won : lost).push_back(row.section + "/" + row.name);
          EXPECT_TRUE(row.inView) << c.table << ", " << c.path << ", " << row.name << " at "
                                  << moment.at;
        }
        EXPECT_EQ(won, moment.won) << c.table << ", " << c.path << " at " << moment.at;
        EXPECT_EQ(lost, moment.lost) << c.table << ", " << c.path << " at " << moment.at;
      }
    });
  }
}

// Rebet lays the last hand's bets; on a visit's first hand, before any hand is dealt, it lays each
// bet's stored last stake. Only the side bets it lays light their pay rows, whichever way they go.
TEST(PayRows, ARebetLightsTheRowsOfTheSideBetsItLaysAndNoOthers) {
  const struct {
    const char* table;
    const char* path;
    std::vector<std::string> firstHand;  // taps, each after the one before settles
    std::set<std::string> sideBets;      // the sections of the table's side bets
    std::set<std::string> lit;
  } cases[] = {
      {"BlackJack",
       "after an ante and Match Down",
       {"chip2", "ok", "noBet", "enterBet", "chip2", "ok", "noBet", "noBet", "noBet", "stand"},
       {"Match the Dealer", "21+3", "Any Pair", "Hot 3"},
       {"Match the Dealer"}},
      {"BlackJack",
       "before any hand",
       {},
       {"Match the Dealer", "21+3", "Any Pair", "Hot 3"},
       {"Match the Dealer", "21+3", "Any Pair", "Hot 3"}},
      {"LuckyLadyBlackjack",
       "after an ante alone",
       {"chip2", "ok", "noBet", "stand"},
       {"Lucky Lady"},
       {}},
      {"LuckyLadyBlackjack", "before any hand", {}, {"Lucky Lady"}, {"Lucky Lady"}},
      {"MisStud",
       "after an ante alone",
       {"settings", "changeVariant", "Flush Variant", "confirm", "close", "chip3", "ok", "noBet",
        "noBet", "noBet", "fold"},
       {"All Or Nothing", "3 Card Bonus", "6 Card Bonus"},
       {}},
      {"MisStud",
       "before any hand",
       {"settings", "changeVariant", "Flush Variant", "confirm", "close"},
       {"All Or Nothing", "3 Card Bonus", "6 Card Bonus"},
       {"All Or Nothing", "3 Card Bonus", "6 Card Bonus"}},
  };
  for (const auto& c : cases) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      app.SetBankroll(5000);
      app.Settle();
      for (const std::string& tap : c.firstHand) {
        app.Tap(tap);
        app.Settle();
      }
      // Mixed suits and no ace or ten showing: no insurance, no dealer's look, no flush.
      app.Cards(Ids("Js 9h Jc 7d 6c 2s Qd"));
      app.Tap("rebet");
      std::set<std::string> lit;
      for (int step = 0; step < 300; ++step) {
        app.Wait(0.1);
        for (const LitPayRow& row : LitPayRowsSeen()) {
          if (c.sideBets.contains(row.section)) lit.insert(row.section);
        }
        for (const char* decision : {"stand", "fold"}) {
          if (app.CanTap(decision)) app.Tap(decision);
        }
      }
      EXPECT_EQ(lit, c.lit) << c.table << ", " << c.path;
    });
  }
}

// A lit row that takes the list to its section's fixed place shows that section whole there, and
// the sections next to it that the place is meant to show with it.
TEST(PayRows, ASectionsFixedPlaceShowsItsRowsWhole) {
  using four_card_test::Alternately;
  const char* const WEAK_DEALER = "Qs Jh 8d 6c 2s 4h";
  struct Step {
    std::vector<std::string> taps;  // each after the one before settles
    const char* words;              // shown as the row lights; none: the first row lit
    std::vector<std::string> sections;
  };
  const struct {
    const char* table;
    int variant;
    std::vector<std::string> setup;
    std::vector<int> cards;
    std::vector<Step> steps;
  } cases[] = {
      // A straight wins Queen Up, with the Queen Up rows at the top; the Super Bonus rows stand
      // under them.
      {"CrazyFourPoker",
       0,
       {},
       Alternately(Ids("5s 6d 7h 8c Kd"), Ids("Ks Kh Kc 2d 3d")),
       {{{"chip3", "ok", "enterBet", "chip2", "ok", "noBet"}, "Queen Up Win +", {"Queen Up"}},
        {{"play1"}, "Super Bonus Win +", {"Super Bonus"}}}},
      {"FourCardPoker",
       0,
       {},
       Alternately(Ids("7s 7d 7c 2h 9s"), Ids(WEAK_DEALER)),
       {{{"chip2", "ok", "noBet", "noBet", "raise1"}, "Bonus Win +", {"Ace Up", "Ante Bonus"}}}},
      {"FourCardPoker",
       1,
       {},
       Alternately(Ids("Ks Qd 8h 6c 3s"), Ids(WEAK_DEALER)),
       {{{"chip2", "ok", "noBet", "enterBet", "chip1", "ok", "noBet"}, "No Prime Win", {"Prime"}}}},
      {"FourCardPoker",
       1,
       {},
       Alternately(Ids("7s 7d 7c 2h 9s"), Ids("Ks Kd Kc Kh 2s 4h")),
       {{{"chip2", "ok", "noBet", "noBet", "noBet", "raise1"},
         "Bad Beat Bonus +",
         {"Prime", "Bad Beat, on a loss", "Copy Bonus, on a win"}}}},
      {"FourCardPoker",
       1,
       {},
       Alternately(Ids("7s 7d 7c 2h 9s"), Ids(WEAK_DEALER)),
       {{{"chip2", "ok", "noBet", "noBet", "noBet", "raise1"},
         "Copy bonus Win +",
         {"Prime", "Bad Beat, on a loss", "Copy Bonus, on a win"}}}},
      // Four of one suit in seven win All Or Nothing, whose rows stand between Flush Rush's foot
      // and the three-card bonus.
      {"MisStud",
       0,
       {"settings", "optionJackpot", "close", "settings", "changeVariant", "Flush Variant",
        "confirm", "close"},
       Ids("Ah 3h 4c 5h 6c 9c Qc"),
       {{{"chip3", "ok", "enterBet", "chip2", "ok", "noBet", "noBet"},
         nullptr,
         {"All Or Nothing", "3 Card Bonus"}}}},
      // A pair of tens wins Pair Plus: the Bonus and Pair Plus tables stand whole one above the
      // other.
      {"ThreeCardRummy",
       0,
       {},
       Ids("Ts Tc Kd  4c Kh Qh"),
       {{{"chip3", "ok", "enterBet", "chip2", "ok", "noBet", "noBet"},
         nullptr,
         {"Bonus", "Pair Plus"}}}},
  };
  for (const auto& c : cases) {
    const lab::TempFolder data;
    PrepareStore(data,
                 [&](Store& store) { store.SetInt(PlayerPrefKey::GameVariantOption, c.variant); });
    RunApp({.table = c.table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.SetBankroll(5000);
      app.Settle();
      for (const std::string& tap : c.setup) {
        app.Tap(tap);
        app.Settle();
      }
      app.Cards(c.cards);
      for (const Step& step : c.steps) {
        app.Settle();
        for (size_t i = 0; i + 1 < step.taps.size(); ++i) {
          app.Tap(step.taps[i]);
          app.Settle();
        }
        app.Tap(step.taps.back());
        const auto lit = [&] { return step.words ? app.Shows(step.words) : LitPayRows() > 0; };
        for (int frame = 0; frame < 400 && !lit(); ++frame) app.Wait(0.05);
        ASSERT_TRUE(lit()) << c.table << " " << c.variant;
        app.Wait(1);
        const std::vector<std::string> seen = PayRowsInView();
        for (const std::string& section : step.sections) {
          for (const Node& group :
               BaseGameScene::Instance->Find("payoutPanel").Find("content").Children()) {
            if (!group.IsActive() || group.Get("title").AsString() != section) continue;
            const std::vector<Node> rows = group.Children();  // after the heading
            for (size_t i = 1; i < rows.size(); ++i) {
              const std::string row = section + "/" + rows[i].Get("text").AsString();
              EXPECT_TRUE(std::ranges::count(seen, row))
                  << c.table << " " << c.variant << ", " << (step.words ? step.words : "") << ": "
                  << row;
            }
          }
        }
      }
    });
  }
}

}  // namespace
}  // namespace quenby
