#include <gmock/gmock.h>

#include "app/catalogue/game_catalogue.h"
#include "app/constants/messenger_define.h"
#include "app/menus/change_game_panel_isolate.h"
#include "app/menus/game_menu.h"
#include "app/sound/audio_name.h"
#include "app/wallet/user_controller.h"
#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "engine/ui/controls.h"
#include "engine/ui/scenes.h"
#include "services/cloud/device_cloud_client.h"
#include "services/cloud/remote_config.h"
#include "services/cloud/server_data_key.h"
#include "stats/panels/stat_panel_controller.h"
#include "stats/panels/stats_panel_v2.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

using Texts = std::vector<std::string>;
using testing::ElementsAre;

// What stands to the right of a label.
Texts Row(const lab::Driver& app, const std::string& label, int cells = 1) {
  const Texts texts = app.Texts();
  const auto found = std::ranges::find(texts, label);
  return texts.end() - found > cells ? Texts(found + 1, found + 1 + cells) : Texts{};
}

// With an ante of 25.
void Deal(lab::Driver& app) {
  UserController::GetInstance().SetDidPlayOtherGame();
  Store::GetInstance().SetInt(SharedOptions::Jackpot().key, false);
  app.Cards(Ids("Ah Kh Qd 9c  Qh 9h 2h Tc 4s"));
  app.Play({"chip3", "ok", "noBet", "noBet", "noBet"});
}

// The window opens first, and its page is filled a tenth of a second later.
TEST(StatPanels, ThePageIsFilledAsTheWindowOpens) {
  RunApp({.table = "Morvane"}, [](lab::Driver& app) {
    app.Settle();
    const LogLines log;
    app.Tap("stats");
    app.Wait(0.05);
    EXPECT_FALSE(log.Heard("Showing stats: Texas Hold'em Bonus variant: 0 timeRange: AllTime",
                           Log::Level::Error));
    app.Wait(0.1);
    EXPECT_TRUE(log.Heard("Showing stats: Texas Hold'em Bonus variant: 0 timeRange: AllTime",
                          Log::Level::Error));
  });
}

// The first opening at a table chooses the first tab, which taps a moment after the button; a
// tab taps though it is chosen already, and a period changes in silence.
TEST(StatPanels, TheSecondLayoutsTabsTapAndItsPeriodsDoNot) {
  RunApp({.table = "Morvane"}, [](lab::Driver& app) {
    // Taps are quiet for the first seconds after launch.
    app.Wait(12);
    const auto tapsOf = [&app](const std::vector<std::string>& controls) {
      const EffectsHeard ear;
      for (const std::string& control : controls) {
        app.Tap(control);
        app.Wait(0.15);
      }
      return ear.Count(AudioName::BUTTON_TAP);
    };
    EXPECT_EQ(tapsOf({"stats"}), 2U);
    EXPECT_EQ(tapsOf({"range1", "range0"}), 0U);
    EXPECT_EQ(tapsOf({"variantTab0"}), 1U);
    app.Tap("close");
    app.Settle();
    EXPECT_EQ(tapsOf({"stats"}), 1U);
  });
}

// The second layout fills its page a part a frame: the hands and their results first, the chips
// three frames later and the hands' kinds three after that. What is left of a longer page goes a
// fifth of a second after the first rows.
TEST(StatPanels, TheSecondLayoutFillsItsPageAPartAtATime) {
  constexpr double FRAME = 1.0 / 60;
  RunApp({.table = "Morvane"}, [](lab::Driver& app) {
    app.Settle();
    const auto ratios = [&app] { return std::ranges::count(app.Texts(), "0/0"); };
    app.Tap("stats");
    SecondsUntil(app, [&] { return app.Shows("Wins: "); });
    EXPECT_EQ(ratios(), 4);
    EXPECT_FALSE(app.Shows("Biggest Win: "));
    EXPECT_NEAR(SecondsUntil(app, [&] { return app.Shows("Biggest Win: "); }), 3 * FRAME, 0.005);
    EXPECT_EQ(ratios(), 4);
    EXPECT_NEAR(SecondsUntil(app, [&] { return ratios() > 4; }), 3 * FRAME, 0.005);
  });
  RunApp({.table = "Spanish21"}, [](lab::Driver& app) {
    app.Settle();
    app.Play({"stats"});
    app.Scroll("detail", 1);
    app.Settle();
    ASSERT_TRUE(app.Shows("Busted after double"));
    app.Tap("variantTab3");
    EXPECT_NEAR(SecondsUntil(app, [&] { return !app.Shows("Busted after double"); }), FRAME + 0.2,
                0.02);
  });
}

