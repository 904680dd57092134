#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "app/catalogue/game_catalogue.h"
#include "app/constants/url_define.h"
#include "app/info/change_log.h"
#include "app/info/text_page.h"
#include "app/menus/game_menu.h"
#include "app/sound/audio_name.h"
#include "app/store/player_pref_key.h"
#include "engine/ui/controls.h"
#include "engine/ui/scenes.h"
#include "launch/launch.h"
#include "support/app_test.h"
#include "support/table_probes.h"

namespace quenby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Scrolls the menu until the tile is in reach, if it is there at all.
bool FindTile(lab::Driver& app, const std::string& scene) {
  const auto list = Scenes::FunctionCanvas().Find<ScrollView>("gameScroll");
  for (int tenth = 0; tenth <= 10; ++tenth) {
    list.SetFraction(tenth / 10.0);
    if (app.CanTap("tile" + scene)) return true;
  }
  return false;
}

bool IsTile(const lab::Control& control) {
  return control.name.starts_with("tile");
}

TEST(GameMenu, EveryTableHasRulesAndALiveTileUnderOneTab) {
  RunApp({}, [](lab::Driver& app) {
    for (const std::string& scene : TableNames()) {
      SCOPED_TRACE(scene);
      EXPECT_THAT(LoadGamePages(*Utility::GetGameTypeFromSceneName(scene)), Not(IsEmpty()));
      const bool isOpen = app.Scene() == scene;
      GameMenu::Open(true);
      app.Settle();
      int tabs = 0;
      for (const char* tab : {"gameTab1", "gameTab2", "gameTab3"}) {
        if (!app.CanTap(tab)) continue;
        app.Play({tab});
        EXPECT_TRUE(std::ranges::any_of(app.Controls(), IsTile)) << tab << " is empty";
        tabs += FindTile(app, scene);
      }
      EXPECT_EQ(tabs, 1);
      app.Play({"gameTab0"});
      ASSERT_TRUE(FindTile(app, scene));
      app.Play({"tile" + scene});
      EXPECT_EQ(app.Scene(), scene);
      EXPECT_EQ(app.CanTap("gameTab0"), isOpen) << "only the open table's tile leaves the menu up";
    }
  });
}

// The menu is heard as it opens and closes; a tab, and the game that it leaves for, are silent.
TEST(GameMenu, OnlyOpeningAndClosingAreHeard) {
  RunApp({.table = "BlackJack"}, [](lab::Driver& app) {
    app.Wait(10);
    EffectsHeard effects;
    app.Play({"gameMenu", "gameTab2", "close"});
    EXPECT_EQ(effects.Count(AudioName::BUTTON_TAP), 2);
    app.Play({"gameMenu", "gameTab2"});
    effects.heard.clear();
    app.Play({"tileSpanish21"});
    EXPECT_EQ(app.Scene(), "Spanish21");
    EXPECT_EQ(effects.Count(AudioName::BUTTON_TAP), 0);
  });
}

// Spanish 21 opens its Ban Luck variant when that was the variant last played, except from the
// Ban Luck table itself, whose Spanish 21 tile leaves for Spanish 21.
TEST(GameMenu, SpanishTwentyOneReturnsToItsBanLuckVariant) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) { store.SetInt(PlayerPrefKey::GameVariantOption, 9); });
  RunApp({.table = "BlackJack", .dataFolder = data.Path()}, [](lab::Driver& app) {
    app.Play({"gameMenu", "gameTab2"});
    ASSERT_TRUE(FindTile(app, "Spanish21"));
    app.Play({"tileSpanish21"});
    EXPECT_EQ(app.Scene(), "BanLuck");
    app.Play({"gameMenu", "gameTab2"});
    ASSERT_TRUE(FindTile(app, "Spanish21"));
    app.Play({"tileSpanish21"});
    EXPECT_EQ(app.Scene(), "Spanish21");
  });
}

// The newest game's glow runs round its tile in 1.2 s.
TEST(GameMenu, TheNewestGamesGlowGoesRoundItsTileQuickly) {
  RunApp({}, [](lab::Driver& app) {
    app.Play({"gameMenu"});
    const std::string tile =
        "tile" + Utility::GetGameSceneNameFromGameType(ChangeLogManager::NEWEST_GAME);
    const Node glow = Scenes::FunctionCanvas().Find(tile).Find("newGameGlow");
    const double before = glow.Get("lap").AsDouble();
    app.Wait(0.3);
    const double way = glow.Get("lap").AsDouble() - before;
    EXPECT_NEAR(way < 0 ? way + 1 : way, 0.25, 0.03);
  });
}

// It starts a tenth of a second after the menu has opened, and stops as the menu goes.
TEST(GameMenu, TheNewestGamesGlowWaitsForTheMenuToOpen) {
  RunApp({}, [](lab::Driver& app) {
    app.Tap("gameMenu");
    const std::string tile =
        "tile" + Utility::GetGameSceneNameFromGameType(ChangeLogManager::NEWEST_GAME);
    const auto glows = [&] {
      return Scenes::FunctionCanvas().Find(tile).Find("newGameGlow").IsActive();
    };
    app.Wait(0.55);
    EXPECT_FALSE(glows()) << "while the menu springs open";
    app.Wait(0.2);
    EXPECT_TRUE(glows());
    app.Tap("close");
    EXPECT_FALSE(glows());
  });
}

