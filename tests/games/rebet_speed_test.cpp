#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/store/player_pref_key.h"
#include "app/wallet/user_controller.h"
#include "cards/blackjack/blackjack_variant.h"
#include "engine/core/clock.h"
#include "support/app_test.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

// Where Rebet brings the speed control with its chips, it is in reach from the tap through the
// pause before the deal; elsewhere it waits for the hand to be dealt.
TEST(RebetSpeed, ComesWithTheChipsWhereTheTableBringsItThereElseWithTheDeal) {
  const struct {
    const char* table;
    bool onTap;
    double pause;
  } cases[] = {
      {"StudPoker", true, 0.5},        {"ThreeCardRummy", true, 1},
      {"ThreeCardPoker", true, 0.05},  {"ThreeCardHoldem", true, 0},
      {"BonusSix", true, 0},           {"BlackJack", true, 0},
      {"ThreeCardBlackjack", true, 0}, {"CaribbeanBlackjack", true, 0},
      {"LuckyLadyBlackjack", true, 0}, {"Spanish21", true, 0},
      {"CasinoWar", true, 0},          {"PokerWar", true, 0},
      {"LetItRide", true, 0},          {"MisStud", true, 0},
      {"HighCardFlush", true, 0},      {"NineCardFortuneFlush", true, 0},
      {"CrazyFourPoker", false, 0.5},  {"FourCardPoker", false, 0.5},
  };
  for (const auto& c : cases) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      UserController::GetInstance().SetDidPlayOtherGame();
      app.Settle();
      ASSERT_FALSE(app.CanTap("speedPanel")) << c.table;
      app.Tap("rebet");
      EXPECT_EQ(app.CanTap("speedPanel"), c.onTap) << c.table << ": at the tap";
      if (c.pause > 0.1) {
        app.Wait(c.pause - 0.1);
        EXPECT_EQ(app.CanTap("speedPanel"), c.onTap) << c.table << ": before the deal";
      }
      app.Wait(0.3);
      EXPECT_TRUE(app.CanTap("speedPanel")) << c.table << ": dealt";
    });
  }
}

// The speed control along a path through the betting: after each step, whether it is in reach.
struct SpeedBeat {
  const char* step;
  std::function<void(lab::Driver&)> act;
  bool shows;
};

std::function<void(lab::Driver&)> Taps(std::initializer_list<std::string> names) {
  return [names = std::vector<std::string>(names)](lab::Driver& app) {
    for (const std::string& name : names) app.Tap(name);
  };
}
std::function<void(lab::Driver&)> Waits(double seconds) {
  return [seconds](lab::Driver& app) { app.Wait(seconds); };
}

// A rebet that the bankroll, lowered in its pause, no longer covers at its deal takes back the
// speed control it brought as betting opens again.
std::vector<SpeedBeat> RefusedRebet() {
  return {{"rebet", Taps({"rebet"}), true},
          {"refused at the deal",
           [](lab::Driver& app) {
             app.SetBankroll(10);
             app.Wait(1.5);
           },
           false},
          {"betting again", [](lab::Driver& app) { app.Settle(); }, false}};
}

// A side bet entered and then cancelled keeps the speed out of reach for the fixed pause before
// its turn hands on, with chips laid or none.
std::vector<SpeedBeat> CancelledSideBet(bool withChip) {
  return {{"ante confirmed", Taps({"lastBet", "ok"}), true},
          {"first side bet asked", Waits(0.3), true},
          {"entered", withChip ? Taps({"enterBet", "chip1"}) : Taps({"enterBet"}), false},
          {"cancelled", Taps({withChip ? "cancelbet" : "noBet"}), false},
          {"in its pause", Waits(0.15), false},
          {"handed on", Waits(0.1), true}};
}

// Caribbean 21's insurance, asked under the dealer's ace, takes the speed control's place for its
// chips and gives it back when it is done.
std::vector<SpeedBeat> Caribbean21Insurance() {
  return {
      {"dealt under an ace",
       [](lab::Driver& app) {
         app.Cards({0, 16, 36, 24, 6});
         app.Play({"chip2", "chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet"});
       },
       true},
      {"insurance entered", Taps({"c21insurance"}), false},
      {"its chips", Taps({"chip1"}), false},
      {"done", Taps({"betdone"}), true}};
}

