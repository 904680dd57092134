#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/store/player_pref_key.h"
#include "app/widgets/speed_panel_controller.h"
#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "engine/ui/controls.h"
#include "four_card_deals.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

void AtTable(const std::function<void(lab::Driver&)>& body,
             const std::function<void(Store&)>& stored = {}) {
  const lab::TempFolder data;
  if (stored) PrepareStore(data, stored);
  RunApp({.table = "CrazyFourPoker", .dataFolder = data.Path()}, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    body(app);
  });
}

// Deals the two hands on an ante of 25 with no side bet, and plays 1x.
void PlayOnce(lab::Driver& app, const char* player, const char* dealer) {
  app.Cards(four_card_test::Alternately(Ids(player), Ids(dealer)));
  app.Play({"chip3", "ok", "noBet", "noBet"});
  app.Settle();
  app.Tap("play1");
}

bool ComesToShow(lab::Driver& app, const std::string& text) {
  for (int step = 0; step < 300 && !app.Shows(text); ++step) app.Wait(0.1);
  return app.Shows(text);
}

int PanelShows(const char* panel) {
  return std::stoi(
      BaseGameScene::Instance->Find<Text>(std::string(panel) + "/moneyText").GetText());
}

// The opening marks the ante as it lays out the chips, well before betting opens.
TEST(CrazyFourSceneController, MarksTheAnteWithTheChipBarAsItOpens) {
  const lab::TempFolder data;
  RunApp({.dataFolder = data.Path()}, [](lab::Driver& app) {
    app.Open("CrazyFourPoker");
    app.Wait(0.15);
    EXPECT_FALSE(TrailCircles("anteSpot"));
    app.Wait(0.3);
    EXPECT_TRUE(TrailCircles("anteSpot"));
    EXPECT_FALSE(app.CanTap("lastBet"));
  });
}

// From the ante the trail goes on at once to the side bet it asks for; from the Queen Up it stays
// until the Six Card is asked, a quarter of a second later.
TEST(CrazyFourSceneController, TheTrailLeavesTheQueenUpWithTheNextQuestion) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip3"});
    app.Tap("ok");
    app.Wait(0.05);
    EXPECT_TRUE(TrailCircles("queenUpSpot"));
    app.Settle();
    app.Tap("noBet");
    app.Wait(0.15);
    EXPECT_TRUE(TrailCircles("queenUpSpot"));
    EXPECT_FALSE(app.CanTap("enterBet"));
    app.Wait(0.15);
    EXPECT_TRUE(TrailCircles("sixCardSpot"));
    EXPECT_TRUE(app.CanTap("enterBet"));
  });
}

// The ante and the Play stay on the bet panel while the Super Bonus is told; a lost Super Bonus
// leaves it as its words come, and they follow half a second later.
TEST(CrazyFourSceneController, TheBetPanelKeepsTheAnteAndPlayUntilTheSuperBonusIsTold) {
  AtTable([](lab::Driver& app) {
    PlayOnce(app, "Qs Jh 8d 6c 2s", "Ks Kh 9d 7c 3s");
    ASSERT_TRUE(ComesToShow(app, "You lose"));
    app.Wait(2);
    EXPECT_EQ(PanelShows("currentBetPanel"), 75);
    ASSERT_TRUE(ComesToShow(app, "Super Bonus lost"));
    int least = 75;
    for (double waited = 0; waited < 0.3; waited += 0.05) {
      least = std::min(least, PanelShows("currentBetPanel"));
      app.Wait(0.05);
    }
    EXPECT_GE(least, 50);
    app.Wait(1);
    EXPECT_EQ(PanelShows("currentBetPanel"), 0);
  });
}

// A won Queen Up leaves the bet panel as its chips set off; the balance takes them three seconds
// later.
TEST(CrazyFourSceneController, AWonQueenUpLeavesTheBetPanelBeforeTheBalanceTakesIt) {
  AtTable([](lab::Driver& app) {
    app.Cards(four_card_test::Alternately(Ids("Qs Qd 9c 7h 4s"), Ids("Ks Jh 8d 6c 2s")));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok"});
    app.Tap("noBet");
    ASSERT_TRUE(ComesToShow(app, "Queen Up Win +"));
    const int bet = PanelShows("currentBetPanel"), balance = PanelShows("userMoneyPanel");
    const double betFalls = SecondsUntil(app, [&] { return PanelShows("currentBetPanel") < bet; });
    const double balanceRises =
        SecondsUntil(app, [&] { return PanelShows("userMoneyPanel") > balance; });
    EXPECT_NEAR(balanceRises, 3, 0.3) << betFalls;
  });
}