// A closed second-layout window lets go of its page, so that it opens with no rows until the new
// page comes in; the new page goes back to where the window was scrolled to.
TEST(StatPanels, TheSecondLayoutReopensEmptyAndScrolledWhereItWas) {
  RunApp({.table = "Spanish21"}, [](lab::Driver& app) {
    app.Settle();
    app.Play({"stats"});
    app.Scroll("detail", 1);
    app.Settle();
    app.Tap("close");
    app.Settle();
    const ScrollView page(StatsPanelV2::GetInstance().GetNode().Find("detail"));
    app.Tap("stats");
    app.Wait(0.05);
    EXPECT_FALSE(app.Shows("Busted after double"));
    app.Settle();
    EXPECT_TRUE(app.Shows("Busted after double"));
    EXPECT_NEAR(page.Fraction(), 1, 0.01);
  });
}

TEST(StatPanels, HandsPlayedShowSurviveARestartAndReset) {
  const lab::TempFolder data;
  const lab::DriveOptions options{.table = "Morvane", .dataFolder = data.Path()};
  RunApp(options, [](lab::Driver& app) {
    Deal(app);
    app.Play({"bet", "check", "check"});
  });
  RunApp(options, [](lab::Driver& app) {
    Deal(app);
    const LogLines log;
    app.Play({"fold", "stats"});
    // Each page shown is named in the error log.
    EXPECT_TRUE(log.Heard("Showing stats: Texas Hold'em Bonus variant: 0 timeRange: AllTime",
                          Log::Level::Error));
    EXPECT_THAT(Row(app, "Wins: ", 2), ElementsAre("1/2", "50.0%"));
    EXPECT_THAT(Row(app, "Biggest Win: "), ElementsAre("75"));
    EXPECT_THAT(Row(app, "Total Chip Loss: "), ElementsAre("-25"));
    app.Play({"range1"});
    EXPECT_THAT(Row(app, "Folded: "), ElementsAre("1/1"));
    EXPECT_THAT(Row(app, "Biggest Win: "), ElementsAre("0"));

    app.Play({"allGames"});
    EXPECT_TRUE(app.Shows("Total hands: 2"));
    EXPECT_THAT(Row(app, "Texas Hold'em Bonus:", 2), ElementsAre("2", "100%"));
    app.Play({"statsOfMorvane"});
    EXPECT_THAT(Row(app, "Folded: ", 2), ElementsAre("1/2", "50.0%"));
    EXPECT_THAT(Row(app, "Biggest Win: "), ElementsAre("75"));

    // A question left alone is a refusal.
    app.Play({"close", "stats", "range0", "reset"});
    app.Wait(11);
    EXPECT_THAT(Row(app, "Hand played: "), ElementsAre("2"));
    app.Play({"reset", "dialogOk"});
    EXPECT_THAT(Row(app, "Wins: ", 2), ElementsAre("0/0", "0%"));
  });
  RunApp(options, [](lab::Driver& app) {
    app.Play({"stats"});
    EXPECT_THAT(Row(app, "Hand played: "), ElementsAre("0"));
  });
}

TEST(StatPanels, TheMultiGamePanelShowsRulesAndOffersOnlyTablesThatExist) {
  RunApp({.table = "Morvane"}, [](lab::Driver& app) {
    GameMenu::Open(false);
    app.Settle();
    app.Play({"allStats"});
    EXPECT_THAT(Row(app, "Hands: "), ElementsAre("0/0"));

    Messenger::Broadcast(MessengerDefine::OnReceiveNewGamePlayed);
    app.Settle();
    EXPECT_TRUE(app.Shows("dealer"));
    app.Play({"playNow"});
    EXPECT_TRUE(app.Shows("You are currently playing this game"));
    app.Play({"dialogOk", "statsOfBanLuck"});
    EXPECT_EQ(app.CanTap("playNow"), Scenes::Has("BanLuck"));
    EXPECT_EQ(app.CanTap("Rules"), Scenes::Has("BanLuck"));
    EXPECT_EQ(app.Shows("Hands: "), !Scenes::Has("BanLuck"));

    app.Play({"statsOfAll"});
    EXPECT_FALSE(app.CanTap("playNow"));
    for (int tap = 1; tap <= 8; ++tap) {
      app.Play({"cheat"});
      EXPECT_EQ(app.Shows("force show ads"), tap == 8);
    }
  });
}

