#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "app/sound/audio_name.h"
#include "app/store/player_pref_key.h"
#include "app/text/money_text.h"
#include "app/wallet/user_controller.h"
#include "app/widgets/card_view.h"
#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/ui/scenes.h"
#include "games/four_card/criss_cross/criss_cross_views.h"
#include "lab/screen.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

bool AnteDownLit();

bool ComesToShow(lab::Driver& app, const std::string& text) {
  while (BaseGameScene::Instance->IsGamePlaying() && !app.Shows(text)) app.Wait(0.1);
  return app.Shows(text);
}

void AtTable(const std::function<void(lab::Driver&)>& body) {
  const lab::TempFolder data;
  RunApp({.table = "CrissCrossPoker", .dataFolder = data.Path()}, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    body(app);
  });
}

// Across 8 9 T J Q, a straight and so the Middle too; Down 9 9 T T J, two pair.
void DealAStraightAcross(lab::Driver& app) {
  std::vector<int> cards = Ids("9s Jc Tc 8s Qd");
  for (const int id : Ids("9h Td")) cards.push_back(id);
  app.Cards(cards);
}

// The straight across, each street raised once the table is still, up to the last tap.
void PlayAStraightAcrossToTheShowdown(lab::Driver& app) {
  DealAStraightAcross(app);
  app.Play({"chip2", "ok", "noBet"});
  app.Settle();
  app.Play({"raise1"});
  app.Settle();
  app.Play({"raise1"});
  app.Settle();
  app.Tap("raise1");
}

// The cross and then the player's two set off half a card's flight apart; the player's cards turn
// 0.3 s apart, and the Across bet is offered 0.3 s and a quarter second after the second.
TEST(CrissCrossSceneController, DealsCardByCardThenTurnsThePlayersTwo) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip2", "ok"});
    app.Tap("noBet");
    std::vector<double> setOff;
    std::vector<double> turned;
    const double start = Clock::Time();
    const double offered = start + SecondsUntil(app, [&] {
                             const std::vector<const CardView*> cards = CardsOnScreen();
                             while (setOff.size() < cards.size()) setOff.push_back(Clock::Time());
                             const auto up = std::ranges::count_if(cards, [](const CardView* card) {
                               return card->IsTurning() || card->IsFaceShown();
                             });
                             while (static_cast<long>(turned.size()) < up)
                               turned.push_back(Clock::Time());
                             return app.CanTap("raise1");
                           });
    ASSERT_EQ(setOff.size(), 7U);
    ASSERT_EQ(turned.size(), 2U);
    for (size_t i = 1; i < setOff.size(); ++i) {
      EXPECT_NEAR(setOff[i] - setOff[i - 1], 0.35 / 2, 0.03) << i;
    }
    EXPECT_NEAR(turned[1] - turned[0], 0.3, 0.03);
    EXPECT_NEAR(offered - turned[1], 0.3 + 0.25, 0.05);
  });
}

// The last answer takes the bets in its tap, and the cards set off a frame after.
TEST(CrissCrossSceneController, DealsAFrameAfterTheBetsAreTaken) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip2", "ok"});
    app.Tap("noBet");
    EXPECT_TRUE(BaseGameScene::Instance->IsGamePlaying());
    int frames = 0;
    for (; frames < 30 && CardsOnScreen().empty(); ++frames) app.Step();
    EXPECT_EQ(frames, 1);
  });
}

// The light stays on the bet last answered through the frame before the cards set off, and then
// goes on to the Across; Rebet lights the Across as its tap lays the chips.
TEST(CrissCrossSceneController, KeepsALightOnFromTheLastAnswerToTheAcross) {
  const struct {
    std::vector<std::string> before;
    const char* tap;
    const char* litAtTap;
  } cases[] = {
      {{"chip2", "ok"}, "noBet", "fiveCardSpot"},
      {{"chip2", "ok", "enterBet", "chip1"}, "deal", "fiveCardSpot"},
      {{}, "rebet", "acrossSpot"},
  };
  for (const auto& c : cases) {
    AtTable([&](lab::Driver& app) {
      const auto lit = [] {
        return MarkedSpot({"anteAcrossSpot", "fiveCardSpot", "acrossSpot"}) +
               (AnteDownLit() ? " and Ante Down" : "");
      };
      app.Settle();
      for (const std::string& tap : c.before) app.Play({tap});
      app.Tap(c.tap);
      ASSERT_TRUE(BaseGameScene::Instance->IsGamePlaying()) << c.tap;
      EXPECT_EQ(lit(), c.litAtTap) << c.tap;
      app.Step();
      EXPECT_EQ(lit(), "acrossSpot") << c.tap;
    });
  }
}

// With the bonus switched off, OK deals on the antes, which stay lit until the cards set off.
TEST(CrissCrossSceneController, KeepsBothAntesLitUntilTheCardsSetOff) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) {
    store.SetInt(PlayerPrefKey::CrissCrossPokerFiveCardBonusOption, 0);
  });
  RunApp({.table = "CrissCrossPoker", .dataFolder = data.Path()}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Settle();
    app.Play({"chip2"});
    // The antes' OK, which deals here.
    app.Tap("deal");
    ASSERT_TRUE(BaseGameScene::Instance->IsGamePlaying());
    EXPECT_EQ(MarkedSpot({"anteAcrossSpot", "acrossSpot"}), "anteAcrossSpot");
    EXPECT_TRUE(AnteDownLit());
    app.Step();
    EXPECT_EQ(MarkedSpot({"anteAcrossSpot", "acrossSpot"}), "acrossSpot");
    EXPECT_FALSE(AnteDownLit());
  });
}