// The best four that a Queen Up is lost on is framed in the dealer's frame until the Play is
// offered, then in the player's; a won Queen Up's hand has the player's frame from the first.
TEST(CrazyFourSceneController, ALostQueenUpsHandIsFramedAsTheDealersUntilThePlay) {
  struct Case {
    const char* player;
    const char* outOfBestFour;
    bool wins;
  };
  for (const Case& c : {Case{"Js 9d 7h 5c 2s", "2s", false}, Case{"Qs Qd 9c 7h 4s", "4s", true}}) {
    SCOPED_TRACE(c.player);
    AtTable([&](lab::Driver& app) {
      const CardIds player = Ids(c.player);
      app.Cards(four_card_test::Alternately(player, Ids("Ks Jh 8d 6c 3s")));
      app.Play({"chip3", "ok", "enterBet", "chip2", "ok"});
      app.Tap("noBet");
      ASSERT_TRUE(ComesToShow(app, c.wins ? "Queen Up Win +" : "Queen Up lost"));
      const int out = Ids(c.outOfBestFour)[0];
      for (const int id : player) {
        SCOPED_TRACE(id);
        EXPECT_EQ(CardFramed(id, "userFrame"), id != out && c.wins);
        EXPECT_EQ(CardFramed(id, "enemyFrame"), id != out && !c.wins);
      }
      app.Settle();
      ASSERT_TRUE(app.CanTap("play1"));
      for (const int id : player) EXPECT_EQ(CardFramed(id, "userFrame"), id != out);
    });
  }
}

// A lit Queen Up row takes the pay list to its top, and a lit Super Bonus row to its own place.
TEST(CrazyFourSceneController, ALitSideBetRowLeavesThePayListAtItsPlace) {
  AtTable([](lab::Driver& app) {
    app.Cards(four_card_test::Alternately(Ids("5s 6d 7h 8c Kd"), Ids("Ks Kh Kc 2d 3d")));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok"});
    const ScrollView list(BaseGameScene::Instance->Find("payList"));
    list.SetFraction(1);
    app.Tap("noBet");
    ASSERT_TRUE(ComesToShow(app, "Queen Up Win +"));
    EXPECT_NEAR(list.Fraction(), 0, 1e-3);
    app.Settle();
    app.Tap("play1");
    ASSERT_TRUE(ComesToShow(app, "Super Bonus Win +"));
    EXPECT_NEAR(list.Fraction(), 1 - 0.358, 1e-3);
  });
}

// The Super Bonus is laid with the ante, so an ante is tested at twice its amount.
TEST(CrazyFourSceneController, TestsTheAnteWithItsSuperBonus) {
  AtTable([](lab::Driver& app) {
    app.SetBankroll(200 + 1);
    app.Play({"chip4"});  // an ante of 100, its Super Bonus, and the jackpot bet of 2
    EXPECT_TRUE(app.CanTap("dialogOk"));
    app.Play({"dialogOk"});
    EXPECT_FALSE(app.CanTap("ok"));
    app.SetBankroll(200 + 2);
    app.Play({"chip4"});
    EXPECT_TRUE(app.CanTap("ok"));
  });
}

// A straight's Super Bonus is paid while the ante and the Play go to the dealer.
TEST(CrazyFourSceneController, PaysTheSuperBonusBesideALostHand) {
  AtTable([](lab::Driver& app) {
    PlayOnce(app, "5s 6d 7h 8c Kd", "Ks Kh Kc 2d 3d");
    EXPECT_TRUE(ComesToShow(app, "Super Bonus Win +50"));
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 25 - 25 + 25);  // the jackpot bet is 2
  });
}

// A flush's Super Bonus on an ante of 25 pays 37.5, and its words say so, with the ante.
TEST(CrazyFourSceneController, NamesTheHalfChipOfASuperBonus) {
  AtTable([](lab::Driver& app) {
    PlayOnce(app, "As 3s 6s Ts 2c", "4c 5c 7d 8h Qh");
    EXPECT_TRUE(ComesToShow(app, "Super Bonus Win +62.5"));
  });
}