TEST(SpeedControl, ComesAndGoesAtTheStepsOfEachPath) {
  const struct {
    const char* table;
    const char* path;
    std::vector<SpeedBeat> beats;
    // The stored variant the table opens at, where it matters.
    int variant = -1;
  } cases[] = {
      {"ThreeCardRummy", "refused rebet", RefusedRebet()},
      {"StudPoker", "refused rebet", RefusedRebet()},
      {"ThreeCardPoker", "refused rebet", RefusedRebet()},
      {"Morvane", "refused rebet", RefusedRebet()},
      {"UltimateTexasHoldem", "refused rebet", RefusedRebet()},
      {"Spanish21", "cancelled side bet", CancelledSideBet(true)},
      {"Spanish21", "side bet entered and cancelled bare", CancelledSideBet(false)},
      {"Spanish21", "Caribbean 21 insurance", Caribbean21Insurance(),
       static_cast<int>(BlackjackVariant::Caribbean21)},
  };
  for (const auto& c : cases) {
    const lab::TempFolder data;
    PrepareStore(data, [&](Store& store) {
      if (c.variant >= 0) store.SetInt(PlayerPrefKey::GameVariantOption, c.variant);
    });
    RunApp({.table = c.table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      UserController::GetInstance().SetDidPlayOtherGame();
      app.Settle();
      ASSERT_FALSE(app.CanTap("speedPanel")) << c.table << ": betting opened";
      for (const SpeedBeat& beat : c.beats) {
        beat.act(app);
        EXPECT_EQ(app.CanTap("speedPanel"), beat.shows)
            << c.table << ", " << c.path << ": " << beat.step;
      }
    });
  }
}

// Where Rebet has no pause before the deal, the tap that lays the chips starts the hand before
// another frame is drawn; where it pauses, the hand waits for it.
TEST(RebetDeal, StartsTheHandInTheTapWhereNothingWaits) {
  const struct {
    const char* table;
    bool dealsInTap;
  } cases[] = {
      {"ThreeCardHoldem", true},
      {"BonusSix", true},
      {"CrissCrossPoker", true},
      {"LetItRide", true},
      {"MisStud", true},
      {"CasinoWar", true},
      {"PokerWar", true},
      {"BlackJack", true},
      {"ThreeCardBlackjack", true},
      {"Spanish21", true},
      {"CaribbeanBlackjack", true},
      {"LuckyLadyBlackjack", true},
      {"HighCardFlush", true},
      {"NineCardFortuneFlush", true},
      {"ThreeCardPoker", false},
      {"StudPoker", false},
      {"CrazyFourPoker", false},
      {"FourCardPoker", false},
      {"Morvane", false},
      {"UltimateTexasHoldem", false},
  };
  for (const auto& c : cases) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      UserController::GetInstance().SetDidPlayOtherGame();
      app.Settle();
      ASSERT_FALSE(BaseGameScene::Instance->IsGamePlaying()) << c.table;
      app.Tap("rebet");
      EXPECT_EQ(BaseGameScene::Instance->IsGamePlaying(), c.dealsInTap)
          << c.table << ": at the tap";
      app.Wait(1.5);
      EXPECT_TRUE(BaseGameScene::Instance->IsGamePlaying()) << c.table << ": dealt";
    });
  }
}