// The antes' OK makes them the last bet, which the wallet keeps for the next table though no hand
// is dealt; antes laid and not confirmed leave it as it was.
TEST(CrissCrossSceneController, KeepsTheAntesConfirmedAsTheLastBetOnLeaving) {
  for (const bool confirmed : {true, false}) {
    AtTable([&](lab::Driver& app) {
      app.Settle();
      app.Play({"chip2"});
      if (confirmed) app.Play({"ok"});
      app.Open("HighCardFlush");
      EXPECT_EQ(UserController::GetInstance().LastBet(0), confirmed ? 10 : 44) << confirmed;
    });
  }
}

// The bonus is asked, and the hand dealt, as soon as the answer before is given. Clear takes the
// buttons away for a second, Last Bet for half of one, at the antes and at the bonus alike.
TEST(CrissCrossSceneController, AsksAndDealsAtOnceAndPausesTheButtonsForClearAndLastBet) {
  AtTable([](lab::Driver& app) {
    app.Settle();
    for (const auto& [chip, done] : {std::pair{"chip2", "ok"}, {"chip1", "deal"}}) {
      app.Tap(chip);
      app.Tap("clear");
      EXPECT_TRUE(IsAwayFor(app, "lastBet", 0.9, 1.1)) << done;
      app.Tap("lastBet");
      EXPECT_TRUE(IsAwayFor(app, done, 0.4, 0.6)) << done;
      app.Tap(done);
      app.Wait(0.05);
      if (std::string(done) == "ok") {
        EXPECT_TRUE(app.CanTap("enterBet"));
        app.Play({"enterBet"});
      }
    }
    EXPECT_TRUE(BaseGameScene::Instance->IsGamePlaying());
  });
}

TEST(CrissCrossResultPanel, WritesAPushAsAPlainNought) {
  EXPECT_EQ(CrissCrossResultPanel::FigureText(0), "0");
  EXPECT_EQ(CrissCrossResultPanel::FigureText(25), "25");
  EXPECT_EQ(CrissCrossResultPanel::FigureText(-10), "-10");
  EXPECT_EQ(CrissCrossResultPanel::FigureText(250000), "250K");
}

// A line of sixes to tens returns its bets, and the pay table says so rather than "0 to 1".
TEST(CrissCrossSceneController, CallsALineThatReturnsItsBetsAPush) {
  RunApp({.table = "CrissCrossPoker"}, [](lab::Driver& app) {
    const std::vector<std::string> texts = app.Texts();
    const auto row = std::ranges::find(texts, "6s to 10s");
    ASSERT_NE(row, texts.end());
    ASSERT_NE(row + 1, texts.end());
    EXPECT_EQ(*(row + 1), "Push");
  });
}

// The result panel adds up the hand first, and the pay table then names the bets on each line's
// row. No banner has its say, and the panel stays with the hand until the next bets are laid.
TEST(CrissCrossSceneController, SumsTheHandThenNamesTheLinesOnTheirRows) {
  AtTable([](lab::Driver& app) {
    PlayAStraightAcrossToTheShowdown(app);
    EXPECT_TRUE(ComesToShow(app, "Hand result"));
    EXPECT_FALSE(app.Shows("Across, middle"));
    EXPECT_TRUE(ComesToShow(app, "Across, middle"));
    EXPECT_TRUE(app.Shows("Down"));
    const Decimal net = app.Bankroll() - 1000;
    EXPECT_GT(net, 0);
    EXPECT_TRUE(ComesToShow(app, CrissCrossResultPanel::FigureText(net)));
    EXPECT_FALSE(ComesToShow(app, "You win"));
    app.Settle();
    EXPECT_TRUE(app.Shows("Total:"));
    // Without a bonus bet its figure still says so, though no bonus hand is shown.
    EXPECT_TRUE(app.Shows("Five Cards:"));
    app.Tap("lastBet");
    app.Settle();
    EXPECT_FALSE(app.Shows("Total:"));
  });
}

// The opacity of the names on the pay row that reads `tag`, or -1 where no row reads it.
double TagOpacity(const std::string& tag) {
  for (const Node& group :
       BaseGameScene::Instance->Find("payoutPanel").Find("content").Children()) {
    const std::vector<Node> rows = group.Children();  // after the heading
    for (size_t i = 1; i < rows.size(); ++i) {
      if (rows[i].Get("shownTag").AsString() == tag) return rows[i].Get("tagOpacity").AsDouble();
    }
  }
  return -1;
}

