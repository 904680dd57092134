#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QQuickItem>

#include "app/sound/audio_name.h"
#include "app/text/money_text.h"
#include "app/wallet/user_controller.h"
#include "engine/ui/node_state.h"
#include "engine/ui/scenes.h"
#include "games/dice/sicbo/sicbo_dice_shaker.h"
#include "games/dice/sicbo/sicbo_views.h"
#include "lab/screen.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/chips/chip_mover.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

void AtTable(const std::function<void(lab::Driver&)>& body) {
  RunApp({.table = "Sicbo"}, [&](lab::Driver& app) {
    UserController::GetInstance().SetDidPlayOtherGame();
    app.SetBankroll(1000);
    app.Settle();
    body(app);
  });
}

// Whether the balance shows the bankroll less what lies on the board.
testing::AssertionResult Laid(lab::Driver& app, Decimal laid) {
  app.Wait(2);  // the panel counts its way there
  const std::string balance = Utility::ConvertMoneyNormal(app.Bankroll() - laid);
  if (std::ranges::count(app.Texts(), balance) > 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "no balance of " << balance;
}

void Roll(lab::Driver& app, std::vector<int> dice) {
  app.Cards(std::move(dice));
  app.Tap("start");
  app.Settle();
}

TEST(SicboGameController, LaysChipsUndebitedSoThatLeavingLosesNone) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip2", "big", "big", "chip1", "total12"});
    EXPECT_EQ(app.Bankroll(), 1000);
    EXPECT_TRUE(Laid(app, 25));
    app.Open("Morvane");
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000);
  });
}

// A tap on a chip picks it: it alone stands a third larger than the others, ringed, until another
// is picked.
TEST(SicboGameController, ThePickedChipStandsOutFromTheOthers) {
  AtTable([](lab::Driver& app) {
    const auto scale = [](const char* chip) {
      return Scenes::Root().Find(chip).Find("barChip").Get("scale").AsDouble();
    };
    for (const char* picked : {"chip2", "chip4"}) {
      SCOPED_TRACE(picked);
      // A chip that is only picked does not give way under the tap.
      const Node picture = Scenes::Root().Find(picked).Find("chipPicture");
      app.Tap(picked);
      for (int frame = 0; frame < 15; ++frame) {
        EXPECT_EQ(picture.Get("scale").AsDouble(), 1) << frame;
        app.Wait(1.0 / 60);
      }
      app.Wait(0.25);
      for (const char* chip : {"chip1", "chip2", "chip3", "chip4"}) {
        EXPECT_DOUBLE_EQ(scale(chip), std::string(chip) == picked ? 1.3 : 1) << chip;
      }
    }
  });
}

// What the bet panel shows, beside its caption.
std::string BetPanel(lab::Driver& app) {
  const std::vector<std::string> texts = app.Texts();
  const auto caption = std::ranges::find(texts, "Bet");
  return caption == texts.end() || caption + 1 == texts.end() ? "" : *(caption + 1);
}

TEST(SicboGameController, PaysTheRollAndCountsItOnce) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip2", "big", "dice4", "chip1", "triple4", "total12", "comb24"});
    EXPECT_EQ(BetPanel(app), "35");
    app.Cards({4, 4, 4});
    app.Tap("start");
    app.Wait(1);
    EXPECT_EQ(BetPanel(app), "") << "the bet panel goes as the dice are thrown";
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 + 1060);
    EXPECT_TRUE(Laid(app, 0));
    EXPECT_EQ(StatController::Sicbo().Get(Stats::ROUND), 1);
    EXPECT_EQ(StatController::Sicbo().Get(Stats::BIGGEST_BET), 35);
    EXPECT_EQ(StatController::Sicbo().Get(Stats::BIGGEST_WIN), 1095);
    EXPECT_TRUE(app.CanTap("lastBet"));
  });
}

// Each bet is heard once as its chips set off, however soon after the last; doubling the 40 laid
// lays 25, 10 and 5 at once, heard once.
TEST(SicboGameController, HearsEachBetOnce) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip2"});
    const EffectsHeard taps;
    for (int bet = 0; bet < 4; ++bet) {
      app.Tap("big");
      app.Wait(0.05);
    }
    app.Wait(1);
    EXPECT_EQ(taps.Count(AudioName::CHIP_MOVE), 4);
    const EffectsHeard doubled;
    app.Tap("doubleAll");
    app.Wait(1);
    EXPECT_EQ(doubled.Count(AudioName::CHIP_MOVE), 1);
  });
}

