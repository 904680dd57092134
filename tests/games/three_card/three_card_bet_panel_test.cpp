#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/card_text.h"
#include "engine/ui/controls.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

struct PanelCase {
  const char* table;
  const char* cards;
  std::vector<std::string> deal;
  // Tapped as each is offered, until betting opens again.
  std::vector<std::string> decisions;
};

// What the bet panel shows from the deal until betting opens again.
std::vector<int> PanelThroughHand(lab::Driver& app, const PanelCase& hand) {
  app.SetBankroll(1000);
  app.Cards(Ids(hand.cards));
  for (const std::string& name : hand.deal) app.Play({name});
  std::vector<int> shown;
  SecondsUntil(app, [&] {
    shown.push_back(
        std::stoi(BaseGameScene::Instance->Find<Text>("currentBetPanel/moneyText").GetText()));
    for (const std::string& name : hand.decisions) {
      if (app.CanTap(name)) app.Tap(name);
    }
    return app.CanTap("lastBet") || app.CanTap("rebet");
  });
  return shown;
}

// Once the main bets are laid the bet panel keeps their total while their chips are collected and
// paid, and empties only as the table returns to betting. A lost bonus at Boston 5 counts until the
// second wager is laid.
TEST(ThreeCardTables, TheBetPanelKeepsTheMainBetsUntilTheHandEnds) {
  const PanelCase hands[] = {
      {"ThreeCardPoker", "4s 5c 6d  Qs 7h 3c", {"chip3", "ok", "noBet", "noBet"}, {"play"}},
      {"ThreeCardPoker", "Qs 7h 3c  4s 5c 6d", {"chip3", "ok", "noBet", "noBet"}, {"play"}},
      {"ThreeCardRummy",
       "Ts Jc Kd  4c Kh Qh",
       {"chip3", "ok", "noBet", "noBet", "noBet"},
       {"raise"}},
      {"BonusSix", "5s 5c 9d  2h Jd Kc", {"chip2", "deal", "noBet"}, {"bet", "stand", "surrender"}},
      {"Boston5", "Kc Qd 8s 5h 3c  7s 7h 2d  7c 9d", {"chip2", "ok", "noBet"}, {"raise"}},
      {"Boston5", "Kc Kd Ks 5h 3c  7s 8h 2d  4c 9d", {"chip2", "ok", "enterBet"}, {"raise"}},
      {"ThreeCardHoldem", "As Ad 2c 5d  7h Js Kc", {"chip2", "ok", "noBet"}, {"bet"}},
      {"ThreeCardHoldem", "2c 5d As Ad  7h Js Kc", {"chip2", "ok", "noBet"}, {"bet"}},
  };
  for (const PanelCase& hand : hands) {
    RunApp({.table = hand.table}, [&hand](lab::Driver& app) {
      const std::vector<int> shown = PanelThroughHand(app, hand);
      ASSERT_FALSE(shown.empty()) << hand.table;
      std::string seen;
      for (size_t i = 0; i < shown.size(); ++i) {
        if (i == 0 || shown[i] != shown[i - 1]) seen += std::to_string(shown[i]) + " ";
      }
      // It grows while the bets are laid, and falls only as betting opens again.
      size_t falls = 1;
      while (falls < shown.size() && shown[falls] >= shown[falls - 1]) ++falls;
      EXPECT_LT(shown.size() - falls, 30U) << hand.table << " " << hand.cards << ": " << seen;
      for (size_t i = falls; i < shown.size(); ++i) {
        ASSERT_LE(shown[i], shown[i - 1]) << hand.table << " " << hand.cards << ": " << seen;
      }
    });
  }
}