// The names of the lines come up on their unlit rows from clear over half a second, and fade away
// as the next bets are laid.
TEST(CrissCrossSceneController, TheLinesNamesComeAndGoOverHalfASecond) {
  AtTable([](lab::Driver& app) {
    PlayAStraightAcrossToTheShowdown(app);
    while (TagOpacity("Across, middle") < 0) app.Wait(1.0 / 60);
    EXPECT_LT(TagOpacity("Across, middle"), 0.1);
    app.Wait(0.25);
    EXPECT_NEAR(TagOpacity("Across, middle"), 0.5, 0.1);
    app.Wait(0.3);
    EXPECT_DOUBLE_EQ(TagOpacity("Across, middle"), 1);
    // The names alone tell the lines: their rows stay unlit.
    EXPECT_EQ(LitPayRows(), 0);
    app.Settle();
    app.Tap("lastBet");
    while (TagOpacity("Across, middle") == 1) app.Wait(1.0 / 60);
    app.Wait(0.25);
    EXPECT_NEAR(TagOpacity("Across, middle"), 0.5, 0.1);
    app.Wait(0.3);
    EXPECT_EQ(TagOpacity("Across, middle"), -1);
  });
}

// A shown-down hand counts four rounds, the hand and its three lines, each won, pushed or lost; a
// fold counts the hand and each line already bet as folded.
TEST(CrissCrossSceneController, CountsTheHandAndEachOfItsLines) {
  AtTable([](lab::Driver& app) {
    DealAStraightAcross(app);
    app.Play({"chip2", "ok", "noBet", "raise1", "raise1", "raise1"});
    app.Settle();
    StatReportCrissCross& stats = StatController::CrissCrossPoker();
    EXPECT_EQ(stats.Get(Stats::ROUND, 0), 4);
    EXPECT_EQ(stats.Get(Stats::WIN, 0), 4);
    EXPECT_EQ(stats.Get(Stats::LOSE, 0), 0);

    app.Play({"lastBet", "clear", "chip2", "ok", "noBet", "raise1", "raise1", "fold"});
    app.Settle();
    EXPECT_EQ(stats.Get(Stats::ROUND, 0), 4 + 3);
    EXPECT_EQ(stats.Get(Stats::FOLD, 0), 3);
    EXPECT_EQ(stats.Get(Stats::WIN, 0), 4);
  });
}

// What the lines win together stands as stacks of one ante, in a row of their own that holds
// five, beside the stakes that stay on their spots until the felt is cleared.
TEST(CrissCrossSceneController, LaysWhatTheLinesWinAsStacksOfTheAnte) {
  AtTable([](lab::Driver& app) {
    DealAStraightAcross(app);
    app.Play({"chip2", "ok", "noBet"});
    for (int street = 0; street < 3; ++street) {
      app.Settle();
      app.Tap("raise1");
    }
    // What stands still for most of a second, once something has joined the five stakes.
    std::map<long, int> standing, last;
    double since = Clock::Time();
    while (BaseGameScene::Instance->IsGamePlaying()) {
      app.Wait(0.1);
      const std::map<long, int> now = StacksWithin("chipLayer");
      if (now != last) {
        last = now;
        since = Clock::Time();
      } else if (now.size() > 5 && Clock::Time() - since >= 0.8) {
        standing = now;
      }
    }
    EXPECT_EQ(standing.size(), 5U + 5) << testing::PrintToString(standing);
  });
}

// A fold at once turns the cross in the order that its streets would have: Across, Down, then the
// centre, a fifth of a second apart, and its chips leave a second and a fifth after the centre
// card.
TEST(CrissCrossSceneController, AFoldTurnsTheCrossStreetByStreet) {
  AtTable([](lab::Driver& app) {
    DealAStraightAcross(app);
    app.Play({"chip2", "ok", "noBet"});
    app.Settle();
    app.Tap("fold");
    std::vector<int> turned;
    std::vector<double> at;
    const double start = Clock::Time();
    const std::map<long, int> laid = StacksWithin("chipLayer");
    const auto chipsLeave = [&laid] { return StacksWithin("chipLayer") != laid; };
    SecondsUntil(app, [&] {
      for (const CardView* card : CardsOnScreen()) {
        if ((card->IsTurning() || card->IsFaceShown()) &&
            std::ranges::find(turned, card->ID()) == turned.end()) {
          turned.push_back(card->ID());
          at.push_back(Clock::Time() - start);
        }
      }
      return turned.size() == 7 && chipsLeave();
    });
    const CardIds cross = Ids("9s Jc Tc 8s Qd");
    // The player's two are up already.
    ASSERT_EQ(turned.size(), 7U);
    EXPECT_THAT(std::vector(turned.begin() + 2, turned.end()),
                testing::ElementsAre(cross[3], cross[4], cross[0], cross[2], cross[1]));
    for (size_t i = 3; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.2, 0.03) << i;
    EXPECT_NEAR(Clock::Time() - start - at.back(), 1.2, 0.05);
  });
}

// A shown-down hand sends its time to analytics and has its advert; a folded one has neither,
// and its time runs on into the next hand's.
TEST(CrissCrossSceneController, AFoldSendsNoRoundTime) {
  const lab::TempFolder data;
  RunApp({.table = "CrissCrossPoker", .dataFolder = data.Path()}, [&](lab::Driver& app) {
    const auto roundTimes = [&] {
      QFile file(QString::fromStdString(data.Path() + "/analytics.jsonl"));
      file.open(QIODevice::ReadOnly);
      return QString(file.readAll()).count("RoundTime");
    };
    app.SetBankroll(1000);
    app.Play({"chip2", "ok", "noBet", "raise1", "raise1", "raise1"});
    app.Settle();
    EXPECT_EQ(roundTimes(), 1);
    app.Play({"rebet"});
    app.Settle();
    app.Play({"fold"});
    app.Settle();
    EXPECT_EQ(roundTimes(), 1);
  });
}