// Every chip of the winnings is heard as it flies in, and every chip that goes home is heard as it
// sets off and rings as it lands; a lost slot's chips go to the dealer unheard. The won 1,800
// comes in nine chips, and goes home with the stake's one. The won slot chimes as it lights; the
// banner that follows rises in silence, and the table's start sound closes the round.
TEST(SicboGameController, HearsEveryChipPaidAndTakenHome) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip2", "triple4", "small"});
    const EffectsHeard heard;
    Roll(app, {4, 4, 4});
    EXPECT_EQ(app.Bankroll(), 1000 + 1800 - 10);
    EXPECT_EQ(heard.Count(AudioName::CHIP_MOVE), 9 + 10);
    EXPECT_EQ(heard.Count(AudioName::RECEIVE_GOLD), 10);
    EXPECT_EQ(heard.Count(AudioName::MY_TURN), 1);
    for (const char* win : {AudioName::WIN, AudioName::BIG_WIN, AudioName::JACKPOT_WIN}) {
      EXPECT_EQ(heard.Count(win), 0) << win;
    }
    EXPECT_EQ(heard.Count(AudioName::START_GAME), 1);
  });
}

// The bet panel shows only while a bet lies on the board: not as the table opens, nor once the
// board is cleared, nor through the roll and after it.
TEST(SicboGameController, ShowsTheBetPanelOnlyWhileABetLies) {
  AtTable([](lab::Driver& app) {
    const Node panel = Scenes::Root().Find("currentBetPanel");
    EXPECT_FALSE(panel.IsShown()) << "as the table opens";
    app.Play({"chip2", "big"});
    app.Wait(1);
    EXPECT_TRUE(panel.IsShown());
    EXPECT_EQ(BetPanel(app), "10");
    app.Play({"removeBets"});
    app.Wait(1);
    EXPECT_FALSE(panel.IsShown()) << "once the board is cleared";
    app.Play({"big"});
    app.Cards({1, 2, 4});
    app.Tap("start");
    app.Wait(1);
    EXPECT_FALSE(panel.IsShown()) << "through the roll";
    app.Settle();
    EXPECT_FALSE(panel.IsShown()) << "after it";
    EXPECT_TRUE(app.CanTap("lastBet"));
  });
}

// A won slot's tag reads all that it pays back, in short, and stays within the slot and off its
// dice, however long the amount, on narrow and wide screens alike.
TEST(SicboGameController, AWonSlotsTagReadsWhatItPaysAndKeepsOffItsDice) {
  struct Case {
    std::vector<std::string> taps;
    const char* tag;
  };
  const Case cases[] = {
      {{"25", "double5", "dice5"}, "300"},
      {{"50K", "double5", "1K", "double5", "100", "double5", "25", "double5", "10", "double5"},
       "613.6K"},
  };
  for (const auto& [width, height] : {std::pair(1920, 1080), {1440, 1080}, {2520, 1080}}) {
    for (const Case& round : cases) {
      RunApp({.table = "Sicbo", .width = width, .height = height}, [&](lab::Driver& app) {
        UserController::GetInstance().SetDidPlayOtherGame();
        app.SetBankroll(1'000'000);
        app.Settle();
        for (const std::string& tap : round.taps) {
          app.Tap(tap.starts_with("d") ? tap : "Bet a chip of " + tap);
          app.Settle();
        }
        app.Cards({5, 5, 1});
        app.Tap("start");
        bool paid = false;
        for (int step = 0; step < 160 && !app.CanTap("lastBet"); ++step) {
          app.Wait(0.25);
          paid = paid || app.Shows(round.tag);
          ASSERT_EQ(lab::TagsAmiss(), std::vector<std::string>())
              << width << "x" << height << " paying " << round.tag;
        }
        EXPECT_TRUE(paid) << width << "x" << height << " never showed " << round.tag;
      });
    }
  }
}