// A flush's Super Bonus, at one and a half times the ante, stands as two stacks of the ante beside
// the Super Bonus's own.
TEST(CrazyFourSceneController, LaysAFlushsSuperBonusAsTwoStacksOfTheAnte) {
  AtTable([](lab::Driver& app) {
    PlayOnce(app, "As 3s 6s Ts 2c", "4c 5c 7d 8h Qh");
    ASSERT_TRUE(ComesToShow(app, "Super Bonus Win +"));
    app.Wait(3);
    EXPECT_EQ(StacksWithin("chipLayer").size(), 1U + 2)
        << testing::PrintToString(StacksWithin("chipLayer"));
  });
}

// The dealer's hand is named first; only then is the Play told that the dealer does not qualify.
TEST(CrazyFourSceneController, NamesTheDealersHandBeforeItDoesNotQualify) {
  AtTable([](lab::Driver& app) {
    PlayOnce(app, "As Ad 9c 7h 4s", "Qs Jh 8d 6c 2s");
    ASSERT_TRUE(ComesToShow(app, "Dealer not qualified"));
    EXPECT_TRUE(app.Shows("High card"));
  });
}

// The words are typed in, at their own pace whatever the table's speed.
TEST(CrazyFourSceneController, TypesDealerNotQualifiedAtItsOwnPaceAtAnySpeed) {
  for (const int level : {0, SpeedPanelController::TOP_LEVEL}) {
    SCOPED_TRACE(level);
    RunAtSpeedLevel("CrazyFourPoker", GameType::CRAZY_FOUR, level, [](lab::Driver& app) {
      app.SetBankroll(1000);
      PlayOnce(app, "As Ad 9c 7h 4s", "Qs Jh 8d 6c 2s");
      const auto typing = [&] {
        return std::ranges::any_of(app.Texts(), [](const std::string& text) {
          return !text.empty() && std::string("Dealer not qualified").starts_with(text);
        });
      };
      for (int step = 0; step < 3000 && !typing(); ++step) app.Wait(0.01);
      ASSERT_TRUE(typing());
      EXPECT_FALSE(app.Shows("Dealer not qualified"));
      const double from = Clock::Time();
      for (int step = 0; step < 300 && !app.Shows("Dealer not qualified"); ++step) app.Wait(0.01);
      EXPECT_NEAR(Clock::Time() - from, 0.5, 0.05);
    });
  }
}

// Two hands of one kind stand a while for their kickers before the result; hands of two kinds do
// not.
TEST(CrazyFourSceneController, WaitsForTheKickersOfTwoHandsOfOneKind) {
  AtTable([](lab::Driver& app) {
    const auto secondsToResult = [&] {
      double seconds = 0;
      for (; seconds < 30 && !app.Shows("You win"); seconds += 0.1) app.Wait(0.1);
      app.Settle();
      return seconds;
    };
    PlayOnce(app, "As Ad 9c 7h 4s", "Qs Qh 8d 6c 2s");
    const double ofOneKind = secondsToResult();
    app.Cards(four_card_test::Alternately(Ids("As Ad 9c 7h 4s"), Ids("Ks Jh 8d 6c 2s")));
    app.Play({"rebet"});
    app.Settle();
    app.Tap("play1");
    const double ofTwoKinds = secondsToResult();
    EXPECT_NEAR(ofOneKind - ofTwoKinds, 2.35, 0.25);
  });
}

// With the dealer's cards kept down after a fold, a Six Card Bonus still in play turns none of
// them: its card is the player's.
TEST(CrazyFourSceneController, AFoldKeepsTheDealersCardsDownWhenTheOptionSaysSo) {
  const auto hideAfterFold = [](Store& store) {
    store.SetInt(std::string(PlayerPrefKey::ShowCardAfterFoldOption) + "Crazy Four", 0);
  };
  AtTable(
      [](lab::Driver& app) {
        app.Cards(
            four_card_test::Alternately(Ids("As 9d 7h 5c 3s"), Ids("Qs Qh 8d 6c 2s"), Ids("Jd")));
        app.Play({"chip3", "ok", "noBet", "enterBet", "chip1", "deal"});
        app.Settle();
        app.Tap("fold");
        bool named = false;
        for (int step = 0; step < 300 && !app.CanTap("rebet"); ++step) {
          named = named || app.Shows("One Pair");
          app.Wait(0.1);
        }
        EXPECT_TRUE(app.CanTap("rebet"));
        EXPECT_FALSE(named);
      },
      hideAfterFold);
}