// The Five Card Bonus counts on its own, whether the hand is shown down or folded.
TEST(CrissCrossSceneController, CountsTheFiveCardBonus) {
  RunApp({.table = "CrissCrossPoker"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    const auto deal = [&](const char* community, const char* user) {
      std::vector<int> cards = Ids(community);
      for (const int id : Ids(user)) cards.push_back(id);
      app.Cards(cards);
      app.Play({"chip2", "ok", "enterBet", "chip2"});
      app.Play({app.CanTap("ok") ? "ok" : "deal"});
    };
    deal("9s Jc Tc 8s Qd", "9h Td");  // a straight, 6 to 1
    app.Play({"raise1", "raise1", "raise1"});
    app.Play({"lastBet", "clear"});
    deal("2s 7c 9d Jh 4c", "Kh 3d");  // jack high
    app.Play({"fold"});
    StatReportCrissCross& stats = StatController::CrissCrossPoker();
    EXPECT_EQ(stats.Get(Stats::ROUND_5_CARD, 0), 2);
    EXPECT_EQ(stats.Get(Stats::WIN_5_CARD, 0), 1);
    EXPECT_EQ(stats.Get(Stats::LOSE_5_CARD, 0), 1);
    EXPECT_EQ(stats.Get(Stats::BIGGEST_WIN_5_CARD, 0), 60);
  });
}

// A won bonus reaches the balance as its chips come home, but its stake stays on the bet panel
// with the lines' until the hand's chips go; so does a lost one's.
TEST(CrissCrossSceneController, TheBonusStaysOnTheBetPanelUntilTheHandsChipsGo) {
  for (const bool wins : {true, false}) {
    AtTable([wins](lab::Driver& app) {
      // A straight, 6 to 1, or jack high.
      std::vector<int> cards = Ids(wins ? "9s Jc Tc 8s Qd" : "2s 7c 9d Jh 4c");
      for (const int id : Ids(wins ? "9h Td" : "Kh 3d")) cards.push_back(id);
      app.Cards(cards);
      app.Play({"chip2", "ok", "enterBet", "chip1", "deal", "raise1", "raise1"});
      app.Tap("raise1");
      const int balance = 1000 - 20 - 5 - 30;
      ASSERT_TRUE(ComesToShow(app, wins ? "5 cards" : "5 Cards Bonus lost")) << wins;
      if (wins) {
        SecondsUntil(app, [&] { return PanelAmount("userMoneyPanel") == balance + 35; });
      } else {
        app.Wait(1.5);
      }
      EXPECT_EQ(PanelAmount("currentBetPanel"), 55) << wins;
      app.Settle();
      EXPECT_EQ(PanelAmount("currentBetPanel"), 0) << wins;
    });
  }
}

// The bonus's row, whichever it is, takes the pay list to its bottom.
TEST(CrissCrossSceneController, TheBonusRowScrollsThePaysToTheBottom) {
  AtTable([](lab::Driver& app) {
    // A royal flush, at the head of the bonus's rows.
    std::vector<int> cards = Ids("As Ks Qs Js Ts");
    for (const int id : Ids("2h 3d")) cards.push_back(id);
    app.Cards(cards);
    app.Play({"chip2", "ok", "enterBet", "chip2", "deal"});
    app.Play({"raise1", "raise1"});
    app.Tap("raise1");
    const ScrollView list(BaseGameScene::Instance->Find("payList"));
    while (!app.Shows("5 cards")) app.Wait(0.1);
    app.Wait(0.6);
    EXPECT_NEAR(list.Fraction(), 1, 0.001);
  });
}

// A won bonus has no words of its own; after a fold the win panel counts its winnings alone.
TEST(CrissCrossSceneController, AFoldedBonusWinShowsItsWinningsAlone) {
  AtTable([](lab::Driver& app) {
    std::vector<int> cards = Ids("As Ad Kc 7h 2d");  // a pair of aces, 1 to 1
    for (const int id : Ids("9c 4s")) cards.push_back(id);
    app.Cards(cards);
    app.Play({"chip2", "ok", "enterBet", "chip1", "deal"});
    app.Tap("fold");
    Decimal panel;
    const std::vector<std::string> seen = TextsSeenUntil(app, [&] {
      const Text amount = BaseGameScene::Instance->Find<Text>("sideBetTexts/winAmount");
      if (amount.IsShown()) panel = std::max(panel, Decimal::Parse(amount.GetText()).value_or(0));
      return !BaseGameScene::Instance->IsGamePlaying();
    });
    EXPECT_EQ(panel, 5);
    EXPECT_TRUE(std::ranges::none_of(
        seen, [](const std::string& text) { return text.find("Win") != text.npos; }));
  });
}