// Whether the item of that name is shown at all.
bool Shown(const std::string& name) {
  return ShownOnEachOther(name, name);
}

// Once the plate lifts the dice lie through the whole payout, on bare felt clear of every slot and
// of the buttons that come back with the board, and go a second after the board reopens.
TEST(SicboGameController, TheRolledDiceLieOffTheSlotsUntilTheRoundIsOver) {
  const auto onSomething = [] {
    std::vector<std::string> hit;
    for (const std::string& name : SicboSlotNames()) {
      if (ShownOnEachOther("diceRow", name)) hit.push_back(name);
    }
    for (const char* name : {"boardWin", "removeBets", "doubleBet", "chipBar", "resultTotal"}) {
      if (ShownOnEachOther("diceRow", name)) hit.push_back(name);
    }
    return hit;
  };
  const auto diceShown = [] { return Shown("diceRow"); };
  for (const auto& [width, height] : {std::pair(1920, 1080), {1440, 1080}, {2520, 1080}}) {
    RunApp({.table = "Sicbo", .width = width, .height = height}, [&](lab::Driver& app) {
      UserController::GetInstance().SetDidPlayOtherGame();
      app.SetBankroll(1000);
      app.Settle();
      app.Play({"chip2", "double5", "dice5"});
      app.Cards({5, 5, 1});
      app.Tap("start");
      app.Wait(SicboDiceShaker::SHAKE_TIME + 0.05);
      for (int step = 0; step < 160 && !app.CanTap("lastBet"); ++step) {
        ASSERT_TRUE(diceShown()) << width << "x" << height << " at " << step * 0.25 << " s";
        ASSERT_EQ(onSomething(), std::vector<std::string>()) << width << "x" << height;
        app.Wait(0.25);
      }
      ASSERT_TRUE(app.CanTap("lastBet"));
      EXPECT_TRUE(diceShown()) << "the dice go only after the board reopens";
      EXPECT_EQ(onSomething(), std::vector<std::string>()) << width << "x" << height;
      const double gone = SecondsUntil(app, [&] { return !diceShown(); });
      EXPECT_GT(gone, 0.2);
      EXPECT_LT(gone, 1.2);
    });
  }
}

// Three sixes read 18 Points on the panel, and the dice lie turned every which way.
TEST(SicboGameController, ShowsTheRollOnThePanelAndLetsTheDiceLieTurned) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip2", "big"});
    app.Cards({6, 6, 6});
    app.Tap("start");
    app.Wait(SicboDiceShaker::SHAKE_TIME + 0.05);
    EXPECT_TRUE(app.Shows("18 Points"));
    std::vector<double> turns;
    for (int i = 0; i < 3; ++i) {
      const std::string index = std::to_string(i);
      EXPECT_EQ(Scenes::Root().Find("result" + index).Get("value").AsInt(), 6);
      const Node die = Scenes::Root().Find("die" + index);
      EXPECT_EQ(die.Get("value").AsInt(), 6);
      turns.push_back(die.Rotation());
      EXPECT_GE(turns.back(), 0);
      EXPECT_LT(turns.back(), 360);
    }
    EXPECT_FALSE(turns[0] == turns[1] && turns[1] == turns[2]) << "the dice lie as they fell";
    app.Settle();
  });
}

// Where a part of the shaker stands on the screen, in window pixels, y running down.
QPointF OnScreen(const char* name) {
  const auto* item =
      qobject_cast<const QQuickItem*>(NodeState::ObjectOf(Scenes::Root().Find(name)));
  return item ? item->mapToScene(QPointF(0, 0)) : QPointF();
}

