#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "app/widgets/card_view.h"
#include "app/widgets/speed_panel_controller.h"
#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "engine/core/store.h"
#include "engine/ui/controls.h"
#include "engine/ui/scenes.h"
#include "games/three_card/three_card_rummy/three_card_rummy_views.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

// 30 points against the dealer's 4.
const CardIds BEATEN = Ids("Ts Jc Kd  4c Kh Qh");
// A pair of tens, which wins the Pair Plus, and 10 points against the dealer's 4.
const CardIds BEATEN_BY_A_PAIR = Ids("Ts Tc Kd  4c Kh Qh");

void AtTable(Decimal bankroll, const std::function<void(lab::Driver&)>& body) {
  RunApp({.table = "ThreeCardRummy"}, [&](lab::Driver& app) {
    app.SetBankroll(bankroll);
    body(app);
  });
}

TEST(ThreeCardRummyClient, TestsEveryChipAndTheDealAgainstAllThatIsLaid) {
  AtTable(40, [](lab::Driver& app) {
    app.Play({"chip3", "ok", "enterBet", "chip2"});  // 25 and 10
    app.Play({"chip2"});
    const Decimal refilled = app.Bankroll();
    EXPECT_GT(refilled, 40) << "a chip beyond the bankroll was laid";
    app.Play({"dialogOk"});
    app.Cards(BEATEN);
    app.Play({"ok", "noBet", "noBet"});
    EXPECT_EQ(app.Bankroll(), refilled - 35 - 2);  // and the jackpot bet
  });
}

TEST(ThreeCardRummyClient, GoesBackToBettingWhenAnAutoRebetFails) {
  AtTable(55, [](lab::Driver& app) {
    Store::GetInstance().SetInt(SharedOptions::AutoRebet().key, true);
    app.Cards(BEATEN);
    app.Play({"chip3", "ok", "noBet", "noBet", "noBet"});
    app.Settle();
    app.Play({"raise"});
    EXPECT_EQ(StatController::ThreeCardRummy().Get(Stats::CHIP_LOSE, 0), -52);
    // The banner counts the loss and the table the round, each once.
    EXPECT_EQ(StatController::ThreeCardRummy().Get(Stats::ROUND, 0), 1);
    EXPECT_EQ(StatController::ThreeCardRummy().Get(Stats::LOSE, 0), 1);
    // Nothing covers the rebet now: the refill is offered, and the table waits for bets.
    if (app.CanTap("dialogOk")) app.Play({"dialogOk"});
    app.Settle();
    EXPECT_FALSE(BaseGameScene::Instance->IsGamePlaying());
    EXPECT_TRUE(app.CanTap("chip0") || app.CanTap("lastBet"));
  });
}

// The Bonus floats its winnings alone: the points fade out as they float. The win panel then shows
// them with the stake, and the points come back.
TEST(ThreeCardRummyClient, TheBonusFloatsItsWinningsAlone) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(Ids("As 2s 5h  4c Kh Qh"));  // 5 points pay the Bonus 2 to 1
    app.Play({"chip3", "ok", "noBet", "enterBet", "chip2", "ok"});
    app.Tap("noBet");
    bool floated = false;
    bool pointsBeside = false;
    const auto shows = [&](const char* text) { return std::ranges::count(app.Texts(), text) > 0; };
    const Node points = Scenes::Root().Find("userPoints");
    const std::vector<std::string> seen = TextsSeenUntil(app, [&] {
      floated |= shows("20");
      pointsBeside |= shows("20") && points.IsShown() && points.Alpha() == 1;
      return app.CanTap("raise");
    });
    EXPECT_TRUE(floated);
    EXPECT_FALSE(pointsBeside);
    EXPECT_THAT(seen, testing::Contains("Bonus bet: 1 to 6 points"));
    EXPECT_TRUE(shows("5 points"));
  });
}