// Pai Gow Poker has no page: its window chooses no game and keeps the page it showed last.
TEST(StatPanels, ATableWithoutAPageOpensTheWindowOnThePageShownLast) {
  RunApp({.table = "PaiGowPoker"}, [](lab::Driver& app) {
    app.Play({"stats"});
    EXPECT_TRUE(app.Shows("Total hands: 0"));
    app.Play({"statsOfBoston5", "close", "stats"});
    EXPECT_THAT(Row(app, "Hands: ", 2), ElementsAre("0/0", "0%"));
    EXPECT_FALSE(app.Shows("Total hands: 0"));
    app.Play({"statsOfBoston5"});
    EXPECT_THAT(Row(app, "Hands: ", 2), ElementsAre("0/0", "0%"));
  });
}

// The window opens on the page that it showed last, the statistics at first.
TEST(StatPanels, TheWindowOpensOnThePageShownLast) {
  RunApp({.table = "BlackJack"}, [](lab::Driver& app) {
    const Node rules = StatPanelController::GetInstance().GetNode().Find("rulePage");
    app.Play({"stats"});
    EXPECT_TRUE(app.Shows("Hands: "));
    app.Play({"page1", "close", "stats"});
    EXPECT_TRUE(rules.IsActive());
    EXPECT_FALSE(app.Shows("Hands: "));
    app.Play({"page0", "close", "stats"});
    EXPECT_TRUE(app.Shows("Hands: "));
  });
}

// Pai Gow Poker's toggle lights, and its rules can be read, but its figures are not offered: the
// page of figures stays as it was, with a word that they are to come.
TEST(StatPanels, PaiGowPokerOffersItsRulesAndNoFigures) {
  RunApp({.table = "BlackJack"}, [](lab::Driver& app) {
    const char* notYet = "This game is under development.";
    const Node panel = StatPanelController::GetInstance().GetNode();
    app.Play({"stats"});
    app.Scroll("gameList", 0.3);
    app.Play({"statsOfPaiGowPoker"});
    EXPECT_TRUE(app.Shows(notYet));
    EXPECT_TRUE(panel.Find("statsOfPaiGowPoker").Get("current").AsBool());
    EXPECT_THAT(Row(app, "Push: "), ElementsAre("0/0"));
    app.Play({"dialogOk", "statsOfPaiGowPoker"});
    EXPECT_FALSE(app.Shows(notYet)) << "a toggle that is lit already";

    app.Play({"page1"});
    EXPECT_FALSE(app.Shows(notYet));
    EXPECT_TRUE(app.Shows("The deck has 53 cards"));
    app.Play({"page0"});
    EXPECT_TRUE(app.Shows(notYet));
    EXPECT_EQ(panel.Get("title").AsString(), "Blackjack");
    EXPECT_THAT(Row(app, "Push: "), ElementsAre("0/0"));
  });
}

// The column lists the games in their order. Roulette Poker, charted with every game, has no
// toggle: its own table opens the window on no game.
TEST(StatPanels, TheColumnListsItsGamesInOrder) {
  RunApp({.table = "PokerBo"}, [](lab::Driver& app) {
    app.Play({"stats"});
    Texts toggles;
    const Node column = StatPanelController::GetInstance().GetNode().Find("gameList");
    for (const Node& toggle : column.Find("content").Children()) {
      if (toggle.Name().starts_with("statsOf")) toggles.push_back(toggle.Name().substr(7));
    }
    EXPECT_THAT(
        toggles,
        ElementsAre("All", "Morvane", "BlackJack", "Spanish21", "BanLuck", "StudPoker", "Stud5",
                    "TexasHoldem", "Sicbo", "Baccarat", "PaiGowPoker", "HiLo", "VideoPoker",
                    "UltimateTexasHoldem", "LetItRide", "MisStud", "ThreeCardPoker", "HorseRace",
                    "HighCardFlush", "CaribbeanBlackjack", "RedDog", "ThreeCardHoldem",
                    "LuckyLadyBlackjack", "CasinoWar", "BonusSix", "ThreeCardBlackjack",
                    "CrazyFourPoker", "PokerWar", "NineCardFortuneFlush", "OmahaPoker",
                    "CrissCrossPoker", "ThreeCardRummy", "Boston5"));
    EXPECT_TRUE(app.Shows("Total hands: 0"));
  });
}

