#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/widgets/card_view.h"
#include "engine/ui/controls.h"
#include "engine/ui/scenes.h"
#include "lab/screen.h"
#include "services/analytics/anal_manager.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/chips/chip_mover.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

// Clubs three start cards, diamonds and hearts two, spades none; then the eighth heart wins, at 3
// to 1.
const std::vector<int> HEARTS_WIN{5,  6,  7,  9,  10, 11, 13, 15, 4, 19,
                                  17, 23, 14, 27, 31, 8,  35, 39, 43};

void AtTable(Decimal bankroll, const std::function<void(lab::Driver&)>& body) {
  RunApp({.table = "HorseRace"}, [&](lab::Driver& app) {
    app.SetBankroll(bankroll);
    app.Settle();
    body(app);
  });
}

// Deals, skips the icons and opens the choose-horse panel.
void OpenPanel(lab::Driver& app) {
  app.Cards(HEARTS_WIN);
  app.Play({"deal", "skip", "startBet"});
}

bool Shows(const lab::Driver& app, const std::string& text) {
  const auto texts = app.Texts();
  return std::ranges::find(texts, text) != texts.end();
}

// The first race's time runs from the moment the horses are placed, a tenth of a second into the
// opening and 0.75 s before Deal is offered.
TEST(HorseRaceClient, TimesTheFirstRaceFromWhenTheHorsesArePlaced) {
  const lab::TempFolder data;
  RunApp({.table = "BlackJack", .dataFolder = data.Path()}, [&](lab::Driver& app) {
    app.Open("HorseRace");
    SecondsUntil(app, [&] { return app.CanTap("deal"); });
    // 1.97 s after the horses were placed, 2.07 s after the opening began.
    app.Wait(1.97 - 0.75);
    AnalManager::GetInstance().LogRoundEnd();
    QFile file(QString::fromStdString(data.Path() + "/analytics.jsonl"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<std::string> times;
    while (!file.atEnd()) {
      const QJsonObject line = QJsonDocument::fromJson(file.readLine()).object();
      if (line["parameter"] == "RoundTime")
        times.push_back((line["event"].toString() + " " + line["value"].toString()).toStdString());
    }
    EXPECT_THAT(times, testing::ElementsAre("HorseRace 1"));
  });
}

// The horses wait on the deck in a pile, the clubs on top, and come out spades first.
TEST(HorseRaceClient, TheHorsesComeOutOfAPileWithTheClubsOnTop) {
  RunApp({.table = "HorseRace"}, [](lab::Driver& app) {
    const auto horses = [] {
      std::vector<const CardView*> aces;
      for (const CardView* card : CardsOnScreen()) {
        if (card->ID() < 4) aces.push_back(card);
      }
      return aces;
    };
    app.WaitFor([&] { return horses().size() == 4; });
    // From the bottom of the pile up.
    std::vector<int> pile;
    for (const Node& child : horses().front()->GetNode().Parent().Children()) {
      for (const CardView* horse : horses()) {
        if (horse->GetNode() == child) pile.push_back(horse->ID());
      }
    }
    EXPECT_THAT(pile, testing::ElementsAre(0, 3, 2, 1));
  });
}

// The panel is as tall as the tab on show: the slider stands under the rates and OK under the
// slider, with no empty band between, at every shape of screen.
TEST(HorseRaceClient, TheOneHorseTabLeavesNoBandAboveTheSlider) {
  for (const auto& [width, height] : {std::pair(1024, 768), {1280, 720}, {1680, 720}}) {
    RunApp({.table = "HorseRace", .width = width, .height = height}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Settle();
      OpenPanel(app);
      app.Settle();
      std::map<std::string, lab::Control> shown;
      for (const lab::Control& control : app.Controls()) shown.emplace(control.name, control);
      const lab::Control& pick = shown.at("pickSpades");
      const lab::Control& slider = shown.at("slider");
      const lab::Control& ok = shown.at("okBet");
      // Between the horse and the track: its rate and the amount, about a horse high in all.
      EXPECT_LT(slider.y - (pick.y + pick.height), 1.3 * pick.height) << width << "x" << height;
      EXPECT_LT(ok.y - (slider.y + slider.height), slider.height) << width << "x" << height;
    });
  }
}

TEST(HorseRaceClient, SeveralHorsesNeverTogetherPassTheBankroll) {
  AtTable(1000, [](lab::Driver& app) {
    OpenPanel(app);
    app.Tap("multiTab");
    app.Slide("slider", 0.3);
    EXPECT_TRUE(Shows(app, "300"));
    // Each other horse may now take 700 at most.
    app.Slide("slider#2", 1);
    EXPECT_TRUE(Shows(app, "700"));
    app.Slide("slider#3", 1);
    app.Slide("slider#4", 1);
    app.Tap("okBet");
    app.Wait(1);
    EXPECT_EQ(app.Bankroll(), 0);
    app.Settle();
    // Clubs lose 700; spades lose 300.
    EXPECT_EQ(app.Bankroll(), 0);
    EXPECT_TRUE(app.CanTap("deal"));
  });
}

// The panel opens with the start-bet control beside it, which then changes nothing: the bet is
// still taken at OK.
TEST(HorseRaceClient, OpensThePanelWithTheStartBetControlBesideIt) {
  AtTable(1000, [](lab::Driver& app) {
    OpenPanel(app);
    app.Settle();
    EXPECT_TRUE(app.CanTap("startBet"));
    app.Tap("startBet");
    app.Settle();
    EXPECT_FALSE(app.CanTap("startBet"));
    app.Tap("pickHearts");
    app.Tap("okBet");
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 2500);
  });
}