// The Bonus's stacks are laid 0.15 s apart, the last waiting its moment too, and its winnings
// float a second after that.
TEST(ThreeCardRummyClient, TheBonusFloatsASecondAfterItsStacksAreLaid) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(Ids("As 2s 5h  4c Kh Qh"));  // 5 points pay the Bonus 2 to 1: two stacks of 10
    app.Play({"chip3", "ok", "noBet", "enterBet", "chip2", "ok"});
    app.Tap("noBet");
    const double start = Clock::Time();
    const std::vector<double> laid =
        ChipsAppearing(app, [&] { return std::ranges::count(app.Texts(), std::string("20")) > 0; });
    ASSERT_EQ(laid.size(), 2U);
    EXPECT_NEAR(laid[1] - laid[0], 0.15, 0.02);
    EXPECT_NEAR(Clock::Time() - start - laid[1], 0.15 + 1, 0.07);
  });
}

// Each hand's points stand on a label of their own, apart from the name of the player's hand,
// fade in and fade out over half a second.
TEST(ThreeCardRummyClient, ShowsThePointsApartFromTheHandsName) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(BEATEN_BY_A_PAIR);
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "noBet"});
    app.Tap("noBet");
    const auto label = [](const char* name) {
      const Node node = Scenes::Root().Find(name);
      return node.IsShown() ? node.Get("text").AsString() : std::string();
    };
    bool named = false;
    SecondsUntil(app, [&] {
      named |= label("userHand").starts_with("Pair of");
      return app.CanTap("raise");
    });
    EXPECT_TRUE(named);
    EXPECT_EQ(label("userHand"), "") << "the name goes once the Pair Plus is settled";
    EXPECT_EQ(label("userPoints"), "10 points");
    app.Tap("raise");
    SecondsUntil(app, [&] { return label("dealerPoints") == "4 points"; });
    EXPECT_EQ(label("dealerHand"), "");
    EXPECT_NEAR(SecondsUntil(app, [] { return Scenes::Root().Find("dealerPoints").Alpha() == 1; }),
                0.5, 0.03);
  });
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(BEATEN);
    app.Play({"chip3", "ok", "noBet", "noBet", "noBet"});
    SecondsUntil(app, [&] { return app.CanTap("fold"); });
    app.Tap("fold");
    EXPECT_NEAR(SecondsUntil(app, [] { return !Scenes::Root().Find("userPoints").IsShown(); }), 0.5,
                0.03);
  });
}

// Every outcome of the Bonus has its words, also those that the table never pays.
TEST(ThreeCardRummyClient, NamesEachBonusOutcome) {
  using enum ThreeCardRummyBonusBetWinType;
  const std::pair<ThreeCardRummyBonusBetWinType, const char*> CAPTIONS[] = {
      {SuitedA23, "Bonus bet: Suited A23"},
      {Point0, "Bonus bet: 0 point"},
      {Point16, "Bonus bet: 1 to 6 points"},
      {Point7_10, "Bonus bet: 7 to 10 points"},
      {Point11_12, "Bonus bet: 11 to 12 points"},
      {Point13_30, "Bonus bet: 13 to 30 points\t"},
      {Lose, "Bonus bet: "}};
  for (const auto& [winType, caption] : CAPTIONS) EXPECT_EQ(GetBonusWinText(winType), caption);
}

// The row the Pair Plus lit at the deal stays lit while the player decides, and the lost Bonus
// lights none and leaves it be. A high card has no Pair Plus row, and lights none.
TEST(ThreeCardRummyClient, KeepsTheDealsPayRowLitUntilTheRoundEnds) {
  // A pair, or a high card, for the Pair Plus; 30 points lose the Bonus.
  for (const auto& [cards, lit] : {std::pair{"Ts Tc Kd  4c Kh Qh", 1}, {"Ts Jc Kd  4c Kh Qh", 0}}) {
    AtTable(1000, [cards, lit](lab::Driver& app) {
      app.Cards(Ids(cards));
      app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "enterBet", "chip2", "ok"});
      app.Tap("noBet");
      app.Settle();
      ASSERT_TRUE(app.CanTap("raise"));
      EXPECT_EQ(LitPayRows(), lit) << cards;
      app.Play({"fold"});
      app.Settle();
      ASSERT_TRUE(app.CanTap("lastBet"));
      EXPECT_EQ(LitPayRows(), 0);
    });
  }
}