// With the cloud's switch off the window offers no Ultimate Texas Hold'em, though it opens on that
// table's own page there.
TEST(StatPanels, TheUltimateToggleFollowsTheCloudsSwitchAlsoAtItsOwnTable) {
  const lab::TempFolder data;
  InOwnProcess([&] {
    using namespace ServerDataKey;
    DeviceCloudClient(data.Path() + "/cloud.db")
        .Update({{Production, Config, QuenbyShowUlti}}, [](auto& values) { values[0] = 0; }, {});
  });
  RunApp({.table = "UltimateTexasHoldem", .dataFolder = data.Path()}, [](lab::Driver& app) {
    ASSERT_FALSE(RemoteConfig::ShowUltimateQuenby());
    GameMenu::Open(false);
    app.Settle();
    app.Play({"allStats"});
    EXPECT_TRUE(app.Shows("Hands: "));
    EXPECT_FALSE(app.CanTap("statsOfUltimateTexasHoldem"));
    EXPECT_TRUE(app.CanTap("statsOfBanLuck"));
  });
}

TEST(StatPanels, ATableThatJoinedTheCasinoLaterOpensTheWindowOnItsOwnRounds) {
  RunApp({.table = "Boston5"}, [](lab::Driver& app) {
    UserController::GetInstance().SetDidPlayOtherGame();
    app.Cards(Ids("Kc Qd 8s 5h 3c  7s 7h 2d  7c 9d"));  // three sevens against king high
    app.Play({"chip2", "ok", "noBet", "raise", "stats"});
    EXPECT_THAT(Row(app, "Hands: ", 2), ElementsAre("1/1", "100.0%"));
    EXPECT_THAT(Row(app, "Wins: ", 2), ElementsAre("1/1", "100.0%"));
    EXPECT_THAT(Row(app, "Biggest Win: "), ElementsAre("90"));  // four antes and the ante bonus
  });
}

TEST(StatPanels, AnOpenPageTakesInTheHandThatEndsUnderIt) {
  RunApp({.table = "Morvane"}, [](lab::Driver& app) {
    app.Play({"stats"});
    EXPECT_THAT(Row(app, "Biggest Win: "), ElementsAre("0"));
    StatController::ReportOutcome(GameType::MORVANE, 0, HandOutcome::Win);
    StatController::ReportWinLoseMoney(GameType::MORVANE, 0, 1494);
    app.Wait(0.1);
    EXPECT_THAT(Row(app, "Hand played: "), ElementsAre("1"));
    EXPECT_THAT(Row(app, "Biggest Win: "), ElementsAre("1494"));

    // And so does the window of all the games.
    app.Play({"allGames", "statsOfMorvane"});
    app.Wait(2);
    StatController::ReportOutcome(GameType::MORVANE, 0, HandOutcome::Lose);
    StatController::ReportWinLoseMoney(GameType::MORVANE, 0, -25);
    app.Wait(0.1);
    EXPECT_THAT(Row(app, "Losses: ", 2), ElementsAre("1/2", "50.0%"));
  });
  // And the side menu of a single-game edition, for a game without the second layout.
  RunApp({.game = "Morvane"}, [](lab::Driver& app) {
    Utility::SetCurrentGameType(GameType::HIGH_LOW);
    app.Play({"stats"});
    StatController::ReportOutcome(GameType::HIGH_LOW, 0, HandOutcome::Lose);
    StatController::ReportWinLoseMoney(GameType::HIGH_LOW, 0, -40);
    app.Wait(0.1);
    EXPECT_THAT(Row(app, "Biggest lose: "), ElementsAre("-40"));
  });
}

// The side menu opens with its rows laid, and their figures wait at nothing for a tenth of a second
// before they count up.
TEST(StatPanels, TheSideMenusFiguresCountUpAMomentAfterItOpens) {
  RunApp({.game = "Morvane"}, [](lab::Driver& app) {
    Utility::SetCurrentGameType(GameType::HIGH_LOW);
    StatController::ReportWinLoseMoney(GameType::HIGH_LOW, 0, -40);
    app.Settle();
    app.Tap("stats");
    app.Wait(0.05);
    EXPECT_THAT(Row(app, "Biggest lose: "), ElementsAre("0"));
    app.Wait(1.2);
    EXPECT_THAT(Row(app, "Biggest lose: "), ElementsAre("-40"));
  });
}