// The table looks for the start-bet tap as the skip control is offered and every tenth of a second
// after that, and opens the panel at the look that finds it.
TEST(HorseRaceClient, OpensThePanelAtTheNextLookAfterStartBet) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(HEARTS_WIN);
    app.Tap("deal");
    ASSERT_LT(SecondsUntil(app, [&] { return app.CanTap("skip"); }), 30);
    app.Tap("skip");
    const double offered = SecondsUntil(app, [&] { return app.CanTap("startBet"); });
    ASSERT_LT(offered, 0.2);
    // Tapped between the second look and the third.
    app.Wait(0.22 - offered);
    app.Tap("startBet");
    // The panel is within reach two frames after it opens.
    const double opens = SecondsUntil(app, [&] { return app.CanTap("okBet"); }) - 2.0 / 60;
    EXPECT_GT(opens, 0.02);
    EXPECT_LT(opens, 0.1);
  });
}

// Each start card's icon rises off the card before it flies to its suit's rate.
TEST(HorseRaceClient, AStartCardsIconRisesOffItsCard) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(HEARTS_WIN);
    app.Tap("deal");
    const Node icon = Scenes::Root().Find("payoutIcon0");
    app.WaitFor([&icon] { return icon.IsShown(); });
    const double start = icon.WorldPosition().y;
    app.Wait(0.5);
    EXPECT_NEAR(icon.WorldPosition().y, start - 50, 1);
  });
}

// Each suit's rate starts at nothing and, as the sign of its first start card lands, reads its
// final count and rate at once; the later signs of the same suit leave it as it is.
TEST(HorseRaceClient, ASuitsRateReadsItsFinalCountFromItsFirstSign) {
  AtTable(1000, [](lab::Driver& app) {
    const auto rates = [] {
      std::vector<std::string> texts;
      for (int suit = 0; suit < 4; ++suit) {
        texts.push_back(
            Scenes::Root().Find("payoutText" + std::to_string(suit)).Get("text").AsString());
      }
      return texts;
    };
    app.Cards(HEARTS_WIN);
    app.Tap("deal");
    app.WaitFor([] { return Scenes::Root().Find("payoutText0").IsShown(); });
    const std::string none = "Suit appear : 0\nPayout: 1:1";
    EXPECT_THAT(rates(), testing::Each(none));
    // A sign rises for 0.76 s, flies for 0.5 s and fades for 0.3 s: the first is a club's, and
    // clubs have three start cards.
    const double first = SecondsUntil(app, [&] { return rates()[1] != none; });
    EXPECT_NEAR(first, 1.56, 3.0 / 60);
    EXPECT_THAT(rates(), testing::ElementsAre(none, "Suit appear : 3\nPayout: 5:1", none, none));
    // Then a diamond's, the first of two.
    app.Wait(1.56);
    EXPECT_EQ(rates()[2], "Suit appear : 2\nPayout: 3:1");
    app.Wait(5 * 1.56);
    EXPECT_THAT(rates(), testing::ElementsAre(none, "Suit appear : 3\nPayout: 5:1",
                                              "Suit appear : 2\nPayout: 3:1",
                                              "Suit appear : 2\nPayout: 3:1"));
  });
}