// The plate and the cup drop from above the screen straight down onto their places, the cup in a
// fifth of a second; after the shake the cup is carried off up and to the right, and at the end
// the plate goes back up the way it came.
TEST(SicboGameController, TheCupDropsFromAboveAndIsCarriedOffUpward) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip2", "big"});
    app.Cards({2, 3, 4});
    app.Tap("start");
    const Node cup = Scenes::Root().Find("cup");
    const Node plate = Scenes::Root().Find("plate");
    SecondsUntil(app, [&] { return plate.IsShown(); });
    const QPointF plateFrom = OnScreen("plate");
    SecondsUntil(app, [&] { return cup.IsShown(); });
    const QPointF plateAt = OnScreen("plate");
    EXPECT_LT(plateFrom.y(), plateAt.y() - 500) << "the plate comes from above";
    std::vector<QPointF> path{OnScreen("cup")};
    for (int frame = 0; frame < 12; ++frame) {
      app.Wait(1.0 / 60);
      path.push_back(OnScreen("cup"));
    }
    EXPECT_LT(path.front().y(), path.back().y() - 500) << "the cup comes from above";
    for (size_t i = 1; i < path.size(); ++i) {
      EXPECT_LE(path[i - 1].y(), path[i].y() + 1e-6) << "it only ever falls, frame " << i;
      EXPECT_NEAR(path[i].x(), path.front().x(), 1e-6) << "straight down, frame " << i;
    }
    EXPECT_LT(path.back().y(), plateAt.y()) << "it stands on the plate, not below it";

    const QPointF rested = OnScreen("cup");
    SecondsUntil(app, [&] { return cup.Alpha() < 0.5; });
    const QPointF leaving = OnScreen("cup");
    EXPECT_GT(leaving.x(), rested.x() + 50);
    EXPECT_LT(leaving.y(), rested.y() - 50) << "it is carried off upward";

    const QPointF plateBefore = OnScreen("plate");
    SecondsUntil(app, [&] { return OnScreen("plate").y() < plateBefore.y() - 200; });
    EXPECT_LT(OnScreen("plate").y(), plateBefore.y() - 200);
    EXPECT_TRUE(plate.IsShown()) << "the plate leaves upward before it goes";
    app.Settle();
  });
}

// The cup is shaken hard both ways for its second and comes to rest; then the light comes up over
// a second as the sparks' cone widens, and at the plate's lift the light goes out at once while
// the sparks slow to a stop over half a second and are gone at the end.
TEST(SicboGameController, ShakesTheCupHardThenLightsTheDiceUntilThePlateLifts) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip2", "big"});
    app.Cards({2, 3, 4});
    app.Tap("start");
    const Node group = Scenes::Root().Find("shakerGroup");
    const Node light = Scenes::Root().Find("light");
    const Node sparks = Scenes::Root().Find("sparks");
    const auto at = [&](double intensity, double cone) {
      EXPECT_NEAR(light.Get("intensity").AsDouble(), intensity, 0.1);
      EXPECT_NEAR(sparks.Get("cone").AsDouble(), cone, 1);
    };
    // The shake begins 1.7 s into the roll; the timeline below counts from there.
    const double shakeAt = SecondsUntil(app, [&] { return std::abs(group.Rotation()) > 1e-6; });
    EXPECT_GT(shakeAt, 1.3);
    double most = 0;
    double least = 0;
    for (int frame = 0; frame < 18; ++frame) {
      app.Wait(1.0 / 60);
      most = std::max(most, group.Rotation());
      least = std::min(least, group.Rotation());
    }
    EXPECT_GT(most, 80);
    EXPECT_LT(least, -80);
    EXPECT_LE(std::max(most, -least), 150);
    app.Wait(0.8);  // past the shake's second
    EXPECT_EQ(group.Rotation(), 0);
    EXPECT_FALSE(sparks.IsShown());

    app.Wait(1);  // the light has come half way up
    EXPECT_TRUE(sparks.IsShown());
    at(-0.25, 9);
    app.Wait(1);
    at(0.75, 17);
    app.Wait(2.6);  // just before the lift
    EXPECT_TRUE(light.IsShown());
    EXPECT_NEAR(sparks.Get("speed").AsDouble(), 20, 0.01);
    app.Wait(0.35);
    EXPECT_FALSE(light.IsShown());
    EXPECT_TRUE(sparks.IsShown());
    EXPECT_NEAR(sparks.Get("speed").AsDouble(), 10, 2.5) << "slowing over half a second";
    app.Wait(0.3);
    EXPECT_FALSE(sparks.IsShown());
    app.Settle();
  });
}