// Without the bonus the result panel leaves out its row, and closes up under the two hands.
TEST(CrissCrossResultPanel, IsAsTallAsTheHandsItShows) {
  RunApp({.table = "CrissCrossPoker"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    std::vector<int> cards = Ids("9s Jc Tc 8s Qd");
    for (const int id : Ids("9h Td")) cards.push_back(id);
    app.Cards(cards);
    app.Play({"chip2", "ok", "noBet", "raise1", "raise1"});
    app.Settle();
    app.Tap("raise1");
    ASSERT_TRUE(ComesToShow(app, "Total:"));

    const Node scene = BaseGameScene::Instance->GetNode();
    const auto bottom = [&](const char* name) {
      const Node node = scene.Find(name);
      return node.WorldPosition().y - node.Size().y / 2;
    };
    const double content = std::min(bottom("downRow"), bottom("totalFigure"));
    EXPECT_LT(content - bottom("resultPlate"), 60);
  });
}

// The panel moves with the felt rather than the window: on a squarer or a wider screen it still
// covers the right-hand bet spots whole, their names too.
TEST(CrissCrossResultPanel, CoversTheBetSpotsAtEveryShape) {
  for (const auto& [width, height] : {std::pair{1920, 1080}, {1440, 1080}, {2520, 1080}}) {
    RunApp({.table = "CrissCrossPoker", .width = width, .height = height}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Play({"chip2", "ok", "noBet", "raise1", "raise1"});
      app.Settle();
      app.Tap("raise1");
      ASSERT_TRUE(ComesToShow(app, "Total:"));

      const Node scene = BaseGameScene::Instance->GetNode();
      const Node plate = scene.Find("resultPlate");
      const Vec2 middle = plate.WorldPosition(), half = plate.Size() * 0.5;
      for (const char* name :
           {"anteAcrossSpot", "anteDownSpot", "middleSpot", "acrossSpot", "downSpot"}) {
        const Node spot = scene.Find(name);
        const Vec2 at = spot.WorldPosition(), ring = spot.Size() * 0.5;
        constexpr double NAME_BELOW = 40;
        EXPECT_GE(at.x - ring.x, middle.x - half.x) << name << " at " << width;
        EXPECT_LE(at.x + ring.x, middle.x + half.x) << name << " at " << width;
        EXPECT_LE(at.y + ring.y, middle.y + half.y) << name << " at " << width;
        EXPECT_GE(at.y - ring.y - NAME_BELOW, middle.y - half.y) << name << " at " << width;
      }
    });
  }
}
// Across 8 9 T J Q, a straight; Down 9 9 T T J, two pair. One ante on each street, no bonus.
void PlayAStraight(lab::Driver& app) {
  std::vector<int> cards = Ids("9s Jc Tc 8s Qd");
  for (const int id : Ids("9h Td")) cards.push_back(id);
  app.Cards(cards);
  app.Play({"chip2", "ok", "noBet", "raise1", "raise1", "raise1"});
  app.Settle();
}

std::string Panel(const std::string& name) {
  return BaseGameScene::Instance->Find<Text>(name + "/moneyText").GetText();
}

// The panel and its first figure fade in together, with no pause between them; the Across
// figure follows half a fade later.
TEST(CrissCrossResultPanel, FadesInWithItsFirstFigure) {
  AtTable([](lab::Driver& app) {
    DealAStraightAcross(app);
    app.Play({"chip2", "ok", "noBet", "raise1", "raise1"});
    app.Settle();
    app.Tap("raise1");
    const Node scene = BaseGameScene::Instance->GetNode();
    const auto showing = [&](const char* name) {
      return [&scene, name] { return scene.Find(name).Get("opacity").AsDouble() > 0; };
    };
    SecondsUntil(app, showing("resultPlate"));
    EXPECT_NEAR(SecondsUntil(app, showing("anteAcrossFigure")), 0, 0.02);
    constexpr double FADE = 0.3;
    const double speed = BaseGameScene::Instance->GetGameSpeed();
    EXPECT_NEAR(SecondsUntil(app, showing("acrossFigure")), FADE * 0.5 * speed, 0.03);
  });
}

// A bet of three antes stands as three stacks side by side; one of two stands in two of those
// three places, the one left out drawn afresh each time.
TEST(CrissCrossSceneController, LaysTwoStreetStacksInTwoOfTheThreePlaces) {
  AtTable([](lab::Driver& app) {
    Random::Seed(7);
    const auto columns = [] {
      std::set<long> at;
      for (const auto& [x, chips] : StacksWithin("acrossSpot")) at.insert(x);
      return at;
    };
    const auto betThenFold = [&](const std::string& bet) {
      app.Settle();
      app.Tap(bet);
      app.Settle();
      const std::set<long> laid = columns();
      app.Tap("fold");
      app.Settle();
      app.Play({"rebet"});
      return laid;
    };
    app.Play({"chip2", "ok", "noBet"});
    const std::set<long> three = betThenFold("raise3");
    ASSERT_EQ(three.size(), 3U);
    std::set<long> leftOut;
    for (int hand = 0; hand < 8; ++hand) {
      const std::set<long> two = betThenFold("raise2");
      ASSERT_EQ(two.size(), 2U) << hand;
      std::vector<long> missing;
      std::ranges::set_difference(three, two, std::back_inserter(missing));
      ASSERT_EQ(missing.size(), 1U) << testing::PrintToString(two);
      leftOut.insert(missing.front());
    }
    EXPECT_GT(leftOut.size(), 1U);
  });
}