// OK with nothing on any horse asks for a bet and takes nothing; the panel stays open. After a
// round on the several-horses tab, the next opens on one horse, spades, with half the bankroll.
TEST(HorseRaceClient, AsksForABetAndOpensTheNextRoundOnOneHorse) {
  AtTable(1000, [](lab::Driver& app) {
    OpenPanel(app);
    app.Tap("multiTab");
    app.Tap("okBet");
    app.Wait(0.1);
    EXPECT_TRUE(Shows(app, "Please place your bet!"));
    EXPECT_TRUE(app.CanTap("dialogOk"));
    // It goes by itself after five seconds.
    app.Wait(5.5);
    EXPECT_FALSE(Shows(app, "Please place your bet!"));
    EXPECT_TRUE(app.CanTap("okBet"));
    EXPECT_EQ(app.Bankroll(), 1000);
    app.Slide("slider#4", 0.2);
    app.Tap("okBet");
    app.Settle();
    // 200 on hearts, paid 3 to 1.
    EXPECT_EQ(app.Bankroll(), 1600);
    OpenPanel(app);
    app.Settle();
    EXPECT_TRUE(app.CanTap("pickSpades"));
    EXPECT_TRUE(Shows(app, "800"));
    app.Tap("okBet");
    app.Wait(1);
    EXPECT_EQ(app.Bankroll(), 800);
    // Spades lose.
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 800);
  });
}

// The speed is first offered during the first race, and from then on at every step of a round.
TEST(HorseRaceClient, OffersTheSpeedFromTheFirstRaceOn) {
  AtTable(1000, [](lab::Driver& app) {
    EXPECT_FALSE(app.CanTap("speedPanel"));
    OpenPanel(app);
    EXPECT_FALSE(app.CanTap("speedPanel"));
    app.Play({"okBet"});
    app.Settle();
    EXPECT_TRUE(app.CanTap("speedPanel"));
    OpenPanel(app);
    EXPECT_TRUE(app.CanTap("speedPanel"));
  });
}

// Minus and plus move by a 39th of the most on the one-horse tab and a tenth of each slider's most
// on the other, not cut to tens; the several-horses amounts are written out in full.
TEST(HorseRaceClient, StepsByTheExactShareOfTheMost) {
  AtTable(1234567, [](lab::Driver& app) {
    OpenPanel(app);
    app.Tap("multiTab");
    app.Slide("slider", 0.3);
    EXPECT_TRUE(Shows(app, "370370"));
    // 864197 left for clubs, a tenth of it a step.
    app.Tap("plus#2");
    EXPECT_TRUE(Shows(app, "86419"));
    app.Tap("singleTab");
    app.Tap("plus");
    EXPECT_TRUE(Shows(app, "648.9K"));
    app.Tap("okBet");
    app.Wait(1);
    // Half of the bankroll, 617283, and a 39th of it, 31655.56.
    EXPECT_EQ(app.Bankroll(), 1234567 - 648938);
  });
}

// The panel stays live while it fades: what it shows then is neither taken nor paid.
TEST(HorseRaceClient, PaysTheBetTakenAtOkWhateverTheSliderShowsAfter) {
  AtTable(1000, [](lab::Driver& app) {
    OpenPanel(app);
    app.Tap("pickHearts");
    Node amount;
    for (const lab::Control& control : app.Controls()) {
      if (control.name == "slider") amount = control.node;
    }
    app.Tap("okBet");
    Slider(amount).SetValue(1);
    amount.Call("moved");
    app.Tap("pickSpades");
    app.Settle();
    // Half the bankroll on hearts, paid 3 to 1.
    EXPECT_EQ(app.Bankroll(), 2500);
  });
}

// The range is the bankroll of this round, however much larger the last one was.
TEST(HorseRaceClient, TakesTheRangeOfEachRoundFromItsBankroll) {
  AtTable(1000, [](lab::Driver& app) {
    OpenPanel(app);
    app.Play({"okBet"});
    app.Settle();
    app.SetBankroll(15);
    app.Settle();
    OpenPanel(app);
    app.Tap("pickHearts");
    app.Slide("slider", 1);
    app.Tap("okBet");
    app.Wait(1);
    EXPECT_EQ(app.Bankroll(), 0);
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 60);
  });
}

// Chips that arrive while the first race's start cards are still being dealt find the odds of
// that race already known.
TEST(HorseRaceClient, ChipsArrivingDuringTheFirstDealWidenThePanel) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(HEARTS_WIN);
    app.Tap("deal");
    app.Wait(0.2);
    app.SetBankroll(600);
    app.Settle();
    app.Play({"skip", "startBet", "pickHearts", "okBet"});
    app.Settle();
    // Half of the new bankroll on hearts, paid 3 to 1.
    EXPECT_EQ(app.Bankroll(), 1500);
  });
}