// At the fastest speed the dice go sooner after the board reopens, but the result panel still
// fades for its full second.
TEST(SicboGameController, TheResultPanelFadesForAFullSecondAtEverySpeed) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip2", "big"});
    app.Cards({1, 2, 4});
    app.Tap("start");
    // The speed may be changed while the dice roll.
    while (BaseGameScene::Instance->GetGameSpeed() > 0.5) app.Tap("speedPanel");
    for (int step = 0; step < 800 && !app.CanTap("lastBet"); ++step) app.Wait(0.05);
    const double diceGone = SecondsUntil(app, [] { return !Shown("diceRow"); });
    const double panelGone = diceGone + SecondsUntil(app, [] { return !Shown("resultTotal"); });
    EXPECT_LT(diceGone, 0.5);
    EXPECT_GT(panelGone, 0.9);
    EXPECT_LT(panelGone, 1.1);
  });
}

// A won Small, played until the round's win banner shows.
Node PlayUntilTheWinBannerShows(lab::Driver& app) {
  app.Play({"chip2", "small"});
  app.Cards({1, 2, 4});
  app.Tap("start");
  const Node banner = Scenes::Root().Find("boardWin");
  for (int frame = 0; frame < 5000 && !banner.IsShown(); ++frame) app.Step();
  return banner;
}

// The round's win fades in below its place and bounces up into it, over a beat.
TEST(SicboGameController, TheWinBannerRisesIntoPlaceFromBelow) {
  AtTable([](lab::Driver& app) {
    const Node banner = PlayUntilTheWinBannerShows(app);
    ASSERT_TRUE(banner.IsShown());
    const double first = banner.Position().y;
    app.Wait(0.3);
    const double rising = banner.Position().y;
    app.Wait(0.8);
    const double rest = banner.Position().y;
    // Positions on the screen count downward.
    EXPECT_NEAR(first - rest, 58.25, 1);
    EXPECT_LT(rising, first);
  });
}

// The winnings reach the balance once the banner has told them and the won slots are cleared.
TEST(SicboGameController, TheWinningsReachTheBalanceAsTheRoundCloses) {
  AtTable([](lab::Driver& app) {
    const Node banner = PlayUntilTheWinBannerShows(app);
    ASSERT_TRUE(banner.IsShown());
    app.Wait(0.9);
    EXPECT_EQ(PanelAmount("userMoneyPanel"), 990);
    app.Settle();
    EXPECT_EQ(PanelAmount("userMoneyPanel"), 1010);
  });
}

// After the roll the board clears slot by slot, in order, a frame each: the first is cleared while
// the last still shows that it lost. Each slot's colours fade away over half a second.
TEST(SicboGameController, ClearsTheBoardSlotBySlot) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip2", "big"});
    app.Cards({1, 2, 4});
    app.Tap("start");
    const Node first = Scenes::Root().Find("big");
    const Node last = Scenes::Root().Find("dice6");
    const auto shade = [&first] { return first.Find("slotPlate").Get("color").AsColor().a; };
    int frames = 0;
    while (first.Get("look").AsString() != "lost" && frames < 5000) app.Step(), ++frames;
    app.Wait(0.5);
    const double lost = shade();
    while (first.Get("look").AsString() == "lost" && frames < 5000) app.Step(), ++frames;
    ASSERT_LT(frames, 5000);
    EXPECT_EQ(last.Get("look").AsString(), "lost");
    app.Wait(0.25);
    const double fading = shade();
    app.Wait(0.35);
    const double empty = shade();
    EXPECT_LT(empty, lost);
    EXPECT_GT(fading, empty + 0.1 * (lost - empty));
    EXPECT_LT(fading, lost - 0.1 * (lost - empty));
    app.Settle();
    EXPECT_EQ(last.Get("look").AsString(), "");
  });
}