// A won Pair Plus leaves the pay list where the side bets' tables are read; the raise's pay takes
// it back to the top.
TEST(ThreeCardRummyClient, ALitRowLeavesThePayListWhereItsTableIsRead) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(BEATEN_BY_A_PAIR);
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok"});
    app.Tap("noBet");
    app.Settle();
    app.Tap("noBet");
    app.Settle();
    ASSERT_TRUE(app.CanTap("raise"));
    const ScrollView list(BaseGameScene::Instance->Find("payList"));
    EXPECT_NEAR(list.Fraction(), 1 - 0.7020886, 1e-3);
    app.Tap("raise");
    for (int step = 0; step < 200 && list.Fraction() > 1e-3; ++step) app.Wait(0.05);
    EXPECT_NEAR(list.Fraction(), 0, 1e-3);
  });
}

// A lost Six Card lights its row half a second after its words, once they have been read.
TEST(ThreeCardRummyClient, ALostSixCardLightsItsRowAfterItsWords) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(BEATEN);  // a pair of kings among the six
    app.Play({"chip3", "ok", "noBet", "noBet", "enterBet", "chip2", "deal"});
    app.Settle();
    app.Tap("fold");
    for (double waited = 0; waited < 20 && !app.Shows("No Six Card Bonus"); waited += 0.05) {
      app.Wait(0.05);
    }
    ASSERT_TRUE(app.Shows("No Six Card Bonus"));
    EXPECT_EQ(LitPayRows(), 0);
    app.Wait(0.4);
    EXPECT_EQ(LitPayRows(), 0);
    app.Wait(0.15);
    EXPECT_EQ(LitPayRows(), 1);
  });
}

// A lost side bet's words fade in over three quarters of a second. The Bonus's fade out as slowly
// with its chips; the Pair Plus's and the Six Card's go at once as the table moves on.
TEST(ThreeCardRummyClient, ALostSideBetsWordsFadeInSlowly) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(BEATEN);  // a high card, 30 points, and a pair of kings among the six
    app.Play(
        {"chip3", "ok", "enterBet", "chip2", "ok", "enterBet", "chip2", "ok", "enterBet", "chip2"});
    app.Tap("deal");
    const Node caption = Scenes::Root().Find("loseCaption");
    const struct {
      const char* words;
      double fadeOut;
    } LOSSES[] = {{"No Pair Plus", 0}, {"No Bonus Win", 0.75}, {"No Six Card Bonus", 0}};
    for (const auto& loss : LOSSES) {
      SCOPED_TRACE(loss.words);
      if (std::string(loss.words) == "No Six Card Bonus") {
        SecondsUntil(app, [&] { return app.CanTap("fold"); });
        app.Tap("fold");
      }
      SecondsUntil(app, [&] { return app.Shows(loss.words); });
      EXPECT_NEAR(SecondsUntil(app, [&] { return caption.Alpha() == 1; }), 0.75, 0.03);
      EXPECT_NEAR(FadeOutTime(app, "loseCaption", loss.words), loss.fadeOut, 0.03);
    }
  });
}

// Whether any card on the table is dimmed or framed. A back is shaded while it is dealt.
bool AnyCardMarked() {
  return std::ranges::any_of(CardsOnScreen(), [](const CardView* card) {
    const Node node = card->GetNode();
    return (card->IsFaceShown() && node.Find("cardFace").GetColor() != Color::White()) ||
           node.Find("userFrame").IsActive() || node.Find("enemyFrame").IsActive();
  });
}