// The bet panel starts to empty as the cards are swept, a fifth of a second before Last Bet is
// offered.
TEST(ThreeCardTables, TheBetPanelEmptiesAsTheCardsAreSwept) {
  const PanelCase hands[] = {
      {"Boston5", "Kc Qd 8s 5h 3c  7s 7h 2d  7c 9d", {"chip2", "ok", "noBet"}, {"raise"}},
      {"ThreeCardPoker", "4s 5c 6d  Qs 7h 3c", {"chip3", "ok", "noBet", "noBet"}, {"play"}},
      {"ThreeCardRummy",
       "Ts Jc Kd  4c Kh Qh",
       {"chip3", "ok", "noBet", "noBet", "noBet"},
       {"raise"}},
  };
  for (const PanelCase& hand : hands) {
    RunApp({.table = hand.table}, [&hand](lab::Driver& app) {
      const std::vector<int> shown = PanelThroughHand(app, hand);
      ASSERT_FALSE(shown.empty());
      const int peak = *std::ranges::max_element(shown);
      const auto lastAtPeak = std::ranges::find(shown.rbegin(), shown.rend(), peak);
      const auto falling = std::distance(shown.rbegin(), lastAtPeak);
      // Sampled every hundredth of a second; the count shows its first step a few hundredths in.
      EXPECT_GE(falling, 10) << hand.table;
      EXPECT_LE(falling, 22) << hand.table;
    });
  }
}

// A won side bet of the deal reaches the balance first; its stake leaves the bet panel as its win
// panel goes, a while later.
TEST(ThreeCardTables, AWonSideBetLeavesTheBetPanelAfterTheBalanceTakesIt) {
  const struct {
    const char* table;
    const char* cards;
    std::vector<std::string> deal;
    double later;
  } cases[] = {
      {"ThreeCardPoker",
       "9s 9c 2d  Qs 7h 3c",
       {"chip3", "ok", "enterBet", "chip3", "ok", "noBet"},
       1},
      {"ThreeCardRummy",
       "Ts Tc Kd  4c Kh Qh",
       {"chip3", "ok", "enterBet", "chip3", "ok", "noBet", "noBet"},
       1},
      {"ThreeCardRummy",
       "As 2c 3d  4c Kh Qh",
       {"chip3", "ok", "noBet", "enterBet", "chip3", "ok", "noBet"},
       0.5},
  };
  for (const auto& hand : cases) {
    RunApp({.table = hand.table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids(hand.cards));
      for (size_t i = 0; i + 1 < hand.deal.size(); ++i) app.Play({hand.deal[i]});
      app.Tap(hand.deal.back());
      app.Wait(1);  // once the panels have counted the deal
      const int balance = PanelAmount("userMoneyPanel");
      const int bet = PanelAmount("currentBetPanel");
      ASSERT_LT(SecondsUntil(app, [&] { return PanelAmount("userMoneyPanel") > balance; }), 25);
      const double dropped =
          SecondsUntil(app, [&] { return PanelAmount("currentBetPanel") < bet; });
      EXPECT_NEAR(dropped, hand.later, 0.05) << hand.table << " " << hand.cards;
    });
  }
}

// The marker stays on the spot that betting left it on while the cards are dealt, until the hand
// moves it on.
TEST(ThreeCardTables, TheMarkerStaysOnTheLastBetThroughTheDeal) {
  const struct {
    const char* table;
    std::vector<std::string> deal;
    const char* spot;
  } cases[] = {
      {"ThreeCardPoker", {"chip3", "ok", "noBet", "noBet"}, "sixCardSpot"},
      {"ThreeCardRummy", {"chip3", "ok", "noBet", "noBet", "noBet"}, "sixCardSpot"},
      {"BonusSix", {"chip2", "deal", "noBet"}, "insuranceSpot"},
      {"Boston5", {"chip2", "ok", "noBet"}, "bonusSpot"},
  };
  for (const auto& [table, deal, spot] : cases) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      for (size_t i = 0; i + 1 < deal.size(); ++i) app.Play({deal[i]});
      app.Tap(deal.back());
      for (int step = 0; step < 5; ++step) {
        app.Wait(0.2);
        EXPECT_TRUE(TrailCircles(spot)) << table << " " << step;
      }
    });
  }
}

}  // namespace
}  // namespace quenby