// As the roll is read, a won bet lights yellow, a slot won without a bet cyan, and a lost one
// half black.
TEST(SicboGameController, LightsEachSlotByHowItFared) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip2", "small", "big"});
    app.Cards({1, 2, 4});
    app.Tap("start");
    const auto look = [](const char* slot) {
      return Scenes::Root().Find(slot).Get("look").AsString();
    };
    for (int frame = 0; frame < 5000 && look("total7") != "open"; ++frame) app.Step();
    app.Wait(0.3);
    // The tints of won slots are as strong as the drawing has them; their hue is what counts.
    const struct {
      const char* slot;
      const char* look;
      Color colour;
    } cases[] = {{"small", "won", {1, 235.0 / 255, 4.0 / 255, 0}},
                 {"odd", "open", {0, 1, 1, 0}},
                 {"big", "lost", {0, 0, 0, 0.5}}};
    for (const auto& [slot, fared, colour] : cases) {
      ASSERT_EQ(look(slot), fared) << slot;
      const Color shown = Scenes::Root().Find(slot).Find("slotPlate").Get("color").AsColor();
      EXPECT_NEAR(shown.r, colour.r, 0.01) << slot;
      EXPECT_NEAR(shown.g, colour.g, 0.01) << slot;
      EXPECT_NEAR(shown.b, colour.b, 0.01) << slot;
      if (colour.a > 0) {
        EXPECT_NEAR(shown.a, colour.a, 0.01) << slot;
      }
    }
  });
}

// Once the round's win has shown, the won slots clear one after another, each taking its tag with
// it.
TEST(SicboGameController, ClearsTheWonSlotsOneAfterAnother) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip2", "small", "dice4"});
    app.Cards({1, 2, 4});
    app.Tap("start");
    const Node first = Scenes::Root().Find("small");
    const Node last = Scenes::Root().Find("dice4");
    int frames = 0;
    while (first.Get("win").AsString().empty() && frames < 5000) app.Step(), ++frames;
    while (!first.Get("win").AsString().empty() && frames < 5000) app.Step(), ++frames;
    ASSERT_LT(frames, 5000);
    EXPECT_EQ(first.Get("look").AsString(), "");
    EXPECT_EQ(last.Get("win").AsString(), "20");
    EXPECT_EQ(last.Get("look").AsString(), "won");
    app.Settle();
    EXPECT_EQ(last.Get("win").AsString(), "");
  });
}

TEST(SicboGameController, RemovesDoublesAndRestoresBets) {
  AtTable([](lab::Driver& app) {
    // Removing is offered on an empty board too, where it changes nothing.
    app.Play({"removeBets"});
    EXPECT_TRUE(Laid(app, 0));
    EXPECT_TRUE(app.CanTap("lastBet"));
    EXPECT_TRUE(app.CanTap("removeBets"));
    // With one bet on the board, removing takes it back at once.
    app.Play({"chip3", "small", "removeBets"});
    EXPECT_TRUE(Laid(app, 0));
    EXPECT_TRUE(app.CanTap("lastBet"));
    // Doubling an empty board lays the last bet: 3 on each of the first fourteen slots.
    app.Tap("doubleBet");
    EXPECT_TRUE(Laid(app, 42));
    // In double mode a slot with a bet gets it again, and an empty one the chosen chip.
    app.Play({"doubleBet", "chip3", "big", "total9", "doubleBet", "total9", "big"});
    EXPECT_TRUE(Laid(app, 42 + 3 + 25 + 25 + 25));
    app.Tap("doubleAll");
    EXPECT_TRUE(Laid(app, 2 * 120));
    // Taking back one slot of several leaves the rest.
    app.Play({"doubleBet", "removeBets", "total9", "removeBets"});
    EXPECT_TRUE(Laid(app, 2 * 120 - 100));
  });
}

// While bets are being taken back, each bet's tag carries the cross that marks it, which keeps
// the mark off the slot's caption and dice in the narrowest slots too.
TEST(SicboGameController, MarksTheBetsToTakeBackOnTheirTags) {
  AtTable([](lab::Driver& app) {
    const auto tag = [](const char* slot) {
      return Scenes::Root().Find(slot).Find("slotTag").Get("text").AsString();
    };
    app.Play({"chip3", "odd", "double1", "total17", "removeBets"});
    app.Wait(0.5);
    for (const char* slot : {"odd", "double1", "total17"})
      EXPECT_EQ(tag(slot), "\u00D7 25") << slot;
    EXPECT_EQ(lab::TagsAmiss(), std::vector<std::string>());
    app.Tap("removeBets");
    EXPECT_EQ(tag("odd"), "25");
  });
}