TEST(HorseRaceClient, APauseStandsTheRaceStillUntilResumed) {
  AtTable(1000, [](lab::Driver& app) {
    OpenPanel(app);
    app.Tap("pickHearts");
    app.Tap("okBet");
    app.WaitFor([&app] { return app.CanTap("pause"); });
    app.Tap("pause");
    app.Wait(120);
    EXPECT_TRUE(app.CanTap("resume"));
    EXPECT_FALSE(app.CanTap("deal"));
    EXPECT_EQ(app.Bankroll(), 500);
    // The rest of the app runs on meanwhile.
    app.Tap("rules");
    app.Settle();
    EXPECT_TRUE(app.CanTap("close"));
    app.Play({"close", "resume"});
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 2500);
    EXPECT_TRUE(app.CanTap("deal"));
  });
}

// A race card slides out face down and turns over as it lands on its step.
TEST(HorseRaceClient, ARaceCardTurnsOverAsItLands) {
  AtTable(1000, [](lab::Driver& app) {
    const int firstRaceCard = HEARTS_WIN[7];
    const auto card = [&]() -> const CardView* {
      for (const CardView* shown : CardsOnScreen()) {
        if (shown->ID() == firstRaceCard) return shown;
      }
      return nullptr;
    };
    OpenPanel(app);
    app.Tap("okBet");
    app.WaitFor([&] { return card() != nullptr; });
    app.Wait(0.15);
    ASSERT_NE(card(), nullptr);
    EXPECT_TRUE(card()->IsCardBack() && !card()->IsTurning()) << "on its way";
    app.Wait(0.35);
    ASSERT_NE(card(), nullptr);
    EXPECT_TRUE(card()->IsTurning() || card()->IsFaceShown()) << "landed";
  });
}

// Every card of the race turns over in 0.3 s at the table's pace: a start card as it lands, at the
// middle speed and at the slowest.
TEST(HorseRaceClient, TurnsItsCardsInAShortTimeAtTheTablesPace) {
  for (const int level : {2, 0}) {
    RunAtSpeedLevel("HorseRace", GameType::HORSE_RACE, level, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Settle();
      const double speed = BaseGameScene::Instance->GetGameSpeed();
      const auto firstStartCard = [] {
        for (const CardView* shown : CardsOnScreen()) {
          if (shown->ID() == HEARTS_WIN[0]) return shown;
        }
        return static_cast<const CardView*>(nullptr);
      };
      app.Cards(HEARTS_WIN);
      app.Tap("deal");
      app.WaitFor([&] { return firstStartCard() && firstStartCard()->IsTurning(); });
      const double turning = SecondsUntil(app, [&] { return !firstStartCard()->IsTurning(); });
      EXPECT_NEAR(turning, 0.3 * speed, 1.5 / 60) << "speed " << speed;
    });
  }
}

// A start card and a beaten horse dim in 0.3 s at any speed, and the horses take their normal look
// back at once as the table clears, before they set off home.
TEST(HorseRaceClient, ItsCardsDimInTheSameShortTimeAtAnySpeed) {
  RunAtSpeedLevel("HorseRace", GameType::HORSE_RACE, 0, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Settle();
    const auto shown = [](int id) {
      for (const CardView* card : CardsOnScreen()) {
        if (card->ID() == id) return card;
      }
      return static_cast<const CardView*>(nullptr);
    };
    const auto grey = [&shown](int id) {
      const CardView* card = shown(id);
      return card ? card->Find("cardFace").GetColor().r : 1.0;
    };
    app.Cards(HEARTS_WIN);
    app.Tap("deal");
    app.WaitFor([&] { return grey(HEARTS_WIN[0]) < 0.999; }, 30);
    EXPECT_NEAR(SecondsUntil(app, [&] { return grey(HEARTS_WIN[0]) < 0.501; }), 0.3, 1.5 / 60);

    app.Play({"skip", "startBet"});
    app.Tap("okBet");
    // Spades lose: the ace of spades is that horse.
    app.WaitFor([&] { return grey(0) < 0.999; }, 60);
    EXPECT_NEAR(SecondsUntil(app, [&] { return grey(0) < 0.501; }), 0.3, 1.5 / 60);
    const std::optional<Vec2> atFinish = CardPlace(0);
    app.WaitFor([&] { return CardPlace(0) != atFinish; }, 30);
    EXPECT_NEAR(grey(0), 1, 1e-3);
  });
}