// A street bet leaves the balance and joins the bet as it is tapped, before the engine takes it.
TEST(CrissCrossSceneController, CountsAStreetBetFromItsTap) {
  AtTable([](lab::Driver& app) {
    DealAStraightAcross(app);
    app.Play({"chip2", "ok", "noBet"});
    const Decimal ante = (1000 - app.Bankroll()) / 2;
    app.Tap("raise2");
    // The panels count toward the new figures, the engine still holding back.
    app.Wait(0.35);
    EXPECT_EQ(app.Bankroll(), 1000 - 2 * ante);
    EXPECT_LT(std::stoi(Panel("userMoneyPanel")), 1000 - 2 * ante);
    EXPECT_GT(std::stoi(Panel("currentBetPanel")), 2 * ante);
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 - 4 * ante);
    EXPECT_EQ(Panel("userMoneyPanel"), Utility::ConvertMoneyExact(1000 - 4 * ante));
    EXPECT_EQ(Panel("currentBetPanel"), Utility::ConvertMoneyExact(4 * ante));
  });
}

// A hand that was shown down stays on the felt, with the lines named on the pay table, until the
// next bets are laid. The lines' hands are named by the result panel alone.
TEST(CrissCrossSceneController, LeavesTheLastHandOnTheFeltUntilTheNextBets) {
  RunApp({.table = "CrissCrossPoker"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    PlayAStraight(app);
    EXPECT_TRUE(app.Shows("Total:"));
    EXPECT_TRUE(app.Shows("Across, middle"));
    EXPECT_FALSE(app.Shows("Two pair"));
    EXPECT_TRUE(app.CanTap("lastBet"));
    EXPECT_TRUE(app.CanTap("rebet"));
    EXPECT_FALSE(app.CanTap("chip1"));

    app.Play({"lastBet"});
    EXPECT_FALSE(app.Shows("Total:"));
    EXPECT_FALSE(app.Shows("Across, middle"));
    EXPECT_TRUE(app.CanTap("ok"));
    app.Play({"clear"});
    EXPECT_TRUE(app.CanTap("chip1"));
  });
}

// Rebet and Last Bet that the bankroll no longer covers are refused before the felt is cleared:
// the hand stays, and so do they, until a bankroll that covers them lets them clear it.
TEST(CrissCrossSceneController, ARefusedBetFromTheLastHandLeavesTheHandOnTheFelt) {
  for (const std::string button : {"rebet", "lastBet"}) {
    RunApp({.table = "CrissCrossPoker"}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      PlayAStraight(app);
      app.SetBankroll(15);
      app.Play({button});
      EXPECT_TRUE(app.CanTap("dialogOk")) << button;
      app.Play({"dialogOk"});
      app.Wait(3);
      EXPECT_TRUE(app.Shows("Total:")) << button;
      EXPECT_TRUE(app.Shows("Across, middle")) << button;
      EXPECT_FALSE(app.CanTap("chip1")) << button;
      EXPECT_TRUE(app.CanTap("lastBet")) << button;
      EXPECT_TRUE(app.CanTap("rebet")) << button;

      app.SetBankroll(1000);
      app.Play({button});
      EXPECT_FALSE(app.Shows("Total:")) << button;
      EXPECT_FALSE(app.CanTap("dialogOk")) << button;
    });
  }
}

// A Last Bet or Rebet from the last hand that falls short by more than any refill brings could
// never be laid: the felt clears to the antes and the chips instead, so that a smaller bet deals.
TEST(CrissCrossSceneController, ABetFromTheLastHandThatNoRefillCoversClearsTheFeltForASmallerOne) {
  for (const std::string button : {"rebet", "lastBet"}) {
    RunApp({.table = "CrissCrossPoker"}, [&](lab::Driver& app) {
      app.SetBankroll(Decimal::Pow10(11));
      DealAStraightAcross(app);
      // An ante of a billion.
      app.Play({"higherChips", "chip9", "ok", "noBet", "raise1", "raise1", "raise1"});
      app.Settle();
      ASSERT_TRUE(app.Shows("Total:")) << button;
      app.SetBankroll(15);
      app.Play({button});
      ASSERT_TRUE(app.CanTap("dialogOk")) << button;
      app.Play({"dialogOk"});
      app.Settle();
      EXPECT_FALSE(app.Shows("Total:")) << button;
      EXPECT_EQ(Panel("userMoneyPanel"), Utility::ConvertMoneyExact(app.Bankroll())) << button;
      app.Play({"lowerChips", "chip1", "ok", "noBet"});
      EXPECT_TRUE(BaseGameScene::Instance->IsGamePlaying()) << button;
    });
  }
}