// Chips on their way back keep the board from taps for a quarter of a second.
TEST(SicboGameController, TakesNoTapJustAfterABetIsTakenBack) {
  AtTable([](lab::Driver& app) {
    const auto amount = [](const char* slot) {
      return Scenes::Root().Find(slot).Get("amount").AsString();
    };
    app.Play({"chip3", "big", "small", "even", "removeBets"});
    app.Tap("big");
    app.Tap("small");
    EXPECT_EQ(amount("big"), "");
    EXPECT_EQ(amount("small"), "25");
    app.Wait(0.3);
    app.Tap("small");
    EXPECT_EQ(amount("small"), "");
  });
}

// Meanwhile nothing else of the table takes a tap either: Start, the modes and the chips wait too,
// and clearing a board with nothing on it keeps the table waiting as long.
TEST(SicboGameController, TheWholeTableWaitsForChipsTakenBack) {
  AtTable([](lab::Driver& app) {
    const Node chipBar = Scenes::Root().Find("chipBar");
    app.Play({"chip3", "big", "small", "even", "removeBets"});
    for (const char* control : {"big", "start", "removeBets", "chip1"}) app.Tap(control);
    EXPECT_EQ(chipBar.Get("selected").AsInt(), 3);
    app.Wait(0.3);
    EXPECT_TRUE(app.CanTap("start")) << "no roll was started";
    // Still taking bets back: the tap on the mode's button went unheeded.
    app.Tap("small");
    EXPECT_EQ(Scenes::Root().Find("small").Get("amount").AsString(), "");
    app.Play({"removeBets", "even"});
    EXPECT_TRUE(Laid(app, 0));
    app.Tap("removeBets");
    app.Tap("lastBet");
    EXPECT_TRUE(Laid(app, 0));
    app.Tap("lastBet");
    EXPECT_TRUE(Laid(app, 14 * 3));
  });
}

// A bet taken back leaves its slot as bare as one never bet on, from the next frame.
TEST(SicboGameController, ASlotTakenBackIsBareAtOnce) {
  AtTable([](lab::Driver& app) {
    const auto plate = [](const char* slot) {
      return Scenes::Root().Find(slot).Find("slotPlate").Get("color").AsColor();
    };
    app.Play({"chip3", "big", "small", "removeBets"});
    app.Wait(0.5);
    const auto bet = plate("big");
    app.Tap("big");
    app.Step();
    EXPECT_EQ(plate("big"), plate("odd"));
    EXPECT_NE(bet, plate("odd"));
  });
}

TEST(SicboGameController, TheLastBetKeepsEveryOlderSlot) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip2", "big"});
    Roll(app, {1, 2, 4});
    app.Play({"chip1", "triple1"});
    Roll(app, {1, 2, 4});
    app.SetBankroll(1000);
    app.Tap("lastBet");
    // Big 10 and Triple 1 5 over the untouched 3 on the other twelve of the first fourteen.
    EXPECT_TRUE(Laid(app, 10 + 5 + 12 * 3));
  });
}

// The fourteen slots of the first last bet are laid in turn over about half a second, and the board
// takes no tap, nor Start its tap, until they all lie. Double a Bet on an empty board lays it too,
// out of its mode at once.
TEST(SicboGameController, LaysAManySlottedLastBetInTurn) {
  for (const char* button : {"lastBet", "doubleBet"}) {
    SCOPED_TRACE(button);
    AtTable([button](lab::Driver& app) {
      const Node first = Scenes::Root().Find("big");
      const Node last = Scenes::Root().Find("double3");
      app.Tap(button);
      app.Step();
      EXPECT_EQ(first.Get("look").AsString(), "bet");
      EXPECT_EQ(last.Get("look").AsString(), "");
      EXPECT_FALSE(Scenes::Root().Find("boardModes").Get("doubling").AsBool());
      // Start is offered from the first slot, and it, the other buttons and the chips stand at
      // half strength meanwhile.
      const Node bar = Scenes::Root().Find("actionBar");
      EXPECT_TRUE(app.Shows("Start"));
      EXPECT_TRUE(bar.Get("deaf").AsBool());
      EXPECT_EQ(bar.Get("dimmed").AsDouble(), 0.5);
      EXPECT_EQ(Scenes::Root().Find("chipBar").Get("opacity").AsDouble(), 0.5);
      EXPECT_EQ(Scenes::Root().Find("boardModes").Get("opacity").AsDouble(), 0.5);
      app.Wait(0.25);
      // The bet panel is on its way to the whole of it from the start.
      const std::string shown = BetPanel(app);
      EXPECT_NE(shown, "");
      EXPECT_NE(shown, "0");
      app.Tap("small");
      app.Tap("start");
      EXPECT_EQ(last.Get("look").AsString(), "");
      app.Wait(0.75);
      EXPECT_EQ(last.Get("look").AsString(), "bet");
      EXPECT_TRUE(app.CanTap("doubleAll")) << "no roll was started";
      EXPECT_TRUE(app.CanTap("start"));
      EXPECT_TRUE(Laid(app, 14 * 3));
    });
  }
}

