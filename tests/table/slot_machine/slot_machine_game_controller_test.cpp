#include <QFontMetricsF>
#include <QQuickItem>

#include "app/constants/resource_define.h"
#include "app/info/loading_spinner.h"
#include "app/wallet/user_controller.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/ui/controls.h"
#include "engine/ui/node_state.h"
#include "engine/ui/scenes.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "table/scene/base_game_scene.h"
#include "table/slot_machine/slot_machine_line_effect_controller.h"
#include "table/slot_machine/slot_machine_server.h"

namespace quenby {
namespace {

using SlotMachineServer::GetTicketCount;

std::string Display(const char* name) {
  return Scenes::FunctionCanvas().Find<Text>(name).GetText();
}

// Pulls the lever down and lets it go.
void Pull(lab::Driver& app) {
  app.Drag("lever", 0, 150);
}

// Makes the next spin one that pays.
void SeedAWin() {
  const Decimal bankroll = UserController::GetInstance().BankRoll();
  uint64_t seed = 0;
  do {
    Random::Seed(++seed);
    SlotMachineServer::IncreaseTicket(1, true);
  } while (SlotMachineServer::RequestStartGame(SLOT_STAKE).wins.size() < 2);
  UserController::GetInstance().SetBankRoll(bankroll);
  Random::Seed(seed);
}

// The top bar's notice that spins are waiting comes up on its half-second check, not as the next
// table's bar opens, and goes once the spins are spent.
TEST(SlotMachine, TheBarsNoticeFollowsTheSpinsOnItsHalfSecondCheck) {
  RunApp({.table = "BlackJack"}, [](lab::Driver& app) {
    const auto noticeShown = [] {
      const Node notice = BaseGameScene::Instance->GetNode().Find("slotMachineNotice");
      const auto* item = qobject_cast<const QQuickItem*>(NodeState::ObjectOf(notice));
      return item && item->isVisible();
    };
    ASSERT_GT(GetTicketCount(), 0);
    EXPECT_TRUE(noticeShown());
    app.Open("ThreeCardPoker");
    EXPECT_FALSE(noticeShown());
    app.Wait(0.4);
    EXPECT_FALSE(noticeShown());
    app.Wait(0.15);
    EXPECT_TRUE(noticeShown());
    for (const bool isFree : {true, false}) SlotMachineServer::IncreaseTicket(-60, isFree);
    ASSERT_EQ(GetTicketCount(), 0);
    app.Wait(0.55);
    EXPECT_FALSE(noticeShown());
  });
}

TEST(SlotMachine, TheDailyRewardComesOnceADayAlsoAcrossARestart) {
  const lab::TempFolder data;
  RunApp({.dataFolder = data.Path()}, [](lab::Driver& app) {
    UserController& user = UserController::GetInstance();
    EXPECT_TRUE(app.Shows("30 spins"));
    EXPECT_EQ(user.TimeRefillMoney(), 20);

    user.SetTimeRefillMoney(3);
    app.Play({"slotMachine"});  // a second countdown
    app.AdvanceDate(20.9);
    app.Wait(3);
    EXPECT_EQ(GetTicketCount(), 30);
    app.AdvanceDate(0.2);
    app.Wait(3);
    EXPECT_EQ(Display("spinsLeft"), "60");
    EXPECT_EQ(user.TimeRefillMoney(), 20);
  });
  // The app starts again on a calendar that stands behind that reward, as if the date had been set
  // back: that earns nothing, and locks the next reward out only until the day turns.
  RunApp({.dataFolder = data.Path()}, [](lab::Driver& app) {
    app.Wait(3);
    EXPECT_EQ(GetTicketCount(), 60);
    app.AdvanceDate(20.9);
    app.Wait(3);
    EXPECT_EQ(GetTicketCount(), 60);
    app.AdvanceDate(0.2);
    app.Wait(3);
    EXPECT_EQ(GetTicketCount(), 90);
  });
}

// A countdown keeps its figure for a second as it opens, and for two after the reward it claims.
TEST(SlotMachine, TheCountdownStartsOverASecondLate) {
  RunApp({}, [](lab::Driver& app) {
    app.Play({"slotMachine"});
    EXPECT_EQ(Display("nextReward"), "");
    app.Wait(1.2);
    EXPECT_NE(Display("nextReward"), "");
    app.Play({"closeSlot"});

    app.AdvanceDate(24);
    app.Wait(1.05);
    EXPECT_EQ(GetTicketCount(), 60);
    EXPECT_TRUE(app.Shows("0:0"));
    app.Wait(1.5);
    EXPECT_TRUE(app.Shows("0:0"));
    app.Wait(0.6);
    EXPECT_FALSE(app.Shows("0:0"));
    EXPECT_TRUE(app.Shows("20:59:5"));
  });
}

// The second before the first figure is one of play: it holds while the game stands paused.
TEST(SlotMachine, TheCountdownsFirstSecondWaitsOutAPause) {
  RunApp({}, [](lab::Driver& app) {
    app.Settle();
    Clock::SetTimeScale(0);
    app.Tap("slotMachine");
    app.Wait(1.2);
    const std::string paused = Display("nextReward");
    Clock::SetTimeScale(1);
    EXPECT_EQ(paused, "");
    app.Wait(0.9);
    EXPECT_EQ(Display("nextReward"), "");
    app.Wait(0.2);
    EXPECT_NE(Display("nextReward"), "");
  });
}

TEST(SlotMachine, OnlyAPullAtRestSpendsATicket) {
  RunApp({}, [](lab::Driver& app) {
    SlotMachineServer::IncreaseTicket(93, false);
    app.Play({"slotMachine"});
    // Past 99 the two digits show the count's first figure and its last.
    EXPECT_EQ(Display("spinsLeft"), "13");

    // A push up, or a tap, is no pull.
    app.Drag("lever", 0, -150);
    app.Tap("lever");
    EXPECT_EQ(GetTicketCount(), 123);
    Pull(app);
    EXPECT_FALSE(app.CanTap("lever"));
    EXPECT_FALSE(app.CanTap("closeSlot"));
    app.Settle();
    Pull(app);
    app.Settle();
    app.Play({"slotRules", "close"});
    EXPECT_EQ(GetTicketCount(), 121);

    app.Tap("closeSlot");
    EXPECT_FALSE(app.CanTap("lever"));
    app.Settle();
    app.Play({"slotMachine"});
    Pull(app);
    app.Settle();
    app.Play({"closeSlot"});
    EXPECT_EQ(GetTicketCount(), 120);
  });
}

// However far the finger goes, the lever waits at rest for the release and then swings through
// its whole pull: right down, and back up to rest.
TEST(SlotMachine, TheLeverSwingsItsWholePullOnlyAfterTheRelease) {
  RunApp({}, [](lab::Driver& app) {
    app.Play({"slotMachine"});
    const Node puller = Scenes::FunctionCanvas().Find("puller");
    const auto lift = [&puller] { return puller.Get("lift").AsDouble(); };
    app.Drag("lever", 0, 600);
    EXPECT_GT(lift(), 0.9);
    double lowest = lift();
    int frames = 0;
    for (; frames < 60 && (frames < 2 || lift() < 1); ++frames) {
      app.Step();
      lowest = std::min(lowest, lift());
    }
    EXPECT_LT(lowest, -0.9);
    EXPECT_DOUBLE_EQ(lift(), 1);
    // Eleven poses of 0.045 s each.
    EXPECT_GE(frames * Clock::DeltaTime(), 0.45);
  });
}

TEST(SlotMachine, AWinIsShownWhenTheReelsStopAndKeptIfTheTableIsLeftFirst) {
  RunApp({}, [](lab::Driver& app) {
    const Decimal before = app.Bankroll();
    app.Play({"slotMachine"});
    SeedAWin();
    Pull(app);
    const Decimal won = app.Bankroll() - before;
    EXPECT_GT(won, 0);
    app.Wait(3);
    EXPECT_EQ(Display("win"), "0");
    app.Settle();
    EXPECT_EQ(Display("win"), won.ToString());
    EXPECT_TRUE(app.Shows(app.Bankroll().ToString()));

    SeedAWin();
    Pull(app);
    app.Wait(1);
    app.Open("Morvane");
    EXPECT_EQ(app.Bankroll(), before + 2 * won);
    app.Settle();
    app.Play({"slotMachine"});
    Pull(app);
    app.Settle();
    app.Play({"closeSlot"});
  });
}

TEST(SlotMachine, AWinDuringAHandIsNotThatHands) {
  RunApp({.table = "BlackJack"}, [](lab::Driver& app) {
    const Decimal before = app.Bankroll();
    app.Cards({36, 37, 24, 38, 39, 25});
    app.Play({"rebet", "slotMachine"});
    const Decimal staked = app.Bankroll();
    SeedAWin();
    Pull(app);
    app.Settle();
    app.Play({"closeSlot"});
    const Decimal won = app.Bankroll() - staked;
    app.Play({"stand"});
    const BaseStatReporter& stats = StatController::Blackjack();
    EXPECT_EQ(stats.Get(Stats::CHIP_WIN) + stats.Get(Stats::CHIP_LOSE),
              app.Bankroll() - before - won);
  });
}

TEST(SlotMachine, OffersThreeSpinsForAnAdvertWhenNoneIsLeft) {
  RunApp({}, [](lab::Driver& app) {
    SlotMachineServer::IncreaseTicket(-30, true);
    app.Play({"slotMachine"});
    Pull(app);
    app.Settle();
    EXPECT_TRUE(app.Shows("Not enough spin"));
    app.Wait(6);
    EXPECT_EQ(Display("spinsLeft"), "00");

    Pull(app);
    app.Settle();
    app.Play({"dialogOk"});
    EXPECT_TRUE(app.Shows("Received 3 spin!"));
    EXPECT_EQ(Display("spinsLeft"), "03");
    app.Play({"dialogOk"});
    EXPECT_EQ(Display("spinsLeft"), "02");
    EXPECT_TRUE(app.CanTap("lever"));
  });
}

// The fire runs along the line in half a second, burns at its end for 0.35 s, and goes out at once.
TEST(SlotMachine, TheFireHoldsAtTheLinesEndAndThenGoesOut) {
  RunApp({}, [](lab::Driver& app) {
    app.Play({"slotMachine"});
    const Node canvas = Scenes::FunctionCanvas().Find("lineEffect");
    const Node fire = canvas.Find("fire");
    SlotMachineLineEffectController effects(canvas);
    effects.AnimLineWin(SlotMachineLineType::LINE_1, SlotMachineLineWinType::THREE_APPLE, 100);
    for (int frame = 0; !fire.IsShown(); ++frame) {
      ASSERT_LT(frame, 100);
      app.Wait(0.01);
    }
    app.Wait(0.5 + 0.3);
    EXPECT_TRUE(fire.IsShown());
    EXPECT_EQ(fire.Alpha(), 1);
    app.Wait(0.1);
    EXPECT_FALSE(fire.IsShown());
  });
}

// The machine takes its reels in under the busy indicator the first time it opens, some seventeen
// frames, and not again.
TEST(SlotMachine, BuildsItsReelsUnderTheBusyIndicatorOnce) {
  RunApp({}, [](lab::Driver& app) {
    LoadingSpinner::Hide();
    const auto busyFrames = [&app] {
      app.Tap("slotMachine");
      int frames = 0;
      for (int frame = 0; frame < 40; ++frame) {
        frames += Scenes::Popup<LoadingSpinner>(ResourceDefine::LOADING_PREFAB_PATH).IsActive();
        app.Wait(1.0 / 60);
      }
      return frames;
    };
    EXPECT_NEAR(busyFrames(), 17, 2);
    app.Settle();
    app.Tap("closeSlot");
    app.Settle();
    EXPECT_EQ(busyFrames(), 0);
  });
}

// A line's light runs along with its fire; two apples have no fire, and show only their amount.
TEST(SlotMachine, OnlyALineWithFireLightsUp) {
  RunApp({}, [](lab::Driver& app) {
    app.Play({"slotMachine"});
    const Node canvas = Scenes::FunctionCanvas().Find("lineEffect");
    const Node line = canvas.Find("lines").Children().at(1);
    const Node amount = canvas.Find("amounts").Children().at(1);
    using enum SlotMachineLineWinType;
    for (const SlotMachineLineWinType winType : {TWO_APPLE, THREE_APPLE}) {
      SlotMachineLineEffectController effects(canvas);
      effects.Dismiss();
      effects.AnimLineWin(SlotMachineLineType::LINE_1, winType, 100);
      bool fired = false;
      double mostLit = 0;
      for (int frame = 0; frame < 60; ++frame) {
        app.Wait(1.0 / 60);
        fired |= canvas.Find("fire").IsShown();
        mostLit = std::max(mostLit, line.Get("lit").AsDouble());
      }
      const bool hasFire = winType == THREE_APPLE;
      EXPECT_EQ(fired, hasFire) << static_cast<int>(winType);
      EXPECT_EQ(mostLit, hasFire ? 1 : 0) << static_cast<int>(winType);
      EXPECT_TRUE(amount.IsShown()) << static_cast<int>(winType);
    }
  });
}

// A splash is put out half a second after its last burst, whatever is still in the air; of a
// double splash the first goes as the second throws its last.
TEST(SlotMachine, ASplashGoesOutHalfASecondAfterItsLastBurst) {
  RunApp({}, [](lab::Driver& app) {
    app.Play({"slotMachine"});
    const Node canvas = Scenes::FunctionCanvas().Find("lineEffect");
    const auto inTheAir = [&](const char* splash, size_t burst) {
      const double progress = canvas.Find(splash).Children().at(burst).Get("progress").AsDouble();
      return progress > 0 && progress < 1;
    };
    using enum SlotMachineLineWinType;
    for (const SlotMachineLineWinType winType : {THREE_3_SEVEN, THREE_3_BELL}) {
      SlotMachineLineEffectController effects(canvas);
      const char* const last = winType == THREE_3_SEVEN ? "splash1" : "splash2";
      effects.AnimLineWin(SlotMachineLineType::LINE_1, winType, 100);
      for (int frame = 0; !inTheAir(last, 2); ++frame) {
        ASSERT_LT(frame, 200) << static_cast<int>(winType);
        app.Wait(0.01);
      }
      EXPECT_EQ(inTheAir("splash1", 2), winType == THREE_3_SEVEN);
      app.Wait(0.45);
      EXPECT_TRUE(inTheAir(last, 2));
      app.Wait(0.1);
      for (size_t burst = 0; burst < 3; ++burst) EXPECT_FALSE(inTheAir(last, burst));
    }
  });
}

// Where a line's letters lie in the window, at whatever scale the line is shown.
QRectF LettersOf(const char* name) {
  const auto* item =
      qobject_cast<const QQuickItem*>(NodeState::ObjectOf(Scenes::FunctionCanvas().Find(name)));
  const QFontMetricsF metrics(item->property("font").value<QFont>());
  const QRectF letters = metrics.tightBoundingRect(item->property("text").toString().toUpper());
  const double baseline = (item->height() - metrics.height()) / 2 + metrics.ascent();
  return item->mapRectToScene(letters.translated(0, baseline));
}

// The win swells to twice its size as it counts up, and stays clear of its heading, which stays
// in sight throughout.
TEST(SlotMachine, TheSwellingWinLeavesItsHeadingInSight) {
  RunApp({}, [](lab::Driver& app) {
    app.Play({"slotMachine"});
    SeedAWin();
    Pull(app);
    const Node counter = Scenes::FunctionCanvas().Find("win");
    const Node heading = Scenes::FunctionCanvas().Find("winHeading");
    double largest = 0;
    for (double time = 0; time < 15; time += 0.02) {
      largest = std::max(largest, counter.Get("scale").AsDouble());
      ASSERT_EQ(heading.Get("opacity").AsDouble(), 1) << time;
      ASSERT_GT(LettersOf("win").top(), LettersOf("winHeading").bottom() + 2) << time;
      app.Wait(0.02);
    }
    EXPECT_GE(largest, 2);
  });
}

// The bulbs blink, all together and starting dark, every half second from the popup's start until
// it is first hidden; after that only a spin's chase moves them, and they stay where it stops.
TEST(SlotMachine, TheBulbsBlinkOnlyUntilThePopupIsFirstHidden) {
  RunApp({}, [](lab::Driver& app) {
    app.Tap("slotMachine");
    const Node lights = Scenes::FunctionCanvas().Find("lights");
    const int bulbs = lights.Get("count").AsInt();
    std::vector<int> blinks;
    // Halfway through each blink.
    app.Wait(0.25);
    for (int step = 0; step < 4; ++step) {
      blinks.push_back(lights.Get("litCount").AsInt());
      app.Wait(0.5);
    }
    EXPECT_EQ(blinks, (std::vector<int>{0, bulbs, 0, bulbs}));
    app.Play({"closeSlot", "slotMachine"});
    const int shown = lights.Get("litCount").AsInt();
    for (int step = 0; step < 4; ++step) {
      app.Wait(0.5);
      EXPECT_EQ(lights.Get("litCount").AsInt(), shown) << step;
    }
    Pull(app);
    app.Settle();
    const auto chaseStop =
        std::pair(lights.Get("firstLit").AsInt(), lights.Get("litCount").AsInt());
    EXPECT_EQ(chaseStop.second, 4);
    app.Wait(2);
    EXPECT_EQ(std::pair(lights.Get("firstLit").AsInt(), lights.Get("litCount").AsInt()), chaseStop);
  });
}

}  // namespace
}  // namespace quenby