// With no side bet on, the ante's OK deals at once; the last side bet's answer deals a quarter of
// a second later.
TEST(CrazyFourSceneController, DealsAtOnceFromTheAnteAndAMomentAfterASideBet) {
  for (const bool queenUp : {false, true}) {
    const auto options = [&](Store& store) {
      store.SetInt(PlayerPrefKey::CrazyFourPokerQueenUpOption, queenUp ? 1 : 0);
      store.SetInt(std::string("Crazy Four") + PlayerPrefKey::SixCardOption, 0);
    };
    AtTable(
        [&](lab::Driver& app) {
          const auto playing = [] { return BaseGameScene::Instance->IsGamePlaying(); };
          app.Play({"chip3"});
          if (queenUp) app.Play({"ok"});
          app.Tap(queenUp ? "noBet" : "deal");
          app.Wait(0.05);
          EXPECT_EQ(playing(), !queenUp) << queenUp;
          app.Wait(0.25);
          EXPECT_TRUE(playing()) << queenUp;
        },
        options);
  }
}

// Rebet's chips are on the bet panel at once; the balance keeps its figure until they are dealt,
// half a second later. Refused at the deal, the balance is that of the bets asked for again.
TEST(CrazyFourSceneController, RebetLeavesTheBalanceAsItsBetsAreDealt) {
  AtTable([](lab::Driver& app) {
    app.Settle();
    app.Tap("rebet");  // 44 on the ante, the Super Bonus, the Queen Up and the Six Card
    app.Wait(0.4);
    EXPECT_GT(PanelShows("currentBetPanel"), 100);
    EXPECT_EQ(PanelShows("userMoneyPanel"), 1000);
    EXPECT_FALSE(BaseGameScene::Instance->IsGamePlaying());
    app.Wait(0.2);
    EXPECT_TRUE(BaseGameScene::Instance->IsGamePlaying());
    app.Wait(1);
    EXPECT_LT(PanelShows("userMoneyPanel"), 1000 - 176 + 1);
  });
  AtTable([](lab::Driver& app) {
    app.Settle();
    app.Tap("rebet");
    app.Wait(0.2);
    app.SetBankroll(100);
    app.Wait(0.5);
    if (app.CanTap("dialogOk")) app.Tap("dialogOk");
    app.Settle();
    EXPECT_FALSE(BaseGameScene::Instance->IsGamePlaying());
    EXPECT_EQ(PanelShows("userMoneyPanel"), 100 - BaseGameScene::Instance->GetLaidBet());
  });
}

// A won Six Card Bonus reaches the balance as its chips come home; its stake stays on the bet
// panel until the win panel has gone, 2.35 s later.
TEST(CrazyFourSceneController, AWonSixCardBonusLeavesTheBetPanelLast) {
  AtTable([](lab::Driver& app) {
    app.Cards(four_card_test::Alternately(Ids("Ks Kc Kd 2h 5s"), Ids("Qs Jh 8d 6c 3s"), Ids("Kh")));
    app.Play({"chip3", "ok", "noBet", "enterBet", "chip2", "deal"});
    app.Tap("play1");
    ASSERT_TRUE(ComesToShow(app, "Six Card Bonus Win +"));
    const int bet = PanelShows("currentBetPanel"), balance = PanelShows("userMoneyPanel");
    ASSERT_EQ(bet, 10);
    const double balanceRises =
        SecondsUntil(app, [&] { return PanelShows("userMoneyPanel") > balance; });
    const double betFalls = SecondsUntil(app, [&] { return PanelShows("currentBetPanel") < bet; });
    EXPECT_NEAR(betFalls, 2.35, 0.1) << balanceRises;
  });
}

// The ante and the Play come home with their banner, but reach the balance only as the table is
// cleared; the Super Bonus reaches it as it is told.
TEST(CrazyFourSceneController, TheMainBetsReachTheBalanceAsTheTableClears) {
  AtTable([](lab::Driver& app) {
    // A pair of kings against a queen high: the dealer does not qualify, the ante and the Super
    // Bonus push and the Play wins.
    PlayOnce(app, "Ks Kh 9d 7c 3s", "Qs Jh 8d 6c 2s");
    // 75 laid, and 2 for the jackpot.
    ASSERT_TRUE(ComesToShow(app, "You win"));
    EXPECT_EQ(PanelShows("userMoneyPanel"), 923);
    ASSERT_TRUE(ComesToShow(app, "Super Bonus push"));
    app.Wait(1);
    EXPECT_EQ(PanelShows("userMoneyPanel"), 923 + 25);
    app.Settle();
    EXPECT_EQ(PanelShows("userMoneyPanel"), 923 + 100);
  });
}

}  // namespace
}  // namespace quenby