// A bet's chips set off at once, each to a point of its own in the slot. They stay as they landed
// until a slot holds more than fifteen, which then give way to the fewest chips of its bet, a
// moment after the last has landed, and never more than thirty.
TEST(SicboGameController, RebuildsASlotOnlyPastFifteenChips) {
  AtTable([](lab::Driver& app) {
    const auto chipsOnBig = [] {
      int chips = 0;
      for (const auto& [x, count] : StacksWithin("big")) chips += count;
      return chips;
    };
    app.Tap("chip0");
    app.Tap("big");
    app.Wait(0.03);
    EXPECT_EQ(lab::ChipsShown(), 1);
    for (int bet = 1; bet < 15; ++bet) app.Tap("big");
    app.Wait(1);
    EXPECT_EQ(chipsOnBig(), 15);
    app.Tap("big");
    app.Wait(0.3);
    EXPECT_EQ(chipsOnBig(), 16) << "the sixteenth chip lands first";
    app.Wait(0.1);
    EXPECT_EQ(chipsOnBig(), 3) << "10, 5 and 1";
    // 31,016 in thirty chips of 1K, strewn over the slot and not stacked.
    app.SetBankroll(100'000);
    app.Tap("Bet a chip of 1K");
    for (int bet = 0; bet < 31; ++bet) {
      app.Tap("big");
      app.Wait(0.5);
    }
    EXPECT_EQ(chipsOnBig(), 30);
    EXPECT_GT(StacksWithin("big").size(), ChipMover::MAX_STACKS);
  });
}

TEST(SicboGameController, RefusesWhatTheBankrollDoesNotCover) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip2", "big", "even"});
    app.SetBankroll(25);
    app.Tap("doubleAll");
    EXPECT_TRUE(Laid(app, 20));
  });
}

// The board takes a bet a fifth of a second after the table starts, before its money shows.
TEST(SicboGameController, TheBoardTakesBetsBeforeTheMoneyShows) {
  for (const auto& [at, taken] : {std::pair(0.15, false), {0.25, true}}) {
    RunApp({.table = "HiLo"}, [&](lab::Driver& app) {
      app.Open("Sicbo");
      app.Wait(at);
      app.Tap("big");
      app.Wait(1.5);
      EXPECT_EQ(BetPanel(app), taken ? "1" : "") << at;
    });
  }
}

TEST(SicboChips, StackWithAChipOfFifty) {
  const std::vector<Decimal> ladder = SicboChipLadder();
  const std::pair<Decimal, std::vector<Decimal>> stacks[] = {
      {1234, {1000, 100, 100, 25, 5, 1, 1, 1, 1}},
      {175, {100, 50, 25}},
      {1999, {1000, 100, 100, 100, 100, 100, 100, 100, 100, 100, 50, 25, 10, 10, 1, 1, 1, 1}},
  };
  for (const auto& [money, chips] : stacks) {
    EXPECT_EQ(ChipMover::SplitMoney(money, 30, ladder), chips) << money;
  }
}

TEST(SicboBanner, GrowsPastEachThreshold) {
  const std::pair<int, double> sizes[] = {
      {1444, 1}, {1445, 1.175}, {5001, 1.35}, {19000, 1.525}, {19001, 1.7}};
  for (const auto& [sum, size] : sizes) EXPECT_DOUBLE_EQ(SicboBannerSize(sum), size) << sum;
}

}  // namespace
}  // namespace quenby