// Each street's spot is lit while its bet is asked for. The light stays on the Middle through the
// showdown and while the hand waits on the felt; when the felt is cleared it goes out with the
// table's words, and comes back on the antes a moment after the cards have gone, as Last Bet
// lays them.
TEST(CrissCrossSceneController, LightsEachStreetAndKeepsTheMiddleLitUntilTheFeltIsCleared) {
  AtTable([](lab::Driver& app) {
    const auto lit = [] {
      return MarkedSpot({"anteAcrossSpot", "acrossSpot", "downSpot", "middleSpot"});
    };
    DealAStraightAcross(app);
    app.Play({"chip2", "ok", "noBet"});
    EXPECT_EQ(lit(), "acrossSpot");
    app.Play({"raise1"});
    EXPECT_EQ(lit(), "downSpot");
    app.Play({"raise1"});
    EXPECT_EQ(lit(), "middleSpot");
    app.Tap("raise1");
    std::set<std::string> seen;
    while (BaseGameScene::Instance->IsGamePlaying()) {
      seen.insert(lit());
      app.Wait(0.05);
    }
    EXPECT_THAT(seen, testing::ElementsAre("middleSpot"));
    app.Settle();
    EXPECT_EQ(lit(), "middleSpot");

    app.Tap("lastBet");
    std::vector<std::string> marks;
    while (!app.CanTap("ok")) {
      if (marks.empty() || marks.back() != lit()) marks.push_back(lit());
      app.Wait(0.05);
    }
    EXPECT_THAT(marks, testing::ElementsAre("middleSpot", "none", "anteAcrossSpot"));
  });
}

// A folded street stays lit while the fold plays out. The felt is then cleared with the light out,
// and the next antes are asked for unlit, until OK lights the Five Card spot.
TEST(CrissCrossSceneController, KeepsAFoldedStreetLitAndAsksTheNextAntesUnlit) {
  AtTable([](lab::Driver& app) {
    const auto lit = [] {
      return MarkedSpot({"anteAcrossSpot", "fiveCardSpot", "acrossSpot", "downSpot"});
    };
    DealAStraightAcross(app);
    app.Play({"chip2", "ok", "noBet", "raise1"});
    app.Tap("fold");
    std::vector<std::string> marks;
    while (!app.CanTap("chip1")) {
      if (marks.empty() || marks.back() != lit()) marks.push_back(lit());
      app.Wait(0.05);
    }
    app.Settle();
    marks.push_back(lit());
    EXPECT_THAT(marks, testing::ElementsAre("downSpot", "none", "none"));
    app.Play({"chip2"});
    EXPECT_EQ(lit(), "none");
    app.Play({"ok"});
    EXPECT_EQ(lit(), "fiveCardSpot");
  });
}

// A street's bet is heard by its chips, without a tap; a fold has its tap.
TEST(CrissCrossSceneController, BetsAStreetWithoutATapsSound) {
  AtTable([](lab::Driver& app) {
    app.Wait(11);  // past the quiet start, so that every tap is heard
    app.Settle();
    app.Play({"chip2", "ok", "noBet"});
    app.Settle();
    const auto heard = [&app](const char* tap) {
      const EffectsHeard ear;
      app.Play({tap});
      return std::pair(ear.Count(AudioName::BUTTON_TAP), ear.Count(AudioName::CHIP_MOVE) > 0);
    };
    EXPECT_EQ(heard("raise2"), std::pair(size_t{0}, true));
    app.Settle();
    EXPECT_EQ(heard("fold").first, 1U);
  });
}

// Last Bet and Rebet beside a finished hand clear the felt without a tap; after a fold, at the
// ante, they are heard.
TEST(CrissCrossSceneController, ClearsAFinishedHandWithoutATapsSound) {
  for (const char* next : {"lastBet", "rebet"}) {
    AtTable([next](lab::Driver& app) {
      app.Wait(11);  // past the quiet start, so that every tap is heard
      PlayAStraightAcrossToTheShowdown(app);
      app.Settle();
      {
        const EffectsHeard ear;
        app.Tap(next);
        app.Wait(0.5);
        EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), 0U) << next;
      }
      app.Settle();
      if (!BaseGameScene::Instance->IsGamePlaying()) {
        app.Play({"ok", "noBet"});
        app.Settle();
      }
      app.Tap("fold");
      app.Settle();
      const EffectsHeard ear;
      app.Tap(next);
      EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), 1U) << next;
    });
  }
}

// At the antes, a Last Bet or Rebet that the bankroll cannot cover is refused without a tap.
TEST(CrissCrossSceneController, ARefusedLastBetOrRebetMakesNoTapSound) {
  for (const char* tap : {"lastBet", "rebet"}) {
    AtTable([tap](lab::Driver& app) {
      app.Wait(11);  // past the quiet start, so that every tap is heard
      app.Settle();
      // 50 is short of the two antes of 44 that were last bet.
      ExpectHeardOnlyWhenCovered(app, tap, 50, 1000);
    });
  }
}

// A chip or a Last Bet at the antes that the bankroll cannot cover names only what it lacks, both
// antes counted.
TEST(CrissCrossSceneController, AChipOrLastBetTooManyNamesTheShortfall) {
  const struct {
    const char* tap;
    int bankroll;
    int lacks;
  } CASES[] = {
      {"chip4", 130, 70},   // two antes of 100
      {"lastBet", 50, 38},  // two antes of the 44 last bet
  };
  for (const auto& [tap, bankroll, lacks] : CASES) {
    AtTable([&](lab::Driver& app) {
      UserController::GetInstance().SetEnableBankroll(true);
      app.Settle();
      app.SetBankroll(bankroll);
      app.Tap(tap);
      app.Settle();
      EXPECT_TRUE(app.Shows("Not enough chip in your bankroll!\nYou need " + std::to_string(lacks) +
                            " chips.\nOpen bankroll management?"))
          << tap;
    });
  }
}