TEST(StatPanels, TheSideMenuShowsAndResetsAGameWithoutTheSecondLayout) {
  RunApp({.game = "Morvane"}, [](lab::Driver& app) {
    Utility::SetCurrentGameType(GameType::HIGH_LOW);
    StatController::ReportOutcome(GameType::HIGH_LOW, 0, HandOutcome::Lose);
    StatController::ReportWinLoseMoney(GameType::HIGH_LOW, 0, -40);
    StatController::HighLow().ReportHighestStreak(6);
    app.Play({"stats"});
    EXPECT_THAT(Row(app, "Losses: ", 2), ElementsAre("1/1", "100.0%"));
    EXPECT_THAT(Row(app, "Biggest lose: "), ElementsAre("-40"));
    app.Play({"resetStats", "dialogOk"});
    EXPECT_THAT(Row(app, "Losses: ", 2), ElementsAre("0/0", "0%"));
    EXPECT_THAT(Row(app, "Highest Streak: "), ElementsAre("6")) << "a record, kept through a reset";
  });
}

// A game whose statistics have a window of their own shows none in the side menu, and neither
// does a game without a page of its own there: no figures, and no Reset to wipe them unseen. The
// about page stands in their place, so that the menu is never a bare title. A filled page is
// headed by its game's name.
TEST(StatPanels, TheSideMenuShowsOnlyThePagesOfItsOwnGames) {
  struct Case {
    const char* game;
    bool rows;
    GameType named;
  };
  for (const auto [game, rows, named] :
       {Case{"Morvane", false, GameType::QUENBY_2}, Case{"Sicbo", false, GameType::QUENBY_2},
        Case{"BlackJack", true, GameType::BLACKJACK}, Case{"PokerBo", true, GameType::POKER_Bo}}) {
    RunApp({.game = game}, [&](lab::Driver& app) {
      app.Play({"gameMenu"});
      EXPECT_FALSE(app.Shows("Your statistics")) << game;
      EXPECT_EQ(app.CanTap("resetStats"), rows) << game;
      if (named != GameType::QUENBY_2) {
        const Node heading = ChangeGamePanelIsolate::GetInstance().GetNode().Find("statHeading");
        EXPECT_EQ(heading.Get("text").AsString(), Utility::GetGameNameFromGameType(named));
      }
      EXPECT_EQ(app.Shows(named == GameType::POKER_Bo ? "Bets: " : "Hands: "), rows) << game;
      EXPECT_EQ(app.Shows("A fair deal"), !rows) << game << " and the about page";
    });
  }
}

// A short page of statistics gets a side menu no taller than its rows, with no empty band above
// Reset; a long one fills the tallest panel and scrolls.
TEST(StatPanels, TheSideMenuClosesUpToAShortPage) {
  for (const auto& [game, isShort] :
       {std::pair{"BlackJack", true}, std::pair{"VideoPoker", false}}) {
    RunApp({.game = game}, [&](lab::Driver& app) {
      app.Play({"stats"});
      const Node menu = ChangeGamePanelIsolate::GetInstance().GetNode();
      const Node rows = menu.Find("statRows");
      const double shown = rows.Get("height").AsDouble();
      const double needed = rows.Get("contentHeight").AsDouble();
      if (isShort) {
        EXPECT_NEAR(shown, needed, 2) << game;
        EXPECT_LT(menu.Find("sideMenu").Get("panelHeight").AsDouble(), 980) << game;
      } else {
        EXPECT_LT(shown, needed) << game << " scrolls";
        EXPECT_EQ(menu.Find("sideMenu").Get("panelHeight").AsDouble(), 980) << game;
      }
    });
  }
}