// The Pair Plus is told by the hand's name and its pay row; the cards keep their look.
TEST(ThreeCardRummyClient, ThePairPlusLeavesTheCardsAsTheyLie) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(BEATEN_BY_A_PAIR);
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "noBet"});
    app.Tap("noBet");
    bool marked = false;
    const std::vector<std::string> seen = TextsSeenUntil(app, [&] {
      marked |= AnyCardMarked();
      return app.CanTap("raise");
    });
    EXPECT_THAT(seen, testing::Contains("Pair Plus Win"));
    EXPECT_FALSE(marked);
  });
}

// A dealer who does not qualify says so, and the banner follows 0.95 s after the words begin,
// while they are still being typed.
TEST(ThreeCardRummyClient, TheBannerFollowsTheDealersWordsWithoutWaitingForTheTyping) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(Ids("Ts Jc Kd  9c Kh 7d"));  // 30 points against the dealer's 26
    app.Play({"chip3", "ok", "noBet", "noBet"});
    app.Tap("noBet");
    app.Settle();
    app.Tap("raise");
    const Node scene = BaseGameScene::Instance->GetNode();
    const auto shown = [&](const char* name) { return scene.Find(name).IsShown(); };
    for (int step = 0; step < 2000 && !shown("qualifiedText"); ++step) app.Wait(0.01);
    ASSERT_TRUE(shown("qualifiedText"));
    const double typing = Clock::Time();
    for (int step = 0; step < 300 && !shown("resultPanel/winBanner"); ++step) app.Wait(0.01);
    const double typed = Clock::Time() - typing;
    EXPECT_NEAR(typed, 0.95, 0.05);
  });
}

// The words are typed at their own pace, twice the label's usual, at any speed of the table.
TEST(ThreeCardRummyClient, TypesTheDealersWordsAtTheirOwnPaceAtAnySpeed) {
  for (const int level : {0, SpeedPanelController::NORMAL_LEVEL, SpeedPanelController::TOP_LEVEL}) {
    SCOPED_TRACE(level);
    RunAtSpeedLevel("ThreeCardRummy", GameType::THREE_CARD_RUMMY, level, [](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids("Ts Jc Kd  9c Kh 7d"));  // 30 points against the dealer's 26
      app.Play({"chip3", "ok", "noBet", "noBet"});
      app.Tap("noBet");
      app.Settle();
      app.Tap("raise");
      const Node label = BaseGameScene::Instance->GetNode().Find("qualifiedText");
      for (int step = 0; step < 2000 && !label.IsShown(); ++step) app.Wait(0.01);
      ASSERT_TRUE(label.IsShown());
      const double typing = Clock::Time();
      for (int step = 0; step < 300 && !app.Shows("Dealer not qualified"); ++step) app.Wait(0.01);
      EXPECT_NEAR(Clock::Time() - typing, 0.5, 0.05);
    });
  }
}

bool MarkerOnTheAnte() {
  const Node trail = Scenes::Root().Find("trail");
  const Vec2 marker = trail.WorldPosition();
  const Vec2 ante = Scenes::Root().Find("anteSpot").WorldPosition();
  return trail.IsShown() && std::abs(marker.x - ante.x) < 1 && std::abs(marker.y - ante.y) < 1;
}

// Once the cards are gone the marker goes back to the ante, and the chips are offered a moment
// after it, with the next round.
TEST(ThreeCardRummyClient, TheMarkerIsBackOnTheAnteBeforeTheBettingOpens) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(BEATEN);
    app.Play({"chip3", "ok", "noBet", "noBet", "noBet"});
    app.Settle();
    app.Tap("fold");
    double waited = 0;
    for (; waited < 20 && !MarkerOnTheAnte(); waited += 0.02) app.Wait(0.02);
    ASSERT_TRUE(MarkerOnTheAnte());
    EXPECT_FALSE(app.CanTap("chip0"));
    app.Wait(0.15);
    EXPECT_FALSE(app.CanTap("chip0"));
    app.Wait(0.1);
    EXPECT_TRUE(app.CanTap("chip0"));
  });
}