// After the bets the start cards pile up on the discards, the first staying there until the last
// has landed, and then all go together.
TEST(HorseRaceClient, TheStartCardsGoTogetherOnceTheLastHasLanded) {
  AtTable(1000, [](lab::Driver& app) {
    const Node discard = Scenes::Root().Find("discardCard");
    const auto onDiscards = [&discard](int id) {
      const std::optional<Vec2> place = CardPlace(id);
      const Vec2 off = place ? *place - discard.WorldPosition() : Vec2{99, 99};
      return std::hypot(off.x, off.y) < 2;
    };
    OpenPanel(app);
    app.Tap("okBet");
    app.WaitFor([&] { return onDiscards(HEARTS_WIN[0]); }, 30);
    app.WaitFor([&] { return onDiscards(HEARTS_WIN[6]); }, 30);
    EXPECT_TRUE(onDiscards(HEARTS_WIN[0])) << "the first is still there as the last lands";
    app.Wait(0.2);
    EXPECT_FALSE(CardPlace(HEARTS_WIN[0]));
    EXPECT_FALSE(CardPlace(HEARTS_WIN[6]));
  });
}

// The lanes go between rounds; the finish line, once drawn, stays.
TEST(HorseRaceClient, TheFinishLineStaysBetweenRounds) {
  AtTable(1000, [](lab::Driver& app) {
    const Node finishLine = Scenes::Root().Find("finishLine");
    EXPECT_EQ(finishLine.Alpha(), 0);
    OpenPanel(app);
    app.Tap("okBet");
    app.WaitFor([&app] { return app.CanTap("deal"); }, 60);
    app.Wait(2);
    EXPECT_EQ(finishLine.Alpha(), 1);
    EXPECT_EQ(Scenes::Root().Find("laneTrack0").Alpha(), 0);
  });
}

// The stakes stand on the felt, each on its spot; a win is paid in the winner's lane, a stack for
// each time the horse pays, at every shape of screen.
TEST(HorseRaceClient, AWinIsPaidInItsLaneAStackForEachTimeItPays) {
  for (const auto& [width, height] : {std::pair(1920, 1080), {1440, 1080}, {2340, 1080}}) {
    RunApp({.table = "HorseRace", .width = width, .height = height}, [&](lab::Driver& app) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
      app.SetBankroll(1000);
      app.Settle();
      OpenPanel(app);
      app.Tap("multiTab");
      app.Slide("slider", 0.3);
      app.Slide("slider#4", 0.5);
      app.Tap("okBet");
      app.WaitFor([&app] { return app.CanTap("pause"); });
      EXPECT_THAT(lab::OffTheFelt(), testing::IsEmpty());
      // The stake of 350 stands as three stacks of 116, the 2 left over in its amount alone.
      const std::map<long, int> stake = StacksWithin("heartsBet");
      EXPECT_EQ(stake.size(), 3);
      for (const auto& [x, chips] : stake) EXPECT_EQ(chips, 4) << x;  // 100, 10, 5, 1
      EXPECT_EQ(Scenes::Root().Find("heartsBet").Get("amount").AsString(), "350");
      // Spades lose; hearts win at 3 to 1: three stacks of 350.
      app.WaitFor([&app] {
        return std::ranges::any_of(
            app.Texts(), [](const std::string& text) { return text.starts_with("You win"); });
      });
      EXPECT_EQ(app.Bankroll(), 1000 - 300 + 3 * 350);
      const std::map<long, int> won = StacksWithin("laneTrack3");
      EXPECT_EQ(won.size(), 3);
      for (const auto& [x, chips] : won) EXPECT_EQ(chips, 5) << x;  // 100, 100, 100, 25, 25
      EXPECT_THAT(StacksWithin("laneTrack0"), testing::IsEmpty());
      EXPECT_THAT(lab::ChipsOffTheirSpots(), testing::IsEmpty());
      EXPECT_THAT(lab::ChipsOverlapping(), testing::IsEmpty());
    });
  }
}

// A won bet reaches the balance once its chips have come home, a while after its banner.
TEST(HorseRaceClient, AWinReachesTheBalanceOnceItsChipsAreHome) {
  AtTable(1000, [](lab::Driver& app) {
    OpenPanel(app);
    app.Tap("multiTab");
    app.Slide("slider", 0.3);
    app.Slide("slider#4", 0.5);
    app.Tap("okBet");
    app.WaitFor([&app] {
      return std::ranges::any_of(
          app.Texts(), [](const std::string& text) { return text.starts_with("You win"); });
    });
    app.Wait(2.5);
    EXPECT_EQ(PanelAmount("userMoneyPanel"), 1000 - 300 - 350);
    app.Settle();
    EXPECT_EQ(PanelAmount("userMoneyPanel"), 1000 - 300 + 3 * 350);
  });
}

}  // namespace
}  // namespace quenby
