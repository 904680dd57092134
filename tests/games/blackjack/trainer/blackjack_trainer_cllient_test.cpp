#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

#include "app/constants/resource_define.h"
#include "app/info/loading_spinner.h"
#include "app/start/my_scene_manager.h"
#include "app/store/my_player_data_saver.h"
#include "app/widgets/card_view.h"
#include "engine/core/clock.h"
#include "engine/ui/scenes.h"
#include "games/blackjack/trainer/blackjack_trainer_correct_action.h"
#include "services/analytics/anal_manager.h"
#include "services/analytics/analytics_client.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

using testing::Contains;

constexpr char TRAINER[] = "BlackjackTrainer";

std::string TextOf(const std::string& node) {
  return BaseGameScene::Instance->Find<Text>(node).GetText();
}

int Score(const char* figure) {
  return BaseGameScene::Instance->Find("drillPanel").Get(figure).AsInt();
}

auto CountOf(const lab::Driver& app, const std::string& text) {
  return std::ranges::count(app.Texts(), text);
}

TEST(BlackjackTrainer, TheCountdownWaitsUnderAnyPanelAndThenCountsAsWrong) {
  RunApp({.table = TRAINER}, [](lab::Driver& app) {
    app.Play({"startPractice", "confirmPractice"});
    for (const auto& [open, close] : {std::pair("trainerMenu", "resume"),
                                      {"strategyChart", "close"},
                                      {"gameMenu", "close"},
                                      {"slotMachine", "closeSlot"}}) {
      const std::string left = TextOf("countdown");
      app.Tap(open);
      app.Wait(5);
      EXPECT_EQ(TextOf("countdown"), left) << open;
      app.Play({close});
    }
    EXPECT_TRUE(app.CanTap("hit"));
    app.Wait(2.5);
    app.Settle();
    EXPECT_TRUE(app.Shows("Correct play was "));
    EXPECT_TRUE(app.Shows("You Choose: \nYou Should :"));
    EXPECT_EQ(Score("wrong"), 1);
    EXPECT_EQ(Score("handLeft"), 340);
    EXPECT_FALSE(app.CanTap("hit"));
    EXPECT_TRUE(app.CanTap("nextHand"));
  });
}

// The time for each hand is the slider's value cut down to a half second, so that a little below
// one half second is no countdown at all; the buttons move the slider by a half second.
TEST(BlackjackTrainer, TheTimeForEachHandIsCutDownToAHalfSecond) {
  RunApp({.table = TRAINER}, [](lab::Driver& app) {
    app.Play({"startPractice"});
    EXPECT_EQ(TextOf("timeText"), "2");
    for (const auto& [slid, shown] : {std::pair{2.7, "2.5"}, std::pair{2.9, "2.5"},
                                      std::pair{0.4, "Off"}, std::pair{10.0, "10"}}) {
      app.Slide("timeSlider", slid);
      EXPECT_EQ(TextOf("timeText"), shown) << slid;
    }
    app.Slide("timeSlider", 2.7);
    app.Play({"moreTime"});
    EXPECT_EQ(TextOf("timeText"), "3");
    app.Play({"lessTime", "lessTime"});
    EXPECT_EQ(TextOf("timeText"), "2");
    // Shown again, the slider stands at the time in force.
    app.Slide("timeSlider", 2.7);
    app.Play({"close", "startPractice"});
    EXPECT_DOUBLE_EQ(BaseGameScene::Instance->Find<Slider>("timeSlider").GetValue(), 2.5);
    EXPECT_EQ(TextOf("timeText"), "2.5");
    app.Slide("timeSlider", 0.4);
    app.Play({"confirmPractice"});
    app.Wait(5);
    EXPECT_TRUE(app.CanTap("hit")) << "no countdown answers for the player";
  });
}