// The speed stays in reach with a finished hand, until the felt is cleared: Last Bet takes it away
// as it asks for the antes again, and Rebet keeps it for the hand it deals. After a fold it goes as
// the antes are asked for.
TEST(CrissCrossSceneController, KeepsTheSpeedInReachUntilTheFeltIsCleared) {
  AtTable([](lab::Driver& app) {
    PlayAStraightAcrossToTheShowdown(app);
    app.Settle();
    EXPECT_TRUE(app.CanTap("speedPanel"));
    app.Tap("lastBet");
    app.Wait(0.75);
    EXPECT_TRUE(app.CanTap("speedPanel"));
    app.Settle();
    EXPECT_TRUE(app.CanTap("ok"));
    EXPECT_FALSE(app.CanTap("speedPanel"));
    app.Play({"ok", "noBet"});
    app.Settle();
    app.Tap("fold");
    app.Wait(1);
    EXPECT_TRUE(app.CanTap("speedPanel"));
    app.Settle();
    EXPECT_FALSE(app.CanTap("speedPanel"));
    app.Play({"chip2", "ok", "noBet"});
    app.Settle();
    app.Play({"raise1", "raise1", "raise1"});
    app.Settle();
    app.Tap("rebet");
    app.Settle();
    EXPECT_TRUE(BaseGameScene::Instance->IsGamePlaying());
    EXPECT_TRUE(app.CanTap("speedPanel"));
  });
}

// A fold stands a second before its chips go to the dealer, also with no card to turn.
TEST(CrissCrossSceneController, AFoldStandsASecondBeforeItsChipsGo) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) {
    store.SetInt(PlayerPrefKey::ShowCardAfterFoldOption + std::string("Criss Cross Poker"), 0);
  });
  RunApp({.table = "CrissCrossPoker", .dataFolder = data.Path()}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Play({"chip2", "ok", "noBet"});
    app.Settle();
    const std::vector<double> off = ChipsSettingOffWithin(app, "fold", 1.5);
    ASSERT_FALSE(off.empty());
    EXPECT_NEAR(off.front(), 1, 0.06);
  });
}

// Whether the Ante Down has its own light on it, beside the table's.
bool AnteDownLit() {
  const Node light = Scenes::Root().Find("anteDownTrail");
  if (!light.IsShown()) return false;
  const Vec2 off = light.WorldPosition() - Scenes::Root().Find("anteDownSpot").WorldPosition();
  return std::abs(off.x) < 1 && std::abs(off.y) < 1;
}

// Both antes are lit while they are asked for: from the opening, and as Last Bet asks for them
// again. The Ante Down's light goes with the bonus's question and with the deal,
// and stays out while the antes are asked for unlit after a fold.
TEST(CrissCrossSceneController, LightsBothAntesWhileTheyAreAskedFor) {
  AtTable([](lab::Driver& app) {
    const auto antes = [] {
      return MarkedSpot({"anteAcrossSpot", "fiveCardSpot", "acrossSpot"}) +
             (AnteDownLit() ? " and Ante Down" : "");
    };
    EXPECT_EQ(antes(), "anteAcrossSpot and Ante Down");
    DealAStraightAcross(app);
    app.Play({"chip2", "ok"});
    EXPECT_EQ(antes(), "fiveCardSpot");
    app.Play({"noBet"});
    EXPECT_EQ(antes(), "acrossSpot");
    app.Tap("fold");
    app.Settle();
    EXPECT_EQ(antes(), "none");
    app.Play({"chip2", "ok", "noBet"});
    app.Settle();
    app.Play({"raise1", "raise1", "raise1"});
    app.Settle();
    app.Tap("lastBet");
    app.Settle();
    EXPECT_EQ(antes(), "anteAcrossSpot and Ante Down");
  });
}

// Seconds, in steps of a twentieth, until `holds`.
double SecondsUntil(lab::Driver& app, const std::function<bool()>& holds) {
  double seconds = 0;
  for (; !holds() && seconds < 20; seconds += 0.05) app.Wait(0.05);
  return seconds;
}

// The automatic rebet clears the felt as the Rebet button does, and deals as long after the end of
// the hand, whether it was shown down or folded.
TEST(CrissCrossSceneController, RebetsAloneAtTheButtonsPace) {
  AtTable([](lab::Driver& app) {
    const auto isPlaying = [] { return BaseGameScene::Instance->IsGamePlaying(); };
    const auto isOver = [] { return !BaseGameScene::Instance->IsGamePlaying(); };
    PlayAStraight(app);
    app.Tap("rebet");
    const double byButton = SecondsUntil(app, isPlaying);
    EXPECT_GT(byButton, 0.75 + 0.8);

    Store::GetInstance().SetInt(SharedOptions::AutoRebet().key, true);
    for (const bool folds : {false, true}) {
      app.Settle();
      if (!folds) app.Play({"raise1", "raise1"});
      app.Tap(folds ? "fold" : "raise1");
      SecondsUntil(app, isOver);
      EXPECT_NEAR(SecondsUntil(app, isPlaying), byButton, 0.1) << folds;
    }
  });
}

}  // namespace
}  // namespace quenby