// The window of all the games closes up to a game's few rows and Play, with no empty band between
// them, and takes its full height again for the rules and the charts.
TEST(StatPanels, TheMultiGameWindowClosesUpToAShortPage) {
  RunApp({.table = "Morvane"}, [](lab::Driver& app) {
    GameMenu::Open(false);
    app.Settle();
    app.Play({"allStats", "statsOfBlackJack"});
    const Node panel = StatPanelController::GetInstance().GetNode();
    const auto height = [&] { return panel.Get("panelHeight").AsDouble(); };
    const Node rows = panel.Find("statRows");
    EXPECT_NEAR(rows.Get("height").AsDouble(), rows.Get("contentHeight").AsDouble(), 2);
    EXPECT_LT(height(), 1020);
    app.Play({"page1"});
    EXPECT_EQ(height(), 1020) << "rules";
    app.Play({"page0", "statsOfAll"});
    EXPECT_EQ(height(), 1020) << "charts";
  });
}

// A game chosen low in the column stays in sight as the window closes up to its short page.
TEST(StatPanels, TheChosenGameStaysInSightAsTheWindowClosesUp) {
  RunApp({.table = "PaiGowPoker"}, [](lab::Driver& app) {
    app.Play({"stats"});
    ASSERT_TRUE(app.Shows("Total hands: 0"));
    for (const char* game : {"statsOfSicbo", "statsOfTexasHoldem"}) {
      app.Scroll("gameList", 0);
      app.Play({"statsOfAll", game});
      EXPECT_TRUE(app.CanTap(game)) << game;
    }
  });
}

// Opened on a game near the top, the column keeps its first toggle whole: the window's brief
// short page as it opens scrolls nothing away for good.
TEST(StatPanels, AGameNearTheTopOpensTheColumnFromItsStart) {
  RunApp({.table = "BlackJack"}, [](lab::Driver& app) {
    const Node panel = StatPanelController::GetInstance().GetNode();
    app.Play({"stats"});
    ASSERT_TRUE(panel.Find("statsOfBlackJack").Get("current").AsBool());
    EXPECT_EQ(panel.Find("gameList").Get("contentY").AsDouble(), 0);
  });
}

// Below the top chart each plays its entry once the page is scrolled past its mark, one chart a
// scroll however far it went, and once only until the page is shown again.
TEST(StatPanels, TheChartsPlayOneAScrollAsThePageIsScrolledDown) {
  RunApp({.table = "Morvane"}, [](lab::Driver& app) {
    StatController::ReportOutcome(GameType::MORVANE, 0, HandOutcome::Win);
    StatController::ReportOutcome(GameType::BLACKJACK, 0, HandOutcome::Lose);
    GameMenu::Open(false);
    app.Settle();
    app.Play({"allStats", "statsOfAll"});
    const Node page = StatPanelController::GetInstance().GetNode().Find("charts");
    const auto playing = [&] {
      std::vector<std::string> charts;
      for (const char* chart : {"totalChart", "winChart", "loseChart", "biggestWinChart"}) {
        const Value growth = page.Find(chart).Get("growth");
        const auto* grown = std::get_if<Value::List>(&growth.GetData());
        if (grown && std::ranges::any_of(*grown, [](const Value& v) { return v.AsDouble() > 0; }))
          charts.emplace_back(chart);
      }
      return charts;
    };
    const auto scrollTo = [&](double fraction) {
      ScrollView(page).SetFraction(fraction);
      app.Wait(0.1);
      return playing();
    };
    EXPECT_THAT(playing(), ElementsAre("totalChart"));
    EXPECT_THAT(scrollTo(1), ElementsAre("totalChart", "loseChart"));
    EXPECT_THAT(scrollTo(0.95), ElementsAre("totalChart", "winChart", "loseChart"));
    EXPECT_THAT(scrollTo(1), ElementsAre("totalChart", "winChart", "loseChart", "biggestWinChart"));

    app.Play({"statsOfBlackJack", "statsOfAll"});
    EXPECT_THAT(scrollTo(0.02), ElementsAre("totalChart"));
    EXPECT_THAT(scrollTo(0.2), ElementsAre("totalChart", "winChart"));
  });
}

// Opens the statistics of all games after `losses` lost blackjack hands, and gives the chart of
// losses.
Node LoseChartAfter(lab::Driver& app, int losses) {
  for (int hand = 0; hand < losses; ++hand)
    StatController::ReportOutcome(GameType::BLACKJACK, 0, HandOutcome::Lose);
  GameMenu::Open(false);
  app.Settle();
  app.Play({"allStats", "statsOfAll"});
  return StatPanelController::GetInstance().GetNode().Find("charts").Find("loseChart");
}