// The tap that closes the betting (Deal, OK on the last bet, or the last side bet's answer) starts
// the hand before another frame is drawn where nothing waits before the deal; where the table
// pauses first, the hand waits for it.
TEST(DealTap, StartsTheHandInTheTapWhereNothingWaits) {
  const struct {
    const char* table;
    bool dealsInTap;
    // The answer, counted from the ante's, that lays a chip on its side bet and taps Deal.
    int yesAt = -1;
  } cases[] = {
      {"ThreeCardHoldem", true},
      {"BonusSix", true},
      {"Boston5", true},
      {"ThreeCardRummy", true},
      {"ThreeCardPoker", true},
      {"CrissCrossPoker", true},
      {"FourCardPoker", true},
      {"LetItRide", true},
      {"StudPoker", true},
      {"MisStud", true},
      {"CasinoWar", true},
      {"PokerWar", true},
      {"RedDog", true},
      {"HiLo", true},
      {"ThreeCardBlackjack", true},
      {"LuckyLadyBlackjack", true},
      {"HighCardFlush", true},
      {"NineCardFortuneFlush", true},
      {"PaiGowPoker", true},
      {"Morvane", true},
      {"BlackJack", true, 5},
      {"BlackJack", false},
      {"Spanish21", false},
      {"CaribbeanBlackjack", false},
      {"CrazyFourPoker", false},
  };
  for (const auto& c : cases) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      UserController::GetInstance().SetDidPlayOtherGame();
      app.Settle();
      // A table that asks for a colour before the bets is given red.
      if (app.CanTap("red")) app.Play({"red"});
      app.Tap("lastBet");
      app.Settle();
      // Every further question is answered no but the one a row says yes to, so the last answer is
      // the one that deals.
      const auto playing = [] { return BaseGameScene::Instance->IsGamePlaying(); };
      const auto asked = [&] {
        return app.CanTap("deal") || app.CanTap("ok") || app.CanTap("noBet");
      };
      bool inTap = false;
      for (int answers = 0; answers < 12 && !playing(); ++answers) {
        ASSERT_TRUE(asked()) << c.table << ": nothing to answer";
        if (answers == c.yesAt) app.Play({"enterBet", "chip1"});
        app.Tap(app.CanTap("deal") ? "deal" : app.CanTap("ok") ? "ok" : "noBet");
        inTap = playing();
        for (int frames = 0; frames < 100 && !playing() && !asked(); ++frames) app.Wait(0.05);
      }
      EXPECT_EQ(inTap, c.dealsInTap) << c.table;
      EXPECT_TRUE(BaseGameScene::Instance->IsGamePlaying()) << c.table << ": dealt";
    });
  }
}

// A side bet entered and then skipped beside its Last Bet hands on as its No Bet would: the last
// one's skip deals in its tap where nothing waits, and after its pause, without a further frame,
// where the table pauses first.
TEST(DealTap, ASkipBesideLastBetDealsAsSoonAsNothingWaits) {
  const struct {
    const char* table;
    // Seconds at normal speed from the last skip to the deal.
    double wait;
  } cases[] = {
      {"ThreeCardPoker", 0},     {"FourCardPoker", 0},
      {"HighCardFlush", 0},      {"UltimateTexasHoldem", 0.1 + 0.25},
      {"Spanish21", 0.2 + 0.15},
  };
  for (const auto& c : cases) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      UserController::GetInstance().SetDidPlayOtherGame();
      app.Settle();
      app.Play({"lastBet"});
      const auto playing = [] { return BaseGameScene::Instance->IsGamePlaying(); };
      app.Tap(app.CanTap("deal") ? "deal" : "ok");
      double skipped = -1;
      for (int answers = 0; answers < 12 && !playing(); ++answers) {
        for (int frames = 0; frames < 100 && !app.CanTap("enterBet"); ++frames) app.Wait(0.05);
        ASSERT_TRUE(app.CanTap("enterBet")) << c.table << ": nothing to enter";
        app.Play({"enterBet"});
        app.Tap("noBet");
        skipped = Clock::Time();
        while (!playing() && !app.CanTap("enterBet") && Clock::Time() - skipped < 5) app.Step();
      }
      ASSERT_TRUE(playing()) << c.table;
      const double wait = c.wait * BaseGameScene::Instance->GetGameSpeed();
      EXPECT_NEAR(Clock::Time() - skipped, wait, 0.01) << c.table;
    });
  }
}

// A change of variant that takes back the side bet being asked, and leaves none to ask, deals the
// ante in its tap.
TEST(DealTap, AVariantLeavingNothingToAskDealsInItsTap) {
  const lab::TempFolder data;
  // Opened at No Flop Pineapple, whose one side bet is switched off.
  PrepareStore(data, [](Store& store) { store.SetInt(PlayerPrefKey::GameVariantOption, 2); });
  RunApp({.table = "FourCardPoker", .dataFolder = data.Path()}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Play({"settings", "Pocket Pair bet", "changeVariant", "Standard rule", "confirm", "close"});
    app.Play({"chip2", "ok", "enterBet", "chip1"});
    app.Play({"settings", "changeVariant", "No Flop Pineapple"});
    app.Tap("confirm");
    EXPECT_TRUE(BaseGameScene::Instance->IsGamePlaying());
  });
}

}  // namespace
}  // namespace quenby