// A drill hand: two cards to the player side by side, the dealer's up card and a hole card a card's
// step beside it, half a flight apart; the player's cards turn 0.2 s apart, then the up card, and
// the plays come two flights later. The hole card stays down, also once the hand is answered.
TEST(BlackjackTrainer, DealsTheHandThenTurnsAllButTheHoleCard) {
  RunApp({.table = TRAINER}, [](lab::Driver& app) {
    app.Play({"startPractice"});
    app.Slide("timeSlider", 0.4);
    app.Tap("confirmPractice");
    std::vector<const CardView*> dealt;
    std::vector<double> setOff;
    const double start = Clock::Time();
    const double offered = SecondsUntil(app, [&] {
      for (const CardView* card : CardsOnScreen()) {
        if (std::ranges::find(dealt, card) != dealt.end()) continue;
        dealt.push_back(card);
        setOff.push_back(Clock::Time() - start);
      }
      return app.CanTap("hit");
    });
    ASSERT_EQ(dealt.size(), 4U);
    constexpr double FLIGHT = 0.35, FRAME = 1.0 / 60;
    for (size_t i = 1; i < setOff.size(); ++i) {
      EXPECT_NEAR(setOff[i] - setOff[i - 1], FLIGHT / 2, 2 * FRAME) << i;
    }
    EXPECT_NEAR(offered - setOff[0], 4 * FLIGHT / 2 + 2 * 0.2 + 2 * FLIGHT, 3 * FRAME);

    const auto place = [](const CardView* card) { return card->GetNode().WorldPosition(); };
    const Vec2 playerStep = place(dealt[1]) - place(dealt[0]);
    const Vec2 dealerStep = place(dealt[3]) - place(dealt[2]);
    EXPECT_GT(playerStep.x, 0);
    EXPECT_NEAR(playerStep.y, 0, 1);
    EXPECT_NEAR(dealerStep.x, playerStep.x, 1);
    EXPECT_NEAR(dealerStep.y, 0, 1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(dealt[i]->IsFaceShown()) << i;
    EXPECT_TRUE(dealt[3]->IsCardBack());
    app.Play({"stand"});
    EXPECT_TRUE(dealt[3]->IsCardBack());
  });
}

// The trainer stands bare for its first frames: the round's clock starts a frame in, the speed
// control comes two frames in, and the menu springs open a frame later, Start practice on it. Lucky
// Lady, whose first button comes 1.7 s in with no frame before, sets the mark for the time a table
// takes to load.
TEST(BlackjackTrainer, TheMenuSpringsOpenAFrameAfterTheSpeedControl) {
  RunApp({.table = "CasinoWar"}, [](lab::Driver& app) {
    long clocked = -1;
    const auto framesUntil = [&](const char* scene, const std::function<bool()>& done) {
      app.Settle();
      const double clock = AnalManager::GetInstance().RoundStartTime();
      clocked = -1;
      MySceneManager::LoadSceneFromName(scene);
      SecondsUntil(app, [&] { return app.Scene() == scene; });
      long waited = 0;
      for (; waited < 300 && !done(); ++waited) {
        if (clocked < 0 && AnalManager::GetInstance().RoundStartTime() != clock) clocked = waited;
        app.Wait(1.0 / 60);
      }
      return waited;
    };
    const long loading = framesUntil("LuckyLadyBlackjack", [&] { return app.CanTap("lastBet"); }) -
                         std::lround(1.7 * 60);
    const auto isShown = [](const char* node) {
      return BaseGameScene::Instance->Find(node).IsActive();
    };
    EXPECT_EQ(framesUntil(TRAINER, [&] { return isShown("speedPanel"); }) - loading, 2);
    EXPECT_EQ(clocked - loading, 1);
    EXPECT_FALSE(isShown("menuPanel"));
    app.Wait(1.0 / 60);
    EXPECT_TRUE(isShown("menuPanel"));
    EXPECT_LT(BaseGameScene::Instance->Find("menuPanel").Alpha(), 1);
    app.Settle();
    EXPECT_TRUE(app.CanTap("startPractice"));
    EXPECT_FALSE(app.CanTap("resume"));
  });
}

// The practice settings take the menu's place, and hold the hands of the last drill started.
TEST(BlackjackTrainer, PracticeSettingsReplaceTheMenuAndKeepOnlyAStartedChoice) {
  RunApp({.table = TRAINER}, [](lab::Driver& app) {
    const auto isOn = [](const char* toggle) {
      return BaseGameScene::Instance->Find<Toggle>(toggle).IsOn();
    };
    app.Play({"startPractice"});
    EXPECT_FALSE(app.Shows("Know every play"));
    app.Play({"hardHands", "close"});
    EXPECT_TRUE(app.CanTap("startPractice"));
    app.Play({"startPractice"});
    EXPECT_TRUE(isOn("hardHands"));
    app.Play({"softHands", "confirmPractice", "settings"});
    EXPECT_TRUE(isOn("hardHands"));
    EXPECT_FALSE(isOn("softHands"));
  });
}

// A drill hand ends without telling the analytics of a round's time: it plays no money.
TEST(BlackjackTrainer, ADrillHandTellsTheAnalyticsNoRoundTime) {
  struct Heard : AnalyticsClient {
    void LogEvent(std::string_view, std::string_view parameter, std::string_view) override {
      *rounds += parameter == "RoundTime";
    }
    std::shared_ptr<int> rounds = std::make_shared<int>(0);
  };
  RunApp({.game = TRAINER}, [](lab::Driver& app) {
    app.Wait(6);
    if (app.CanTap("ok")) app.Play({"ok"});
    auto heard = std::make_unique<Heard>();
    const std::shared_ptr<int> rounds = heard->rounds;
    AnalManager::GetInstance().SetClient(std::move(heard));
    app.Play({"startPractice", "confirmPractice", "stand"});
    ASSERT_TRUE(app.CanTap("nextHand") || app.CanTap("showResult"));
    EXPECT_EQ(*rounds, 0);
  });
}

TEST(BlackjackTrainer, AWholeDrillEndsInItsResultAndMovesNoMoney) {
  RunApp({.game = TRAINER}, [](lab::Driver& app) {
    const Decimal money = app.Money();
    app.Wait(6);
    if (app.CanTap("ok")) app.Play({"ok"});
    app.Play({"startPractice", "hardHands", "softHands", "pairHands", "confirmPractice"});
    EXPECT_TRUE(app.Shows("Please select at least a hand type"));
    app.Play({"dialogOk", "softHands"});
    app.Slide("timeSlider", 0);
    app.Play({"confirmPractice"});

    int hands = 0;
    while (!app.CanTap("showResult") && hands < 2000) {
      if (hands > 0) app.Play({"nextHand"});
      app.Play({std::array{"hit", "stand", "double"}[hands++ % 3]});
    }
    app.Play({"showResult"});
    EXPECT_THAT(app.Texts(), Contains("80/" + std::to_string(hands)));
    EXPECT_EQ(app.Money(), money);
    app.Play({"close"});
    EXPECT_TRUE(app.CanTap("startPractice"));
  });
}

TEST(BlackjackTrainer, InterruptedDrillsKeepTheirRulesAndTheirCounts) {
  const lab::TempFolder data;
  const lab::DriveOptions options{.table = TRAINER, .dataFolder = data.Path()};
  RunApp(options, [](lab::Driver& app) {
    app.Play({"startPractice", "confirmPractice", "stand", "nextHand"});
    app.Play({"settings", "decks", "decks0", "confirmPractice", "double", "nextHand", "double"});
    EXPECT_TRUE(app.Shows("Single Deck - American Style"));
  });
  RunApp(options, [](lab::Driver& app) {
    app.Play({"startPractice", "confirmPractice", "double", "stats"});
    EXPECT_THAT(app.Texts(), Contains("1/1"));
    app.Play({"period1"});
    EXPECT_THAT(app.Texts(), Contains("3/4"));  // the doubles
    EXPECT_EQ(MyPlayerDataSaver::GetLong("Deck1_Hit17_Double_NoSurrender_Peek_totalDouble"), 3);
    EXPECT_EQ(MyPlayerDataSaver::GetString(PlayerPrefKey::BlackjackTrainerStatIndex),
              "Deck4_Hit17_Double_NoSurrender_Peek;Deck1_Hit17_Double_NoSurrender_Peek;");
  });
}

// A share of no hands reads as nothing with its decimal, like every other share of the trainer.
TEST(BlackjackTrainer, StatisticsOfNoHandsReadZeroWithADecimal) {
  RunApp({.table = TRAINER}, [](lab::Driver& app) {
    app.Play({"startPractice", "confirmPractice", "stand", "stats"});
    app.Wait(1.5);
    EXPECT_THAT(app.Texts(), Contains("0/0"));
    EXPECT_THAT(app.Texts(), Contains("0.0%"));
    EXPECT_THAT(app.Texts(), testing::Not(Contains("0%")));
  });
}

TEST(BlackjackTrainer, TheChartFollowsItsRulesFromWhereverTheyCome) {
  RunApp({.table = TRAINER}, [](lab::Driver& app) {
    const auto surrenders = [&] { return CountOf(app, "Rh") - 1; };  // one is in the legend
    app.Play({"strategyCharts"});
    EXPECT_EQ(surrenders(), 0);
    app.Play({"surrenderRule", "surrenderRule1"});
    EXPECT_EQ(surrenders(), 5);

    app.Play({"close", "startPractice", "resetRules", "confirmPractice", "strategyChart"});
    EXPECT_EQ(surrenders(), 0);

    app.Play({"close", "trainerMenu", "houseEdgeCalculator", "resplitAces"});
    EXPECT_EQ(TextOf("houseEdgeText"), "0.58%");
    app.Play({"splits", "splits0", "surrenderRule", "surrenderRule1"});
    EXPECT_EQ(TextOf("houseEdgeText"), "1.15%");
    app.Play({"viewChart"});  // of eight decks
    EXPECT_EQ(surrenders(), 5);
  });
}

// The chart's cells are first gathered, a grid a frame, under the spinner, and then filled a grid
// a frame; later changes of rules fill them the same way, without the spinner.
TEST(BlackjackTrainer, TheChartIsFilledAGridAFrameAndFirstUnderTheSpinner) {
  RunApp({.table = TRAINER}, [](lab::Driver& app) {
    const auto frames = [&app] {
      std::string seen;
      for (int frame = 0; frame < 8; ++frame) {
        app.Step();
        const bool spins =
            Scenes::Popup<LoadingSpinner>(ResourceDefine::LOADING_PREFAB_PATH).IsActive();
        int grids = 0;
        for (const char* grid : {"gridHard", "gridSoft", "gridPair"}) {
          const Value actions = BaseGameScene::Instance->Find(grid).Get("actions");
          grids += !std::get<Value::List>(actions.GetData()).empty();
        }
        seen += (spins ? "s" : "-") + std::to_string(grids) + " ";
      }
      return seen;
    };
    app.Tap("strategyCharts");
    EXPECT_EQ(frames(), "s0 s0 s1 s2 s3 -3 -3 -3 ");
    app.Play({"surrenderRule"});
    app.Tap("surrenderRule1");
    EXPECT_EQ(frames(), "-3 -3 -3 -3 -3 -3 -3 -3 ");
  });
}

TEST(BlackjackTrainer, AChartCellGivenNoPlayKeepsThePlayItShowed) {
  RunApp({.table = TRAINER}, [](lab::Driver& app) {
    app.Play({"strategyCharts"});
    const std::vector<std::string> before = app.Texts();
    ASSERT_THAT(before, Contains("Dh"));
    const Value::List none(17 * 10, Value(static_cast<int>(BlackjackTrainerAction::None)));
    BaseGameScene::Instance->Find("gridHard").Set("actions", none);
    app.Play({});
    EXPECT_EQ(app.Texts(), before);
  });
}

}  // namespace
}  // namespace quenby