// A slice's figure in the legend waits at 0 while the legend fades in, and then counts up to it.
TEST(StatPanels, AChartsFiguresCountUpOnceTheirEntriesAreIn) {
  RunApp({.table = "Morvane"}, [](lab::Driver& app) {
    const Node chart = LoseChartAfter(app, 3);
    const auto first = [&](const char* list) {
      const Value values = chart.Get(list);
      return std::get<Value::List>(values.GetData()).at(0);
    };
    ScrollView(StatPanelController::GetInstance().GetNode().Find("charts")).SetFraction(1);
    app.Wait(0.3);
    EXPECT_GT(first("growth").AsDouble(), 0.5);
    EXPECT_EQ(first("figures").AsString(), "0");
    app.Wait(1.5);
    EXPECT_EQ(first("figures").AsString(), "3");
  });
}

// A legend's figure counts as a counting amount does: whole numbers a twentieth of a second
// apart, in steps of a fourteenth, ending on the amount. The slice's share counts up as it grows
// and takes its sign once it is whole.
TEST(StatPanels, AChartsFiguresAndSharesCountInSteps) {
  RunApp({.table = "Morvane"}, [](lab::Driver& app) {
    const Node chart = LoseChartAfter(app, 100);
    const auto first = [&](const char* list) {
      const Value values = chart.Get(list);
      const auto* entries = std::get_if<Value::List>(&values.GetData());
      return !entries || entries->empty() ? std::string() : entries->at(0).AsString();
    };
    ScrollView(StatPanelController::GetInstance().GetNode().Find("charts")).SetFraction(1);
    Texts figures, shares;
    std::vector<double> changedAt;
    for (const double end = Clock::Time() + 2; Clock::Time() < end; app.Wait(0.01)) {
      if (figures.empty() || figures.back() != first("figures")) {
        figures.push_back(first("figures"));
        changedAt.push_back(Clock::Time());
      }
      if (shares.empty() || shares.back() != first("percents")) shares.push_back(first("percents"));
    }
    EXPECT_THAT(figures, ElementsAre("0", "7", "14", "21", "28", "36", "43", "50", "57", "64", "71",
                                     "78", "85", "92", "99", "100"));
    for (size_t step = 2; step < changedAt.size(); ++step) {
      EXPECT_NEAR(changedAt[step] - changedAt[step - 1], 0.05, 0.02) << figures[step];
    }
    ASSERT_GE(shares.size(), 4u);
    EXPECT_EQ(shares.front(), "0");
    EXPECT_EQ(shares.back(), "100%");
    for (size_t i = 1; i + 1 < shares.size(); ++i) {
      EXPECT_EQ(shares[i].find('%'), std::string::npos) << shares[i];
      EXPECT_LT(std::stod(shares[i - 1]), std::stod(shares[i]));
    }
  });
}

// Each bar fades in over half its growth, each later one by a tenth of its growth quicker.
TEST(StatPanels, TheLaterBarsFadeInQuicker) {
  RunApp({.table = "Morvane"}, [](lab::Driver& app) {
    GameMenu::Open(false);
    app.Settle();
    app.Play({"allStats", "statsOfAll"});
    const Node page = StatPanelController::GetInstance().GetNode().Find("charts");
    const Node bars = page.Find("biggestWinChart");
    for (const double fraction : {1.0, 0.95, 1.0}) {
      ScrollView(page).SetFraction(fraction);
      app.Wait(0.02);
    }
    // From the first frame a bar shows to the first at which it is whole.
    std::vector<double> started(5, -1), whole(5, -1);
    for (const double end = Clock::Time() + 2; Clock::Time() < end;) {
      const double now = Clock::Time();
      const Value fades = bars.Get("fades");
      const auto& list = std::get<Value::List>(fades.GetData());
      ASSERT_EQ(list.size(), 5u);
      for (size_t bar = 0; bar < list.size(); ++bar) {
        if (started[bar] < 0 && list[bar].AsDouble() > 0) started[bar] = now;
        if (whole[bar] < 0 && list[bar].AsDouble() >= 1) whole[bar] = now;
      }
      app.Wait(0.01);
    }
    EXPECT_NEAR(whole[1] - started[1], 0.2, 0.03);
    EXPECT_NEAR(whole[2] - started[2], 0.15, 0.03);
    EXPECT_NEAR(whole[4] - started[4], 0.05, 0.03);
  });
}

}  // namespace
}  // namespace quenby