// It sets off on the top edge 50 units (of 220) from the left, and rounds the corners on a quarter
// circle instead of running into them.
TEST(GameMenu, TheNewestGamesGlowRoundsTheCorners) {
  RunApp({}, [](lab::Driver& app) {
    app.Play({"gameMenu"});
    const std::string name =
        "tile" + Utility::GetGameSceneNameFromGameType(ChangeLogManager::NEWEST_GAME);
    const Node tile = Scenes::FunctionCanvas().Find(name);
    const Node glow = tile.Find("newGameGlow");
    const double width = tile.Get("width").AsDouble();
    const double side = std::min(width, tile.Get("height").AsDouble());
    const double arc = side * 45 / 220;
    glow.Set("lap", 0.0);
    EXPECT_NEAR(glow.Get("x").AsDouble() + glow.Get("width").AsDouble() / 2, side * 50 / 220, 0.01);
    EXPECT_NEAR(glow.Get("y").AsDouble() + glow.Get("height").AsDouble() / 2, 0, 0.01);
    double nearest = width;
    for (int frame = 0; frame < 80; ++frame) {
      const double x = glow.Get("x").AsDouble() + glow.Get("width").AsDouble() / 2;
      const double y = glow.Get("y").AsDouble() + glow.Get("height").AsDouble() / 2;
      nearest = std::min(nearest, std::hypot(width - x, y));
      EXPECT_GE(y, -0.5);
      app.Wait(1.0 / 60);
    }
    EXPECT_NEAR(nearest, arc * (std::sqrt(2.0) - 1), arc * 0.15);
  });
}

TEST(GameMenu, TheTableTakesNoTapsUnderAPanelThatIsComingOrGoing) {
  RunApp({}, [](lab::Driver& app) {
    app.Tap("slotMachine");
    app.Wait(0.1);
    EXPECT_FALSE(app.CanTap("rebet"));
    app.Settle();
    app.Play({"closeSlot", "gameMenu"});

    // A hand dealt now would lose its stake to the change of table.
    app.Tap("tileBlackJack");
    app.Wait(0.1);
    EXPECT_THAT(app.Controls(), IsEmpty());
    app.Settle();

    // A dialog frees the table as soon as it is answered.
    app.Play({"bankroll"});
    app.Tap("dialogOk");
    EXPECT_TRUE(app.CanTap("rebet"));
  });
}

TEST(GameMenu, TheChangeLogShowsAtTheSecondStartOnly) {
  const lab::TempFolder data;
  for (const bool shows : {false, true, false}) {
    RunAppWithNews({.dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.Wait(2);
      EXPECT_EQ(app.Shows("What's new"), shows);
    });
  }
}

TEST(GameMenu, EveryPanelOfTheMultiGameEditionOpensAndCloses) {
  RunApp({}, [](lab::Driver& app) {
    UrlDefine::ANDROID_APP_LINK = "market://quenby";
    UrlDefine::MESSAGE_REQUEST.clear();
    app.Play({"gameMenu", "rate", "about"});
    EXPECT_TRUE(app.Shows("play money"));
    app.Play({"close", "changeLog", "ok"});
    EXPECT_FALSE(app.CanTap("contact"));
    EXPECT_THAT(app.OpenedUrls(), ElementsAre("market://quenby"));

    app.Play({"close", "rules", "tab1"});
    EXPECT_TRUE(app.Shows(LoadGamePages(GameType::MORVANE)[1].title));
    app.Play({"close"});
    EXPECT_TRUE(app.CanTap("gameMenu"));
  });
}

TEST(GameMenu, ASingleGameEditionHasItsOwnMenuAndNews) {
  const lab::TempFolder data;
  RunAppWithNews({.game = "Morvane", .dataFolder = data.Path()}, [](lab::Driver& app) {
    app.Play({"chip3", "ok", "noBet", "noBet", "noBet", "fold"});
    app.Wait(3);
    app.Play({"Show me"});
    EXPECT_TRUE(app.Shows("Settings"));
  });
  RunAppWithNews({.game = "Morvane", .dataFolder = data.Path()}, [](lab::Driver& app) {
    UrlDefine::MESSAGE_REQUEST = "https://chat.test/maker";
    UrlDefine::SUPPORT_MAIL.clear();
    app.Open("Morvane");
    app.Wait(6);
    // The hand played before has moved the money, so the table asks for a bankroll.
    app.Play({"bankrollOk", "rules", "tab1", "close", "gameMenu"});
    EXPECT_FALSE(app.CanTap("gameTab0"));
    // The about page belongs to the trainer's menu alone.
    EXPECT_FALSE(app.CanTap("about"));
    app.Play({"contact", "messenger"});
    EXPECT_FALSE(app.CanTap("mail"));
    app.Play({"closeContact", "close"});
    EXPECT_THAT(app.OpenedUrls(), ElementsAre("https://chat.test/maker"));
    EXPECT_TRUE(app.CanTap("gameMenu"));
  });
}

}  // namespace
}  // namespace quenby