std::string JackpotShown() {
  return BaseGameScene::Instance->Find<Text>("jackpotValue").GetText();
}

// Rebet shows the jackpot bet taken at the tap, on the balance and on the jackpot, a second
// before the deal; the wallet pays it with the hand, whose record counts it.
TEST(ThreeCardRummyClient, RebetShowsTheJackpotBetAtItsTapAndTheHandPaysIt) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(BEATEN);
    ASSERT_EQ(JackpotShown(), "5002");
    app.Tap("rebet");  // 44 on each of the four bets
    app.Wait(0.5);
    EXPECT_FALSE(BaseGameScene::Instance->IsGamePlaying());
    EXPECT_EQ(JackpotShown(), "5004");
    EXPECT_EQ(PanelMoney("userMoneyPanel"), "822");
    EXPECT_EQ(app.Bankroll(), 1000);
    app.Wait(0.6);
    ASSERT_TRUE(BaseGameScene::Instance->IsGamePlaying());
    EXPECT_EQ(JackpotShown(), "5004");
    EXPECT_EQ(PanelMoney("userMoneyPanel"), "822");
    EXPECT_EQ(app.Bankroll(), 822);
    app.Settle();
    app.Play({"fold"});
    EXPECT_EQ(StatController::ThreeCardRummy().Get(Stats::CHIP_LOSE, 0), -178);
  });
}

// A rebet that is not dealt with the jackpot bet gives back its look: refused at its deal by a
// bankroll lowered meanwhile, or with the jackpot switched off before the deal.
TEST(ThreeCardRummyClient, ARebetDealtWithoutTheJackpotBetGivesItsLookBack) {
  const struct {
    const char* name;
    std::function<void(lab::Driver&)> meanwhile;
    bool deals;
    const char* balance;
    Decimal bankroll;
  } cases[] = {
      {"refused", [](lab::Driver& app) { app.SetBankroll(100); }, false, "100", 100},
      {"switched off",
       [](lab::Driver& app) {
         app.Tap("settings");
         app.Wait(0.2);
         app.Tap("optionJackpot");
         app.Tap("close");
       },
       true, "824", 824},
  };
  for (const auto& c : cases) {
    AtTable(1000, [&](lab::Driver& app) {
      app.Cards(BEATEN);
      app.Tap("rebet");
      app.Wait(0.2);
      c.meanwhile(app);
      app.Wait(0.1);
      EXPECT_EQ(JackpotShown(), "5002") << c.name << ": before the deal";
      app.Wait(1.1);
      EXPECT_EQ(BaseGameScene::Instance->IsGamePlaying(), c.deals) << c.name;
      EXPECT_EQ(JackpotShown(), "5002") << c.name;
      EXPECT_EQ(PanelMoney("userMoneyPanel"), c.balance) << c.name;
      EXPECT_EQ(app.Bankroll(), c.bankroll) << c.name;
    });
  }
}

// The jackpot bet shown ahead of the deal is not in the store: an app closed in that second has
// paid nothing, and the jackpot has gained nothing.
TEST(ThreeCardRummyClient, AnAppClosedBeforeTheRebetsDealKeepsTheJackpotBet) {
  const lab::TempFolder data;
  RunApp({.table = "ThreeCardRummy", .dataFolder = data.Path()}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Settle();
    app.Tap("rebet");
    app.Wait(0.5);
    ASSERT_EQ(JackpotShown(), "5004");
  });
  RunApp({.table = "ThreeCardRummy", .dataFolder = data.Path()}, [](lab::Driver& app) {
    EXPECT_EQ(app.Bankroll(), 1000);
    EXPECT_EQ(JackpotShown(), "5002");
  });
}

}  // namespace
}  // namespace quenby
