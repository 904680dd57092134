// The tables against computer players, played through the whole app.
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <ranges>
#include <set>

#include "app/constants/game_setting.h"
#include "app/constants/messenger_define.h"
#include "app/sound/audio_name.h"
#include "app/start/my_scene_manager.h"
#include "app/store/my_player_data_saver.h"
#include "app/store/player_pref_key.h"
#include "app/text/money_text.h"
#include "app/wallet/user_controller.h"
#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/scenes.h"
#include "games/poker_players/omaha/omaha_scene_controller.h"
#include "games/poker_players/shared/emoticons.h"
#include "games/poker_players/shared/next_hand_notice.h"
#include "games/poker_players/shared/poker_button_bar.h"
#include "games/poker_players/shared/stud5_chip_controller.h"
#include "games/poker_players/shared/stud5_seat.h"
#include "games/poker_players/stud5/stud5_server.h"
#include "games/poker_players/stud5/stud5_setting_panel.h"
#include "games/poker_players/table_settings_steps.h"
#include "lab/players/computer_poker_hand.h"
#include "lab/screen.h"
#include "stats/pages/stat_pages.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/stage.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

constexpr char HOLDEM[] = "TexasHoldem";
constexpr char OMAHA[] = "OmahaPoker";

void AtTable(const char* table, Decimal bankroll, const std::function<void(lab::Driver&)>& body) {
  RunApp({.table = table}, [&](lab::Driver& app) {
    app.SetBankroll(bankroll);
    body(app);
  });
}

// Deals a hand, with these cards where given, and at Five Card Stud shows the first card as it
// asks.
void DealAHand(lab::Driver& app, const char* cards = nullptr) {
  if (cards) app.Cards(Ids(cards));
  app.Play({"deal"});
  if (app.CanTap("showCard0")) app.Play({"showCard0"});
}

// The bankroll falls to `amount` as play leaves it, with no bankroll chosen: the settings page
// stays as it was fitted.
void LeaveBankrollAt(Decimal amount) {
  UserController::GetInstance().SetBankRoll(amount);
  Messenger::Broadcast(MessengerDefine::OnUserMoneyChange);
}

// Where a slider of the settings stands.
double SliderAt(lab::Driver& app, std::string_view name) {
  const std::vector<lab::Control> controls = app.Controls();
  const auto found = std::ranges::find(controls, name, &lab::Control::name);
  return found == controls.end() ? -1 : found->node.Get("value").AsDouble();
}

Decimal Counted(const Stat& stat, const char* table = HOLDEM) {
  const bool omaha = std::string_view(table) == OMAHA;
  return omaha ? StatController::OmahaPoker().Get(stat, 0)
               : StatController::TexasHoldem().Get(stat, 0);
}

// Checks or calls if the human may, and lets a frame pass.
void CheckOrCallForAFrame(lab::Driver& app) {
  for (const char* choice : {"check", "call"}) {
    if (app.CanTap(choice)) {
      app.Tap(choice);
      break;
    }
  }
  app.Wait(1.0 / 60);
}

// Deals, and folds at the human's first turn if the hand gives him one.
void DealAndFold(lab::Driver& app) {
  app.Play({"deal"});
  if (app.CanTap("fold")) app.Play({"fold"});
}

// At Texas Hold'em and at Omaha, paused between hands, a hand dealt to the human's first turn.
void AtEachTablePausedAtTheFirstTurn(const std::function<void(lab::Driver&, const char*)>& body) {
  for (const char* table : {HOLDEM, OMAHA}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      OpenSettings(app);
      PauseBetweenHands(app);
      app.Play({"deal"});
      ASSERT_TRUE(app.CanTap("fold")) << table;
      body(app, table);
    });
  }
}

// At Texas Hold'em and at Omaha, paused between hands, a folded hand played out to its payout,
// where it waits.
void AtEachTablePausedAtAPayout(const std::function<void(lab::Driver&, const char*)>& body) {
  for (const char* table : {HOLDEM, OMAHA}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      OpenSettings(app);
      PauseBetweenHands(app);
      DealAndFold(app);
      app.Settle();
      ASSERT_TRUE(app.CanTap("restart")) << table;
      body(app, table);
    });
  }
}

TEST(PokerTables, RestartCountsOnlyAHandThatIsAbandoned) {
  AtEachTablePausedAtAPayout([](lab::Driver& app, const char* table) {
    EXPECT_EQ(Counted(Stats::ROUND, table), 1) << table;
    EXPECT_EQ(Counted(Stats::WIN, table) + Counted(Stats::LOSE, table), 1) << table;
    const Decimal lost = Counted(Stats::LOSE, table);
    app.Play({"restart"});
    EXPECT_EQ(Counted(Stats::LOSE, table), lost) << table << ": the paid hand was counted again";
    ASSERT_TRUE(app.CanTap("deal")) << table;

    // Given up before its payout, a hand is lost once.
    app.Play({"deal"});
    ASSERT_TRUE(app.CanTap("fold") || app.CanTap("restart")) << table;
    if (app.CanTap("fold")) app.Play({"fold"});
    if (app.CanTap("restart")) {
      app.Tap("restart");
      app.Settle();
      EXPECT_EQ(Counted(Stats::ROUND, table), 2) << table;
      EXPECT_EQ(Counted(Stats::WIN, table) + Counted(Stats::LOSE, table), 2) << table;
    }
  });
}

// A hand paused after its payout is still in play until the restart clears its table: the
// settings offer OK, which tells of the next hand, and not Start.
TEST(PokerTables, APausedHandIsInPlayUntilTheRestart) {
  constexpr char NOTICE[] = "Your change will take effect on next hand!";
  AtEachTablePausedAtAPayout([&](lab::Driver& app, const char* table) {
    app.Play({"settings"});
    EXPECT_FALSE(app.CanTap("deal")) << table << ": Start offered in the pause";
    app.Play({"confirmSettings"});
    EXPECT_TRUE(app.Shows(NOTICE)) << table;
    app.Play({"dialogOk"});
    EXPECT_TRUE(app.CanTap("restart")) << table;
    app.Play({"restart"});
    app.Settle();
    EXPECT_TRUE(app.CanTap("deal")) << table;
  });
}

// The speed stays in reach between hands, and a new one holds at once, in the middle of a hand
// too: a folded seat dims after the badge's fade and a beat, both at the new pace.
TEST(PokerTables, AtTheHoldemTablesANewSpeedHoldsAtOnce) {
  for (const char* table : {HOLDEM, OMAHA}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      app.Settle();
      app.Play({"close"});
      EXPECT_TRUE(app.CanTap("speedPanel")) << table;
      OpenSettings(app);
      app.Play({"deal"});
      ASSERT_TRUE(app.CanTap("fold")) << table;
      app.Play({"speedPanel"});  // one level up, three quarters of the time
      app.Tap("fold");
      const Node mask = BaseGameScene::Instance->GetNode().Find("seat0").Find("blackMask");
      const double fade = 0.25, beat = 0.39;
      EXPECT_NEAR(SecondsUntil(app, [&] { return mask.IsActive(); }),
                  (fade + 1.3 * fade + beat) * 0.75, 0.02)
          << table;
    });
  }
}

// As a round ends every seat still in sends its badge to the pot, one that checked too.
TEST(PokerTables, ACheckedSeatsBadgeFliesToThePotWithTheRest) {
  AtTable(HOLDEM, 5000, [](lab::Driver& app) {
    OpenSettings(app);
    app.Slide("optionPlayers", 2);
    const Node badge = BaseGameScene::Instance->GetNode().Find("seat0").Find("actionItem");
    const Node disc = badge.Find("badgeImage");
    const std::string check = Stud5AcitonItem::PictureOf(Stud5Action::CHECK);
    bool flew = false;
    for (int hand = 0; hand < 10 && !flew; ++hand) {
      app.Play({"deal"});
      for (int frame = 0; frame < 6000 && !flew && !app.CanTap("deal"); ++frame) {
        if (app.CanTap("check")) app.Tap("check");
        if (app.CanTap("call")) app.Tap("call");
        app.Wait(1.0 / 60);
        flew =
            badge.IsActive() && disc.Get("source").AsString() == check && badge.Offset() != Vec2{};
      }
      app.Settle();
    }
    EXPECT_TRUE(flew);
  });
}

// A folded seat stays dimmed after the payout, while the table waits for the next hand.
TEST(PokerTables, AFoldedSeatStaysDimmedWhileTheTableWaits) {
  AtEachTablePausedAtTheFirstTurn([](lab::Driver& app, const char* table) {
    app.Play({"fold"});
    app.Settle();
    ASSERT_TRUE(app.CanTap("restart")) << table;
    const Node seat = BaseGameScene::Instance->GetNode().Find("seat0");
    EXPECT_TRUE(seat.Find("blackMask").IsActive()) << table;
  });
}

TEST(PokerTables, OmahaShowsTheHumansLowAndPaysEachHalfWithItsHand) {
  AtTable(OMAHA, 5000, [](lab::Driver& app) {
    OpenSettings(app);
    PauseBetweenHands(app);
    // A♠ 2♥ with 3♣ 4♦ 5♠ are the best low and a straight; the four computers' quads make pairs.
    app.Cards(
        Ids("As 2h Kc Kd  6s 6c 6d 6h  7s 7c 7d 7h  8s 8c 8d 8h  Ts Tc Td Th  "
            "3c 4d 5s 9h Qc"));
    app.Play({"deal"});
    EXPECT_FALSE(app.Shows("Your low")) << "no low before the flop";
    bool lowShown = false;
    for (int turn = 0; turn < 20 && !app.CanTap("restart"); ++turn) {
      ASSERT_TRUE(app.CanTap("check") || app.CanTap("call"));
      app.Play({app.CanTap("check") ? "check" : "call"});
      lowShown = lowShown || app.Shows("Your low");
    }
    EXPECT_TRUE(lowShown);
    // The low half is shown last, and its number stays on the seat while the table waits.
    EXPECT_TRUE(app.Shows("Low Hand 54321"));
    EXPECT_GT(app.Bankroll(), 5000);
    EXPECT_EQ(StatController::OmahaPoker().Get(Stats::LOW_HAND, 0), 1);
    EXPECT_EQ(Counted(Stats::WIN, OMAHA), 1);
    // His biggest win is what the hand won him, not the two halves that he took, and it is
    // counted as the hand ends with its table cleared.
    app.Play({"restart"});
    app.Settle();
    EXPECT_EQ(Counted(Stats::BIGGEST_WIN, OMAHA), app.Bankroll() - 5000);
  });
}

// The cards of the hand that a statistics page keeps on record under `label`; none without it.
CardIds HandOnRecord(const StatRows& rows, std::string_view label) {
  const auto row = std::ranges::find(rows, label, &StatRow::label);
  return row == rows.end() ? CardIds{} : CardIds(row->cards.begin(), row->cards.end());
}

// Checks, or calls what is bet, until the hand is over and the table waits.
void CallDown(lab::Driver& app) {
  for (int turn = 0; turn < 30 && !app.CanTap("restart") && !app.CanTap("deal"); ++turn) {
    ASSERT_TRUE(app.CanTap("check") || app.CanTap("call"));
    app.Play({app.CanTap("check") ? "check" : "call"});
  }
}

// Sits `players` at the table, with a pause between hands, and calls one hand down to its end.
void PlayAHandToItsEnd(lab::Driver& app, int players) {
  OpenSettings(app);
  app.Slide("optionPlayers", players);
  PauseBetweenHands(app);
  app.Play({"deal"});
  CallDown(app);
}

// Once the winner has been shown, the dimmer fades away while the winner's seat stays lifted over
// the others until the seats are cleared.
TEST(PokerTables, TheWinnerStaysLiftedOnceTheDimmerHasGone) {
  for (const char* table : {HOLDEM, OMAHA}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      PlayAHandToItsEnd(app, 2);
      ASSERT_TRUE(app.CanTap("restart")) << table;
      const Node stage = BaseGameScene::Instance->GetNode();
      EXPECT_FALSE(stage.Find("resultMask").IsActive()) << table;
      const auto lifted = [&] {
        int count = 0;
        for (int seat = 0; seat < 2; ++seat) {
          count += stage.Find("seat" + std::to_string(seat)).Get("z").AsDouble() > 0;
        }
        return count;
      };
      EXPECT_GE(lifted(), 1) << table;
      app.Play({"restart"});
      EXPECT_EQ(lifted(), 0) << table;
    });
  }
}

// As the cards fly in after a hand, the seats let their hands' names go one after another. Omaha
// clears its seats by the same steps.
TEST(PokerTables, TheSeatsClearOneByOneAsTheCardsAreSwept) {
  for (const char* table : {HOLDEM}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      PlayAHandToItsEnd(app, 3);
      ASSERT_TRUE(app.CanTap("restart")) << table;
      const Node stage = BaseGameScene::Instance->GetNode();
      const auto named = [&](int seat) {
        return stage.Find("seat" + std::to_string(seat)).Find("handRank").IsActive();
      };
      // The human calls down to the showdown; a computer may have folded on the way.
      const int last = named(2) ? 2 : 1;
      ASSERT_TRUE(named(0) && named(last)) << table << ": no names at the showdown";
      app.Tap("restart");
      app.Step();
      EXPECT_FALSE(named(0)) << table;
      EXPECT_TRUE(named(last)) << table << ": the last seat cleared with the first";
      app.Settle();
      EXPECT_FALSE(named(last)) << table;
    });
  }
}

// At Omaha's slowest pace the sweep outlasts the time the seats are given to clear: the page comes
// up only once the last card is back in the shoe.
TEST(PokerTables, OmahasSettingsWaitForTheLastSweptCard) {
  AtTable(OMAHA, 5000, [&](lab::Driver& app) {
    app.Play({"deal"});
    while (BaseGameScene::Instance->GetGameSpeed() < 1.5) app.Tap("speedPanel");
    if (app.CanTap("fold")) app.Play({"fold"});
    app.Settle();
    // The hand after is swept at the new pace.
    app.Play({"deal"});
    ASSERT_TRUE(app.CanTap("fold"));
    app.Tap("fold");
    app.Wait(1);
    ASSERT_TRUE(app.CanTap("restart"));
    app.Tap("restart");
    const Node panel = Scenes::FunctionCanvas().Find("settingPanel");
    size_t shown = CardsOnScreen().size();
    EXPECT_GT(shown, 0U);
    for (int frame = 0; frame < 1200 && !panel.IsShown(); ++frame) {
      shown = CardsOnScreen().size();
      app.Step();
    }
    ASSERT_TRUE(panel.IsShown());
    EXPECT_EQ(shown, 0U) << "the page came up over cards still in flight";
  });
}

// However a table goes on after a hand, dealing the next by itself or opening its page, it waits
// until the last swept card has gone.
TEST(PokerTables, WhatFollowsAHandWaitsForTheLastSweptCard) {
  for (const char* table : {HOLDEM, OMAHA, "Stud5"}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      const bool stud = std::string_view(table) == "Stud5";
      if (!stud) app.Play({"optionAutostart"});
      app.Play({"deal"});
      if (stud) app.Play({"showCard0"});
      ASSERT_TRUE(app.CanTap("fold")) << table;
      app.Tap("fold");
      const Node panel = Scenes::FunctionCanvas().Find("settingPanel");
      const auto goesOn = [&] {
        return stud ? panel.IsShown() : Counted(Stats::ROUND, table) == 2;
      };
      size_t shown = CardsOnScreen().size();
      EXPECT_GT(shown, 0U) << table;
      for (int frame = 0; frame < 60 * 120 && !goesOn(); ++frame) {
        shown = CardsOnScreen().size();
        app.Step();
      }
      ASSERT_TRUE(goesOn()) << table;
      EXPECT_EQ(shown, 0U) << table << ": went on over cards still in flight";
    });
  }
}

// Against one computer, deals these cards and checks or calls until the table shows `text`.
void PlayHeadsUpUntil(lab::Driver& app, const CardIds& cards, const std::string& text) {
  OpenSettings(app);
  app.Slide("optionPlayers", 2);
  LeaveSettings(app);
  app.Cards(cards);
  app.Play({"deal"});
  for (int turn = 0; turn < 6 && !app.Shows(text); ++turn) {
    ASSERT_TRUE(app.CanTap("check") || app.CanTap("call"));
    app.Play({app.CanTap("check") ? "check" : "call"});
  }
}

// The human's actions come up from clear at each of his turns, and at the hold'em tables so does
// the restart button after his fold; the raise panel comes up at its own pace, and goes at once
// with a cancel.
TEST(PokerTables, TheHumansButtonsComeUpFromClear) {
  for (const char* table : {HOLDEM, OMAHA, "Stud5"}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      const Node stage = BaseGameScene::Instance->GetNode();
      const Node bar = stage.Find("actionBar");
      const auto comingUp = [&](const Node& node, const std::string& name) {
        SecondsUntil(app, [&] { return app.CanTap(name); });
        EXPECT_LT(node.Alpha(), 0.5) << table << ": " << name;
        return SecondsUntil(app, [&] { return node.Alpha() == 1; });
      };
      app.Tap("deal");
      EXPECT_NEAR(comingUp(bar, "fold"), 0.2, 0.03) << table;
      app.Tap(app.CanTap("bet") ? "bet" : "raise");
      EXPECT_NEAR(comingUp(stage.Find("raisePanel"), "confirmBet"), 0.25, 0.03) << table;
      // A cancel takes the panel away at once, as the buttons come back.
      app.Tap("cancelRaise");
      app.Wait(1.0 / 60);
      EXPECT_FALSE(stage.Find("raisePanel").IsActive()) << table;
      app.Settle();
      if (std::string_view(table) == "Stud5") return;
      app.Tap("fold");
      EXPECT_NEAR(comingUp(bar, "restart"), 0.2, 0.03) << table;
    });
  }
}

// Each new value of a table slider in the settings sounds a chip, and opening the page none.
TEST(PokerTables, TheTableSlidersSoundAChipForEachNewValue) {
  for (const char* table : {HOLDEM, OMAHA, "Stud5"}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      EffectsHeard ear;
      OpenSettings(app);
      EXPECT_EQ(ear.Count(AudioName::CHIP_MOVE), 0u) << table;
      for (const double players : {3.0, 3.2, 4.0}) app.Slide("optionPlayers", players);
      app.Slide("optionTimePerTurn", 20);
      EXPECT_EQ(ear.Count(AudioName::CHIP_MOVE), 3u) << table;
    });
  }
}

// Beside each table slider a minus and a plus move it one down or up within its range, each tap
// sounding a tap and a chip where the value moves; a slide sounds its chip alone.
TEST(PokerTables, TheTableSlidersStepByOneWithMinusAndPlus) {
  for (const char* table : {HOLDEM, OMAHA, "Stud5"}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      OpenSettings(app);
      // Past the quiet of the app's first seconds.
      app.Wait(10);
      EffectsHeard ear;
      app.Slide("optionPlayers", 4);
      EXPECT_EQ(ear.Count(AudioName::CHIP_MOVE), 1u) << table;
      EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), 0u) << table << ": a slide taps";
      ear.heard.clear();
      app.Play({"optionPlayersPlus"});
      EXPECT_EQ(SliderAt(app, "optionPlayers"), 5) << table;
      EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), 1u) << table;
      EXPECT_EQ(ear.Count(AudioName::CHIP_MOVE), 1u) << table;
      // At the top of the multi-game edition's range the plus moves it no further.
      app.Play({"optionPlayersPlus"});
      EXPECT_EQ(SliderAt(app, "optionPlayers"), 5) << table;
      EXPECT_EQ(ear.Count(AudioName::CHIP_MOVE), 1u) << table;
      for (const char* slider : {"optionTimePerTurn", "optionPlayers"}) {
        const double before = SliderAt(app, slider);
        app.Play({std::string(slider) + "Minus"});
        EXPECT_EQ(SliderAt(app, slider), before - 1) << table << " " << slider;
      }
      app.Slide("optionPlayers", 2);
      app.Play({"optionPlayersMinus"});
      EXPECT_EQ(SliderAt(app, "optionPlayers"), 2) << table;
    });
  }
}

// The hole cards fly to the hold'em seats in silence; at stud each dealt card sounds.
TEST(PokerTables, OnlyStudsHoleCardsSoundAsTheyAreDealt) {
  for (const char* table : {HOLDEM, OMAHA, "Stud5"}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      const EffectsHeard ear;
      app.Play({"deal"});
      EXPECT_EQ(ear.Count(AudioName::CARD_DEAL) > 0, std::string_view(table) == "Stud5") << table;
    });
  }
}

TEST(PokerTables, OmahaCountsALowHalfTakenAsAWonHandAndKeepsTheLow) {
  AtTable(OMAHA, 5000, [](lab::Driver& app) {
    OpenSettings(app);
    app.Slide("optionPlayers", 2);
    PauseBetweenHands(app);
    // The human's 3♥ 2♠ make the only low, 7 4 3 2 A; the computer's queens make three.
    app.Cards(Ids("3h 2s Kc Kd  Qs Qd 9s 9d  Ac 4d 7s 9h Qc"));
    app.Play({"deal"});
    // The low half counts as its showcase begins, before the low is named on his seat.
    std::optional<double> counted, named;
    for (int frame = 0; frame < 60 * 120 && !app.CanTap("restart"); ++frame) {
      for (const char* choice : {"check", "call"}) {
        if (app.CanTap(choice)) {
          app.Tap(choice);
          break;
        }
      }
      app.Step();
      if (!counted && StatController::OmahaPoker().Get(Stats::LOW_HAND, 0) == 1)
        counted = Clock::Time();
      if (!named && app.Shows("Low Hand 74321")) named = Clock::Time();
    }
    ASSERT_TRUE(counted && named);
    EXPECT_NEAR(*named - *counted, 1.55, 0.05);
    ASSERT_TRUE(app.CanTap("restart"));
    ASSERT_EQ(app.Bankroll(), 5000) << "half the pot is what he put in";
    EXPECT_EQ(Counted(Stats::WIN, OMAHA), 1);
    EXPECT_EQ(Counted(Stats::LOSE, OMAHA), 0);
    EXPECT_EQ(Counted(Stats::BIGGEST_WIN, OMAHA), 0) << "a half that gave back his own chips";
    EXPECT_EQ(StatController::OmahaPoker().Get(Stats::LOW_HAND, 0), 1);
    // On record as the hand was made: his two cards, then the board's three.
    EXPECT_EQ(HandOnRecord(StatPages::SingleGame(GameType::OMAHA_POKER), "Lowest hand"),
              Ids("3h 2s Ac 4d 7s"));
  });
}

// High-low switched off on the page plays the next hand for the high alone; switched back on, the
// hand after it splits again, and its low is counted and kept on the statistics page.
TEST(PokerTables, OmahasHighLowSwitchTakesFromTheNextHand) {
  AtTable(OMAHA, 5000, [](lab::Driver& app) {
    const CardIds cards = Ids("3h 2s Kc Kd  Qs Qd 9s 9d  Ac 4d 7s 9h Qc");
    const auto playHand = [&] {
      app.Cards(cards);
      app.Play({"deal"});
      CallDown(app);
      ASSERT_TRUE(app.CanTap("restart"));
      app.Play({"restart"});
      app.Settle();
    };
    OpenSettings(app);
    app.Slide("optionPlayers", 2);
    PauseBetweenHands(app);
    OpenSettings(app);
    app.Play({"optionHighlow"});
    playHand();
    EXPECT_FALSE(MyPlayerDataSaver::GetBool(PlayerPrefKey::OmahaHighLowMode, true));
    EXPECT_EQ(StatController::OmahaPoker().Get(Stats::LOW_HAND, 0), 0);
    EXPECT_LT(app.Bankroll(), 5000) << "the computer's queens take the whole pot";
    OpenSettings(app);
    app.Play({"optionHighlow"});
    playHand();
    EXPECT_TRUE(MyPlayerDataSaver::GetBool(PlayerPrefKey::OmahaHighLowMode, false));
    EXPECT_EQ(StatController::OmahaPoker().Get(Stats::LOW_HAND, 0), 1);
    const StatRows page = StatPages::SingleGame(GameType::OMAHA_POKER);
    const auto lowCount = std::ranges::find(page, "Low Hand Count: ", &StatRow::label);
    ASSERT_NE(lowCount, page.end());
    EXPECT_EQ(lowCount->RatioText(), "1/2");
    EXPECT_EQ(HandOnRecord(page, "Lowest hand"), Ids("3h 2s Ac 4d 7s"));
  });
}

// Only a low that takes its half goes on record: one that he holds on a street and folds does not.
TEST(PokerTables, OmahaKeepsOnlyALowThatWinsItsHalf) {
  AtTable(OMAHA, 5000, [](lab::Driver& app) {
    // The human's A♠ 2♥ make 7 4 3 2 A on the flop.
    PlayHeadsUpUntil(app, Ids("As 2h Kc Kd  Qs Qd 9s 9d  3c 4d 7s 9h Qc"), "Your low");
    ASSERT_TRUE(app.Shows("Your low"));
    // His cards are badged for his high alone; the low is told on its panel.
    EXPECT_TRUE(app.Shows("HIGH"));
    EXPECT_FALSE(app.Shows("LOW"));
    app.Play({"fold"});
    app.Settle();
    EXPECT_EQ(HandOnRecord(StatPages::SingleGame(GameType::OMAHA_POKER), "Lowest hand"), CardIds{});
  });
}

// The low steps aside for the raise panel and comes back however the panel goes: also when his
// time runs out with the panel open.
TEST(PokerTables, OmahasLowComesBackWhenTheRaisePanelGoesAtTheEndOfHisTime) {
  AtTable(OMAHA, 5000, [](lab::Driver& app) {
    PlayHeadsUpUntil(app, Ids("As 2h Kc Kd  Qs Qd 9s 9d  3c 4d 7s 9h Qc"), "Your low");
    ASSERT_TRUE(app.Shows("Your low"));
    ASSERT_TRUE(app.CanTap("bet") || app.CanTap("raise"));
    app.Tap(app.CanTap("bet") ? "bet" : "raise");
    app.Wait(0.5);
    ASSERT_FALSE(app.Shows("Your low"));
    for (int tenth = 0; tenth < 600 && app.CanTap("confirmBet"); ++tenth) app.Wait(0.1);
    ASSERT_FALSE(app.CanTap("confirmBet")) << "his time never ran out";
    app.Wait(0.5);
    EXPECT_TRUE(app.Shows("Your low"));
  });
}

TEST(PokerTables, StudKeepsTheHumansBestHandShownDown) {
  AtTable("Stud5", 5000, [](lab::Driver& app) {
    EXPECT_TRUE(HandOnRecord(StatPages::MultiGame(GameType::STUD5), "Best hand").empty());
    app.Cards(Ids("Th Jh Qh Kh Ah"));
    app.Play({"deal", "showCard1"});
    CallDown(app);
    EXPECT_THAT(HandOnRecord(StatPages::MultiGame(GameType::STUD5), "Best hand"),
                testing::UnorderedElementsAreArray(Ids("Th Jh Qh Kh Ah")));
  });
}

TEST(PokerTables, OnlyTheHoldemTablesShowTheWinnerBeforeThePayout) {
  for (const char* table : {"Stud5", HOLDEM}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      const bool stud = std::string_view(table) == "Stud5";
      OpenSettings(app);
      app.Slide("optionPlayers", 2);
      LeaveSettings(app);
      app.Play({"deal"});
      if (stud) app.Play({"showCard1"});
      const Node frame = BaseGameScene::Instance->GetNode();
      const Node mine = frame.Find("seat0"), his = frame.Find("seat1");
      bool lit = false;
      for (int turn = 0; turn < 30 && !app.CanTap("deal"); ++turn) {
        if (app.CanTap("check") || app.CanTap("call")) {
          app.Tap(app.CanTap("check") ? "check" : "call");
        }
        for (int frames = 0;
             frames < 600 && !app.CanTap("deal") && !app.CanTap("check") && !app.CanTap("call");
             ++frames) {
          app.Step();
          // The winner stands lifted over the table before he is paid.
          lit = lit || mine.Get("z").AsDouble() > 1 || his.Get("z").AsDouble() > 1;
        }
      }
      ASSERT_TRUE(app.CanTap("deal")) << table;
      EXPECT_EQ(lit, !stud) << table;
    });
  }
}

TEST(PokerTables, OnlyTheHumansRoyalFlushShownDownIsCounted) {
  // Heads-up, in the order drawn: the human's cards, the computer's, then the board. The royal
  // goes to the computer first, then to the human.
  struct Case {
    const char* table;
    const char* computersRoyal;
    const char* humansRoyal;
  };
  const Case cases[] = {
      {HOLDEM, "2c 7d  Ah Kh  Qh Jh Th 3s 4d", "Ah Kh  2c 7d  Qh Jh Th 3s 4d"},
      {OMAHA, "Qs Qd 9s 9d  Ah Kh 2c 3d  Qh Jh Th 4s 8c",
       "Ah Kh 2c 3d  Qs Qd 9s 9d  Qh Jh Th 4s 8c"},
  };
  for (const Case& hand : cases) {
    AtTable(hand.table, 5000, [&](lab::Driver& app) {
      OpenSettings(app);
      app.Slide("optionPlayers", 2);
      PauseBetweenHands(app);
      app.Cards(Ids(hand.computersRoyal));
      app.Play({"deal"});
      CallDown(app);
      ASSERT_LT(app.Bankroll(), 5000) << hand.table;
      EXPECT_EQ(Counted(Stats::ROYAL_FLUSH, hand.table), 0) << hand.table;

      const Decimal before = app.Bankroll();
      app.Cards(Ids(hand.humansRoyal));
      app.Play({"restart"});
      if (app.CanTap("deal")) app.Play({"deal"});
      CallDown(app);
      ASSERT_GT(app.Bankroll(), before) << hand.table;
      EXPECT_EQ(Counted(Stats::ROYAL_FLUSH, hand.table), 1) << hand.table;
    });
  }
}

// A property of the raise panel's slider now: its "value", or "to", the most that it offers.
double RaiseSlider(const lab::Driver& app, const char* property) {
  for (const lab::Control& control : app.Controls()) {
    if (control.name == "raiseSlider") return control.node.Get(property).AsDouble();
  }
  ADD_FAILURE() << "no raise panel";
  return 0;
}

// The computers think at their own pace after the human has put all his chips in; only his fold
// hurries them. Heads up without the pot's limit, the computer's turn after his all-in takes its
// valuing and at least 1.3 s of thought, where a hurried one would be over in about a second.
TEST(PokerTables, OmahasComputersTakeTheirTimeAfterTheHumansAllIn) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) { store.SetInt(PlayerPrefKey::OmahaPotLimitMode, 0); });
  RunApp({.table = OMAHA, .dataFolder = data.Path()}, [](lab::Driver& app) {
    app.SetBankroll(5000);
    OpenSettings(app);
    app.Slide("optionPlayers", 2);
    LeaveSettings(app);
    app.Play({"deal"});
    if (app.CanTap("allIn")) {
      app.Tap("allIn");
    } else {
      // His option in the big blind: a raise of everything he has.
      app.Tap("raise");
      app.Wait(0.5);
      app.Slide("raiseSlider", RaiseSlider(app, "to"));
      app.Tap("confirmBet");
    }
    ASSERT_EQ(UserController::GetInstance().BankRoll(), 0) << "all his chips are in";
    const Node ring = BaseGameScene::Instance->GetNode().Find("seat1").Find("timeline");
    ASSERT_GT(SecondsUntil(app, [&] { return ring.IsActive(); }), 0);
    EXPECT_GT(SecondsUntil(app, [&] { return !ring.IsActive(); }), 1.2);
  });
}

// A hand won by folds is paid without a showcase: no dimmer, no hand named, no card lit.
TEST(PokerTables, OmahaPaysAHandWonByFoldsWithoutAShowcase) {
  AtTable(OMAHA, 5000, [](lab::Driver& app) {
    OpenSettings(app);
    app.Slide("optionPlayers", 2);
    PauseBetweenHands(app);
    app.Play({"deal"});
    ASSERT_TRUE(app.CanTap("fold"));
    const Node stage = BaseGameScene::Instance->GetNode();
    const Node seat = stage.Find("seat1");
    const Node mask = stage.Find("resultMask");
    app.Tap("fold");
    bool dimmed = false, named = false;
    // The hand is counted once its pot has been paid.
    for (int frame = 0; frame < 60 * 30 && Counted(Stats::LOSE, OMAHA) == 0; ++frame) {
      dimmed = dimmed || mask.IsActive();
      named = named || seat.Find("handRank").IsActive();
      app.Wait(1.0 / 60);
    }
    ASSERT_EQ(Counted(Stats::LOSE, OMAHA), 1) << "the pot was never paid";
    EXPECT_FALSE(dimmed);
    EXPECT_FALSE(named);
  });
}

TEST(PokerTables, OmahaKeepsTheHandsPotLimitWhenTheSwitchFlipsDuringIt) {
  AtTable(OMAHA, 5000, [](lab::Driver& app) {
    app.Play({"deal"});
    // At the flop the human may bet or raise, within a pot of a few blinds.
    app.Play({app.CanTap("check") ? "check" : "call"});
    const char* raise = app.CanTap("bet") ? "bet" : "raise";
    ASSERT_TRUE(app.CanTap(raise));
    app.Play({"settings", "optionPotLimit", "close", "dialogOk", raise});
    EXPECT_LT(RaiseSlider(app, "to"), 1000) << "the switch changed the hand under way";
  });
}

// Omaha's pot limit and high-low are kept by the open settings as they are pressed and stored
// only as the settings close, by a deal or by Close; an app that ends first keeps them as they
// were.
TEST(PokerTables, OmahasTwoSwitchesAreStoredAsTheSettingsClose) {
  const lab::TempFolder data;
  const auto stored = [] {
    return std::pair{MyPlayerDataSaver::GetBool(PlayerPrefKey::OmahaPotLimitMode, true),
                     MyPlayerDataSaver::GetBool(PlayerPrefKey::OmahaHighLowMode, true)};
  };
  RunApp({.table = OMAHA, .dataFolder = data.Path()}, [&](lab::Driver& app) {
    app.Play({"optionPotLimit", "optionHighlow"});
    // Past the autosave, and the app ends with the settings still open.
    app.Wait(10);
    EXPECT_EQ(stored(), std::pair(true, true));
  });
  RunApp({.table = OMAHA, .dataFolder = data.Path(), .seed = 8}, [&](lab::Driver& app) {
    EXPECT_EQ(stored(), std::pair(true, true)) << "the presses were never stored";
    // High-low pressed twice stands as it was; the pot limit's press deals the hand with it.
    app.Play({"optionPotLimit", "optionHighlow", "optionHighlow"});
    EXPECT_EQ(stored(), std::pair(true, true));
    app.Play({"deal", "call"});
    EXPECT_EQ(stored(), std::pair(false, true));
    ASSERT_TRUE(app.CanTap("bet")) << "the flop opens on the human";
    app.Play({"bet"});
    EXPECT_EQ(RaiseSlider(app, "to"), UserController::GetInstance().BankRoll().ToDouble())
        << "no limit but the human's chips";
    app.Play({"cancelRaise", "settings", "optionHighlow", "close", "dialogOk"});
    EXPECT_EQ(stored(), std::pair(false, false));
  });
  RunApp({.table = OMAHA, .dataFolder = data.Path()},
         [&](lab::Driver&) { EXPECT_EQ(stored(), std::pair(false, false)); });
}

// The seats and the pot tell a hand's result, won or lost: no banner follows them.
TEST(PokerTables, AHandIsCountedOnceAndNoBannerTellsIt) {
  const struct {
    const char* cards;
    const Stat& stat;
  } cases[] = {
      // A royal flush for the human against four computers: his two, theirs, then the board.
      {"As Ks  2c 3d  4c 5d  7c 8d  9c 2d  Qs Js Ts 3h 4h", Stats::WIN},
      // His seven high against a computer's pair of queens.
      {"7h 2c  Qc Qd  4c 5d  8c 9d  Jc 3d  Kh Tc 6s 3s 4h", Stats::LOSE},
  };
  for (const auto& hand : cases) {
    AtTable(HOLDEM, 5000, [&](lab::Driver& app) {
      app.Cards(Ids(hand.cards));
      app.Play({"deal"});
      bool banner = false;
      for (int turn = 0; turn < 20 && !app.CanTap("deal"); ++turn) {
        ASSERT_TRUE(app.CanTap("check") || app.CanTap("call"));
        app.Tap(app.CanTap("check") ? "check" : "call");
        for (int step = 0;
             step < 2000 && !app.CanTap("deal") && !app.CanTap("check") && !app.CanTap("call");
             ++step) {
          app.Wait(0.05);
          for (const std::string& text : app.Texts()) {
            banner = banner || text.starts_with("You win") || text.starts_with("You lose");
          }
        }
      }
      EXPECT_FALSE(banner) << hand.cards;
      EXPECT_EQ(Counted(Stats::ROUND), 1) << hand.cards;
      EXPECT_EQ(Counted(hand.stat), 1) << hand.cards;
      EXPECT_EQ(Counted(Stats::WIN) + Counted(Stats::LOSE), 1) << hand.cards;
    });
  }
}

// Once the whole pot has gone to its winner the pot reads 0 until the hand is cleared away.
TEST(PokerTables, APotWonWholeReadsNought) {
  AtTable(HOLDEM, 5000, [](lab::Driver& app) {
    const auto canAct = [&] { return app.CanTap("check") || app.CanTap("call"); };
    app.Cards(Ids("As Ks  2c 3d  4c 5d  7c 8d  9c 2d  Qs Js Ts 3h 4h"));
    app.Play({"deal"});
    std::vector<std::string> read;
    while (canAct()) {
      app.Tap(app.CanTap("check") ? "check" : "call");
      for (int step = 0; step < 400 && !canAct() && !app.CanTap("deal"); ++step) {
        const Text amount = Scenes::Root().Find<Text>("potMoneyText");
        if (amount.IsShown() && (read.empty() || read.back() != amount.GetText())) {
          read.push_back(amount.GetText());
        }
        app.Wait(0.05);
      }
    }
    app.Settle();
    ASSERT_TRUE(app.CanTap("deal"));
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read.back(), "0") << testing::PrintToString(read);
  });
}

// The Bet panel tells the human's chips in the hand until the pot is paid: they leave it as the
// pot's chips set off to a winner, never before, and it reads 0 once the pot is empty.
TEST(PokerTables, TheBetPanelEmptiesAsThePotIsPaid) {
  const struct {
    const char* table;
    bool foldsAtSecondTurn;
    const char* cards = nullptr;
  } cases[] = {
      {HOLDEM, false},
      // A royal flush for the human against four computers: the pot is his.
      {HOLDEM, false, "As Ks  2c 3d  4c 5d  7c 8d  9c 2d  Qs Js Ts 3h 4h"},
      {OMAHA, false},
      {OMAHA, true},
      {"Stud5", false},
  };
  for (const auto& c : cases) {
    const std::string label = std::string(c.table) + (c.foldsAtSecondTurn ? " folding" : "");
    AtTable(c.table, 5000, [&](lab::Driver& app) {
      DealAHand(app, c.cards);
      const Text pot = Scenes::Root().Find<Text>("potMoneyText");
      const auto potReads = [&] {
        return pot.IsShown() ? Decimal::Parse(pot.GetText()).value_or(-1) : Decimal(-1);
      };
      int betMost = 0, turns = 0, frame = 0, potFell = -1, betFell = -1;
      Decimal potMost, potLast = -1;
      int betWhenPotLast = -1, balanceAtPayout = -1, balanceRose = -1;
      while (!app.CanTap("deal") && frame < 60 * 200) {
        if (app.CanTap("check") || app.CanTap("call") || app.CanTap("fold")) {
          const bool folds = c.foldsAtSecondTurn && turns++ == 1;
          app.Tap(folds ? "fold" : app.CanTap("check") ? "check" : "call");
        }
        app.Wait(0.05);
        ++frame;
        const int bet = PanelAmount("currentBetPanel");
        const int balance = PanelAmount("userMoneyPanel");
        const Decimal amount = potReads();
        if (amount < 0) continue;
        if (amount > potMost) potMost = amount;
        // The share leaves the pot as its pile comes up beside it, at Stud before the pot's
        // amount is written down.
        const Node share = Scenes::Root().FindOptional("wonChips");
        const bool shared = share && share.IsShown();
        if (potFell < 0 && (amount < potMost || shared)) potFell = frame;
        if (potFell < 0) balanceAtPayout = balance;
        if (potFell > 0 && balanceRose < 0 && balance > balanceAtPayout) balanceRose = frame;
        if (bet > betMost && betFell < 0) betMost = bet;
        if (betFell < 0 && bet < betMost) betFell = frame;
        potLast = amount;
        betWhenPotLast = bet;
      }
      ASSERT_TRUE(app.CanTap("deal")) << label;
      ASSERT_GT(betMost, 0) << label << ": the human's chips never showed";
      ASSERT_GT(potFell, 0) << label << ": the pot was never paid";
      ASSERT_GT(betFell, 0) << label << ": the Bet panel never emptied beside the pot";
      EXPECT_GE(betFell, potFell - 1) << label << ": the Bet panel emptied before the payout";
      EXPECT_LE(betFell, potFell + 20) << label << ": the Bet panel outlasted the payout";
      EXPECT_EQ(potLast, 0) << label;
      EXPECT_EQ(betWhenPotLast, 0) << label << ": Bet stood beside an empty pot";
      // A share of his rises on the balance only once its chips have reached his seat.
      if (c.cards) {
        EXPECT_GT(balanceRose, 0) << label << ": his pot never reached the balance";
      }
      if (balanceRose > 0) {
        EXPECT_GE(balanceRose, potFell + 15) << label;
      }
    });
  }
}

// A refill taken while the pot is paid, for an advert or from the free refills, reaches the
// balance at once, on top of what it holds back of the payout; the human's share still follows as
// it reaches his seat, and the wallet ends with both.
TEST(PokerTables, ARefillDuringThePayoutShowsAtOnceAndThePayoutCountsOnFromIt) {
  constexpr int ADVERT_REFILL = 100 * 20 + 3109;
  const struct {
    const char* table;
    bool free;
    const char* cards = nullptr;
  } cases[] = {
      // A royal flush for the human against four computers: the pot is his.
      {HOLDEM, false, "As Ks  2c 3d  4c 5d  7c 8d  9c 2d  Qs Js Ts 3h 4h"},
      {HOLDEM, true, "As Ks  2c 3d  4c 5d  7c 8d  9c 2d  Qs Js Ts 3h 4h"},
      {OMAHA, false},
      {OMAHA, true},
      {"Stud5", false},
  };
  for (const auto& c : cases) {
    const std::string label = std::string(c.table) + (c.free ? ", free refill" : ", advert");
    AtTable(c.table, 5000, [&](lab::Driver& app) {
      DealAHand(app, c.cards);
      int betMost = 0, frame = 0;
      std::optional<int> held;
      while (!held && !app.CanTap("deal") && ++frame < 60 * 200) {
        CheckOrCallForAFrame(app);
        const int bet = PanelAmount("currentBetPanel");
        betMost = std::max(betMost, bet);
        // The human's chips leave the Bet panel as the payout begins.
        if (bet < betMost) held = PanelAmount("userMoneyPanel");
      }
      ASSERT_TRUE(held) << label << ": no payout";
      const Decimal bankrollAtPayout = app.Bankroll();
      if (c.free) {
        app.Tap("bankroll");
      } else {
        Messenger::Broadcast(MessengerDefine::WatchAdsReceiveMoney);
      }
      const Decimal refill = app.Bankroll() - bankrollAtPayout;
      ASSERT_GT(refill, 0) << label;
      if (!c.free) {
        EXPECT_EQ(refill, ADVERT_REFILL) << label;
      }
      app.Wait(0.6);
      EXPECT_EQ(PanelAmount("userMoneyPanel"), *held + refill) << label << ": not at once";
      for (int step = 0; step < 200 && !app.CanTap("deal"); ++step) {
        if (app.CanTap("dialogOk")) app.Tap("dialogOk");
        app.Wait(0.1);
      }
      app.Settle();
      ASSERT_TRUE(app.CanTap("deal")) << label;
      EXPECT_EQ(app.Bankroll(), bankrollAtPayout + refill) << label;
      EXPECT_EQ(PanelAmount("userMoneyPanel"), app.Bankroll()) << label;
      if (c.cards) {
        EXPECT_GT(app.Bankroll(), *held + refill) << label << ": his pot was lost";
      }
    });
  }
}

// With auto-start on, Hold'em deals the next hand as soon as the table is cleared, Omaha half a
// second later.
TEST(PokerTables, AutoStartDealsTheNextHandAtEachTablesPace) {
  for (const auto& [table, delay] : {std::pair(HOLDEM, 0.0), {OMAHA, 0.5}}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      app.Play({"optionAutostart", "deal"});
      const Node seat = BaseGameScene::Instance->GetNode().Find("seat0");
      // The seats go as the table is cleared, and come back with the next hand.
      std::optional<double> cleared;
      for (int step = 0; step < 20000 && Counted(Stats::ROUND, table) < 2; ++step) {
        CheckOrCallForAFrame(app);
        if (!seat.IsShown() && !cleared) cleared = Clock::Time();
      }
      ASSERT_EQ(Counted(Stats::ROUND, table), 2) << table << ": no next hand";
      EXPECT_NEAR(Clock::Time() - cleared.value_or(Clock::Time()), delay, 0.05) << table;
    });
  }
}

TEST(PokerTables, AnActionLateInTheTurnIsNotUndoneByTheTimer) {
  AtTable(HOLDEM, 5000, [](lab::Driver& app) {
    app.Play({"deal"});
    ASSERT_TRUE(app.CanTap("fold"));
    // The turn lasts 15 s; the human answers with two to spare.
    app.Wait(13);
    ASSERT_TRUE(app.CanTap("call") || app.CanTap("check"));
    app.Tap(app.CanTap("call") ? "call" : "check");
    app.Wait(5);
    EXPECT_EQ(Counted(Stats::FOLD), 0);
    app.Settle();
    EXPECT_TRUE(app.TakeFaults().empty());
  });
}

TEST(PokerTables, NoHandBeginsThatTheBankrollCannotCover) {
  for (const char* table : {HOLDEM, OMAHA, "Stud5"}) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      // The blinds of Hold'em and Omaha are 14 and 28 and the stud ante is 10, by default: the
      // player is offered chips in place of a hand.
      LeaveBankrollAt(5);
      app.Tap("deal");
      app.Settle();
      EXPECT_FALSE(app.CanTap("fold")) << table;
      EXPECT_GT(app.Bankroll(), 5) << table;
      ASSERT_TRUE(app.CanTap("dialogOk")) << table;
      app.Play({"dialogOk"});
      const Decimal refilled = app.Bankroll();
      app.Play({"deal"});
      EXPECT_LT(app.Bankroll(), refilled) << table << ": the refill pays for the next hand";
    });
  }
}

TEST(PokerTables, ABankrollLoweredDuringTheHandIsNeverOverdrawn) {
  InOwnProcess([] {
    struct : Stud5Server::Client {
    } client;
    lab::WaitingTimer timer;
    Stud5Server server(client, timer);
    UserController& wallet = UserController::GetInstance();
    wallet.SetBankRoll(1000);
    ASSERT_TRUE(server.RequestStartGame(2, 10, 30, Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN));
    server.RequestOpenCard(-1);
    server.Continue();
    ASSERT_EQ(server.GetCurrentTurnIndex(), 0);
    // The player sets most of his chips aside, then goes all in with what he kept.
    wallet.SetBankRoll(100);
    ASSERT_TRUE(server.RequestBet(0, 1000));
    EXPECT_EQ(wallet.BankRoll(), 0);
    EXPECT_EQ(server.GetBetOf(0), 100);
    EXPECT_EQ(server.GetPlayer(0).moneyLeft, 0);
  });
}

TEST(PokerTables, TheHumansTurnStandsStillWhileAPanelCoversTheTable) {
  AtTable(HOLDEM, 5000, [](lab::Driver& app) {
    app.Play({"deal"});
    ASSERT_TRUE(app.CanTap("fold"));
    // Far longer than his turn, read in the settings.
    OpenSettings(app);
    app.Wait(90);
    LeaveSettings(app);
    EXPECT_TRUE(app.CanTap("fold")) << "his time ran out under the settings";
    app.Wait(90);
    EXPECT_FALSE(app.CanTap("fold")) << "his time never ran out";
  });
}

TEST(PokerTables, AComputersRingRunsOverTheWholeTurnAsTheHumansDoes) {
  AtTable(HOLDEM, 5000, [](lab::Driver& app) {
    const Node frame = BaseGameScene::Instance->GetNode();
    const auto ringOf = [&](int seat) {
      return frame.Find("seat" + std::to_string(seat)).Find("timeline");
    };
    // How much of itself the ring fills over a moment.
    const auto pace = [&](const Node& timeline) {
      const Node ring = timeline.Find("timerRing");
      const double before = ring.Get("fill").AsDouble();
      app.Wait(0.3);
      EXPECT_TRUE(timeline.IsActive()) << "the turn ended too soon to measure";
      return ring.Get("fill").AsDouble() - before;
    };
    app.Play({"deal"});
    ASSERT_TRUE(app.CanTap("call"));
    const double human = pace(ringOf(0));
    app.Tap("call");
    Node thinking;
    app.WaitFor([&] {
      for (int seat = 1; seat < 5 && !thinking; ++seat) {
        if (ringOf(seat).IsActive()) thinking = ringOf(seat);
      }
      return static_cast<bool>(thinking);
    });
    EXPECT_GT(human, 0);
    EXPECT_NEAR(pace(thinking), human, human / 10);
  });
}

TEST(PokerTables, AHandCountsFromItsDealAndAFoldWhenItIsMade) {
  AtTable(HOLDEM, 5000, [](lab::Driver& app) {
    // Seven seats: once the human folds, the computers play the hand on without him.
    app.Play({"deal"});
    ASSERT_TRUE(app.CanTap("fold"));
    EXPECT_EQ(Counted(Stats::ROUND), 1) << "at the deal";
    EXPECT_EQ(Counted(Stats::WIN) + Counted(Stats::LOSE), 0) << "at the deal";
    app.Tap("fold");
    app.Wait(1);
    EXPECT_EQ(Counted(Stats::FOLD), 1) << "in the middle of the hand";
    app.Settle();
    EXPECT_EQ(Counted(Stats::FOLD), 1);
    EXPECT_EQ(Counted(Stats::ROUND), 1);
    EXPECT_EQ(Counted(Stats::WIN) + Counted(Stats::LOSE), 1);
  });
}

// Wiped in the middle of a hand, the statistics count its deal again with its fold and result.
TEST(PokerTables, StatisticsWipedDuringAHandNeverShowMoreResultsThanHands) {
  AtTable(HOLDEM, 5000, [](lab::Driver& app) {
    app.Play({"deal"});
    ASSERT_TRUE(app.CanTap("fold"));
    StatController::TexasHoldem().Reset();
    app.Tap("fold");
    app.Wait(0.5);
    EXPECT_EQ(Counted(Stats::FOLD), 1);
    EXPECT_EQ(Counted(Stats::ROUND), 1) << "at the fold";
    // The computers play the hand on without him.
    ASSERT_TRUE(Counted(Stats::WIN) + Counted(Stats::LOSE) == 0) << "the hand is over already";
    StatController::TexasHoldem().Reset();
    app.Settle();
    EXPECT_EQ(Counted(Stats::WIN) + Counted(Stats::LOSE), 1);
    EXPECT_EQ(Counted(Stats::ROUND), 1) << "at the result";
  });
}

TEST(PokerTables, AHandLeftMidwayStaysCountedWithoutAResult) {
  for (const char* table : {HOLDEM, OMAHA, "Stud5"}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      BaseStatReporter& stats = std::string_view(table) == "Stud5" ? StatController::Stud5()
                                : std::string_view(table) == OMAHA ? StatController::OmahaPoker()
                                                                   : StatController::TexasHoldem();
      app.Play({"deal"});
      app.Play({"gameMenu", "tileBlackJack"});
      EXPECT_EQ(stats.Get(Stats::ROUND, 0), 1) << table;
      EXPECT_EQ(stats.Get(Stats::WIN, 0) + stats.Get(Stats::LOSE, 0), 0) << table;
      EXPECT_TRUE(app.TakeFaults().empty()) << table;
    });
  }
}

TEST(PokerTables, StudWaitsForTheHumanToChooseTheCardHeShows) {
  AtTable("Stud5", 5000, [](lab::Driver& app) {
    app.Play({"deal"});
    ASSERT_TRUE(app.CanTap("showCard0") && app.CanTap("showCard1"));
    EXPECT_FALSE(app.CanTap("fold"));
    // His time stands still while he reads the settings.
    OpenSettings(app);
    app.Wait(60);
    LeaveSettings(app);
    ASSERT_TRUE(app.CanTap("showCard1")) << "his time ran out under the settings";
    app.Play({"showCard1"});
    EXPECT_FALSE(app.CanTap("showCard1"));
    EXPECT_TRUE(app.CanTap("fold"));
  });
  // The betting opens a second after his choice, at a table of two as at a full one.
  for (const int players : {2, 5}) {
    RunApp({.table = "BlackJack"}, [&](lab::Driver& app) {
      MyPlayerDataSaver::SetInt(PlayerPrefKey::Stud5PlayerCount, players);
      app.SetBankroll(5000);
      app.Open("Stud5");
      app.Settle();
      app.Play({"deal"});
      ASSERT_EQ(std::ranges::count(app.Texts(), std::string("Harley")), players > 2 ? 1 : 0);
      app.Tap("showCard0");
      app.Wait(0.9);
      EXPECT_FALSE(app.CanTap("fold")) << players << " players";
      app.Wait(0.5);
      EXPECT_TRUE(app.CanTap("fold")) << players << " players";
    });
  }
}

// The card-choice panel stands whole from its first frame, with no fade, and its bar runs down
// evenly.
TEST(PokerTables, StudsCardChoiceAppearsAtOnceAndItsBarRunsEvenly) {
  AtTable("Stud5", 5000, [](lab::Driver& app) {
    const Node panel = BaseGameScene::Instance->GetNode().Find("chooseCardPanel");
    app.Tap("deal");
    SecondsUntil(app, [&] { return panel.IsActive(); });
    ASSERT_TRUE(panel.IsActive());
    EXPECT_DOUBLE_EQ(panel.Alpha(), 1);
    // Its bar shows the time left, at an even pace: half of it halfway through.
    const Node bar = panel.Find("choiceTime");
    const double full = bar.Size().x;
    app.Wait(6.5 / 2);
    EXPECT_NEAR(bar.Size().x / full, 0.5, 0.03);
  });
}

// Every card at Stud turns over in the table's show time, 0.29 s: the human's as it lands, a
// computer's second card at the choice, and a computer's hole card at the showdown.
TEST(PokerTables, StudsCardsTurnInTheShowTime) {
  RunApp({.table = "BlackJack"}, [&](lab::Driver& app) {
    MyPlayerDataSaver::SetInt(PlayerPrefKey::Stud5PlayerCount, 2);
    MyPlayerDataSaver::SetLong(PlayerPrefKey::Stud5Stake, 1);
    app.SetBankroll(5000);
    app.Open("Stud5");
    app.Settle();
    // Each seat's five cards come off the deck together, the human's first.
    const CardIds ids = Ids("2c 7d 9h 4s 3c  Ah As Ad Ac Qh");
    app.Cards(ids);
    const auto turning = [](int id) {
      const std::vector<const CardView*> shown = CardsOnScreen();
      const auto card = std::ranges::find(shown, id, &CardView::ID);
      return card != shown.end() && (*card)->IsTurning();
    };
    // From the frame a card starts to turn to the frame it lies flat.
    const auto turnTime = [&](int id) {
      SecondsUntil(app, [&] { return turning(id); });
      return SecondsUntil(app, [&] { return !turning(id); });
    };
    app.Tap("deal");
    EXPECT_NEAR(turnTime(ids[0]), 0.29, 0.03) << "the human's card as it lands";
    SecondsUntil(app, [&] { return app.CanTap("showCard0"); });
    app.Tap("showCard0");
    EXPECT_NEAR(turnTime(ids[6]), 0.29, 0.03) << "the computer's shown card";
    for (int i = 0; i < 5000 && !turning(ids[5]); ++i) CheckOrCallForAFrame(app);
    ASSERT_TRUE(turning(ids[5])) << "no showdown";
    EXPECT_NEAR(SecondsUntil(app, [&] { return !turning(ids[5]); }), 0.29, 0.03)
        << "the computer's hole card at the showdown";
  });
}

// A hand run out with nobody left to bet deals its streets a card a tenth of a second, and each
// next street at the engine's first look after the last card, the engine looking every 0.2 s:
// three hands' cards take 0.3 s, so each street comes 0.4 s after the one before.
TEST(PokerTables, StudRunsAHandOutAtTheEnginesLooks) {
  // At this seed both computers go all in against the human's large bet.
  RunApp({.table = "BlackJack", .seed = 2}, [&](lab::Driver& app) {
    MyPlayerDataSaver::SetInt(PlayerPrefKey::Stud5PlayerCount, 3);
    MyPlayerDataSaver::SetLong(PlayerPrefKey::Stud5Stake, 1);
    app.SetBankroll(10'000'000);
    app.Open("Stud5");
    app.Settle();
    app.Cards(Ids("2c 7d 9h 4s 3c  Ah As Ad Ac Qh  Kh Ks Kd Kc Qd"));
    app.Play({"deal", "showCard0", "bet"});
    app.Slide("raiseSlider", 100'000);
    app.Tap("confirmBet");
    std::vector<double> dealt;
    size_t shown = CardsOnScreen().size();
    for (int i = 0; i < 3000 && BaseGameScene::Instance->IsGamePlaying(); ++i) {
      app.Wait(0.01);
      const size_t now = CardsOnScreen().size();
      if (now > shown) dealt.push_back(Clock::Time());
      shown = now;
    }
    ASSERT_EQ(dealt.size(), 9U) << "three streets to three hands";
    for (size_t card = 1; card < dealt.size(); ++card) {
      EXPECT_NEAR(dealt[card] - dealt[card - 1], card % 3 == 0 ? 0.2 : 0.1, 0.02) << card;
    }
  });
}

// The first card shown trades places with the second at once: no card slides over the other.
TEST(PokerTables, StudsFirstCardShownTradesPlacesAtOnce) {
  AtTable("Stud5", 5000, [](lab::Driver& app) {
    app.Play({"deal"});
    std::vector<std::pair<double, int>> mine;
    for (const CardView* card : CardsOnScreen()) {
      if (!card->IsCardBack()) mine.emplace_back(card->GetNode().WorldPosition().x, card->ID());
    }
    ASSERT_EQ(mine.size(), 2U);
    std::ranges::sort(mine);
    const Vec2 left = *CardPlace(mine[0].second), right = *CardPlace(mine[1].second);
    app.Tap("showCard0");
    app.Wait(0.05);
    const std::optional<Vec2> shown = CardPlace(mine[0].second), kept = CardPlace(mine[1].second);
    ASSERT_TRUE(shown && kept);
    EXPECT_NEAR(shown->x, right.x, 1);
    EXPECT_NEAR(shown->y, right.y, 1);
    EXPECT_NEAR(kept->x, left.x, 1);
    EXPECT_NEAR(kept->y, left.y, 1);
  });
}

// The ante's badges fly to the pot and keep their action: each seat's first action of the hand
// turns its badge over from the ante's disc.
TEST(PokerTables, StudsFirstActionsTurnTheAntesBadgeOver) {
  AtTable("Stud5", 5000, [](lab::Driver& app) {
    app.Play({"deal", "showCard0"});
    const Node scene = BaseGameScene::Instance->GetNode();
    int turned = 0;
    for (int frame = 0; frame < 600 && turned == 0; ++frame) {
      CheckOrCallForAFrame(app);
      for (int seat = 0; seat < 5; ++seat) {
        const Node badge = scene.Find("seat" + std::to_string(seat) + "/actionItem");
        if (!badge || !badge.IsActive()) continue;
        const Node old = badge.Find("badgeOldImage");
        EXPECT_TRUE(old.IsActive()) << seat << ": a fresh badge at the first action";
        if (old.IsActive()) {
          EXPECT_EQ(old.Get("source").AsString(), "Badge/bet") << seat;
        }
        ++turned;
      }
    }
    EXPECT_GT(turned, 0) << "no seat acted";
  });
}

TEST(PokerTables, NoTwoComputersAtATableShareAFace) {
  // Seven seats are the most: the human and the names after the first.
  std::set<int> faces;
  for (int seat = 1; seat < GameSetting::OMAHA_MAX_PLAYER; ++seat) {
    const int face = Stud5Seat::PortraitOf(std::string(GameSetting::LIST_PLAYER_NAME[seat]));
    EXPECT_GT(face, 0) << seat << ": the human's own";
    EXPECT_LT(face, 12) << seat;
    EXPECT_TRUE(faces.insert(face).second) << seat;
  }
  EXPECT_EQ(Stud5Seat::PortraitOf("Presley"), Stud5Seat::PortraitOf("Presley"));
}

TEST(PokerTables, EveryPictureTypeHasPictures) {
  for (int type = 0; type < static_cast<int>(EmoticonType::NONE); ++type) {
    EXPECT_FALSE(EmoticonHolder::ListOf(static_cast<EmoticonType>(type)).empty()) << type;
  }
  EXPECT_TRUE(EmoticonHolder::ListOf(EmoticonType::NONE).empty());
  EXPECT_TRUE(EmoticonHolder::GetEmoticonSprite(EmoticonType::NONE).empty());
}

TEST(PokerTables, SeatsSayTheirMoodsAsFacesOrWordsHalfTheTimeEach) {
  using EmoticonHolder::Catalogue;
  for (int type = 0; type < static_cast<int>(EmoticonType::NONE); ++type) {
    EXPECT_FALSE(
        EmoticonHolder::ListOf(static_cast<EmoticonType>(type), Catalogue::PHRASES).empty())
        << type;
  }
  EXPECT_TRUE(EmoticonHolder::GetEmoticonSprite(EmoticonType::NONE, Catalogue::PHRASES).empty());
  int phrases = 0;
  for (int draw = 0; draw < 4000; ++draw) {
    EXPECT_EQ(EmoticonHolder::DrawCatalogue(false), Catalogue::FACES);
    phrases += EmoticonHolder::DrawCatalogue(true) == Catalogue::PHRASES;
  }
  EXPECT_NEAR(phrases, 2000, 200);
}

// A bubble shows a moment after it is asked for and goes its lifetime after the asking.
TEST(PokerTables, ASeatsBubbleAppearsAMomentLateAndLastsItsLifetime) {
  AtTable(HOLDEM, 5000, [](lab::Driver& app) {
    EmoticonPlayer bubble(BaseGameScene::Instance->GetNode().Find("seat1").Find("emoticon"));
    bubble.Show(EmoticonType::JOY);
    app.Wait(0.03);
    EXPECT_FALSE(bubble.IsActive()) << "at once";
    app.Wait(0.04);
    EXPECT_TRUE(bubble.IsActive());
    EXPECT_DOUBLE_EQ(bubble.GetNode().Scale(), 1) << "at its full size, without growing into it";
    app.Wait(EmoticonPlayer::LIFE_TIME - 0.12);
    EXPECT_TRUE(bubble.IsActive()) << "before its lifetime";
    app.Wait(0.1);
    EXPECT_FALSE(bubble.IsActive()) << "after its lifetime";
    // Asked for and then cleared before it shows, it never shows.
    bubble.Show(EmoticonType::JOY);
    bubble.Show(EmoticonType::NONE);
    app.Wait(0.1);
    EXPECT_FALSE(bubble.IsActive());
  });
}

// With the stickers switched off no computer shows a picture, whatever the hand brings.
TEST(PokerTables, StickersOffShowNoPictures) {
  for (const bool stickers : {true, false}) {
    AtTable(HOLDEM, 5000, [&](lab::Driver& app) {
      if (!stickers) {
        OpenSettings(app);
        if (app.CanTap("optionPage")) app.Scroll("optionPage", 1);
        app.Play({"optionStickersAndEmoticons"});
        LeaveSettings(app);
      }
      app.Play({"deal"});
      const Node stage = BaseGameScene::Instance->GetNode();
      bool shown = false;
      for (int step = 0; step < 300 && !shown; ++step) {
        app.Wait(0.05);
        for (int seat = 1; seat < 5; ++seat) {
          shown = shown || stage.Find("seat" + std::to_string(seat)).Find("emoticon").IsActive();
        }
      }
      EXPECT_EQ(shown, stickers);
    });
  }
}

TEST(PokerTables, AChangeDuringAHandIsToldOnceAsTheSettingsClose) {
  struct Case {
    bool playing;
    NextHandNotice::Choices now;
    bool told;
  };
  // Dealt with 5 players and a stake of 14; each row closes the settings in turn.
  const std::vector<Case> cases{
      {true, {5, 14}, false},   // nothing changed
      {true, {3, 14}, true},    // fewer players, for the next hand
      {true, {3, 14}, false},   // told already
      {true, {5, 14}, true},    // back again: still another hand's matter
      {false, {5, 20}, false},  // between hands the next deal reads it anyway
      {true, {5, 20}, false},
  };
  NextHandNotice notice;
  notice.Dealt({5, 14});
  for (size_t row = 0; row < cases.size(); ++row) {
    EXPECT_EQ(notice.OnClosed(cases[row].playing, cases[row].now), cases[row].told) << row;
  }
}

TEST(PokerTables, EveryTableTellsThatAChangeWaitsForTheNextHand) {
  constexpr char NOTICE[] = "Your change will take effect on next hand!";
  struct Case {
    const char* table;
    const char* option;
  };
  for (const Case& at : {Case{HOLDEM, "optionPlayers"}, Case{OMAHA, "optionPotLimit"},
                         Case{OMAHA, "optionPlayers"}, Case{"Stud5", "optionPlayers"}}) {
    AtTable(at.table, 5000, [&](lab::Driver& app) {
      // Closed between hands, the settings say nothing; opened again, they deal.
      app.Play({"close"});
      EXPECT_FALSE(app.Shows(NOTICE)) << at.table;
      app.Play({"settings", "deal"});
      OpenSettings(app);
      if (std::string_view(at.option) == "optionPlayers") {
        app.Slide(at.option, 3);
      } else {
        app.Tap(at.option);
      }
      LeaveSettings(app);
      EXPECT_TRUE(app.Shows(NOTICE)) << at.table << " " << at.option;
    });
  }
}

// Between hands every table waits on its settings, whose Start deals with what the page shows and
// closes it; after a hand the page is back, unless auto-start deals the next one.
TEST(PokerTables, TheSettingsStandBetweenHandsAndTheirStartDeals) {
  for (const char* table : {HOLDEM, OMAHA, "Stud5"}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      const auto seatShown = [](int seat) {
        return BaseGameScene::Instance->GetNode().Find("seat" + std::to_string(seat)).IsShown();
      };
      const auto foldOut = [&] {
        if (app.CanTap("showCard1")) app.Play({"showCard1"});
        ASSERT_TRUE(app.CanTap("fold")) << table;
        app.Play({"fold"});
      };
      app.Settle();
      EXPECT_TRUE(app.CanTap("settingsTab0") && app.CanTap("deal")) << table << ": not at open";
      app.Slide("optionPlayers", 3);
      app.Play({"deal"});
      EXPECT_FALSE(app.CanTap("settingsTab0")) << table << ": the page stayed over the hand";
      EXPECT_TRUE(seatShown(2) && !seatShown(3)) << table << ": not the page's three players";
      foldOut();
      app.Settle();
      EXPECT_TRUE(app.CanTap("settingsTab0") && app.CanTap("deal"))
          << table << ": not after a hand";

      // Stud has no auto-start: its page follows every hand.
      if (std::string_view(table) == "Stud5") return;
      app.Play({"optionAutostart", "deal"});
      foldOut();
      // The hand after is dealt by itself, with no page between.
      EXPECT_TRUE(seatShown(0)) << table;
      EXPECT_FALSE(app.CanTap("settingsTab0")) << table << ": the page opened with auto-start";
      EXPECT_TRUE(app.CanTap("fold") || app.CanTap("showCard1") || app.CanTap("check"))
          << table << ": no next hand";
    });
  }
}

// The players bet from their stacks at the table: no chip bar comes up as a table opens, nor
// during a hand.
TEST(PokerTables, NoTableOffersAChipBar) {
  for (const char* table : {"Stud5", HOLDEM, OMAHA}) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      bool offered = false;
      for (int frame = 0; frame < 150; ++frame) {
        offered = offered || app.CanTap("chipStrip");
        app.Wait(1.0 / 60);
      }
      app.Play({"deal"});
      for (int frame = 0; frame < 300; ++frame) {
        offered = offered || app.CanTap("chipStrip");
        app.Wait(1.0 / 60);
      }
      EXPECT_FALSE(offered) << table;
    });
  }
}

// Hold'em opens its settings, with the speed, a frame into its opening, where Stud opens its own
// at once and lets a frame pass after them: its money comes a frame later after its settings.
TEST(PokerTables, HoldemOpensItsSettingsAFrameIntoTheOpening) {
  RunApp({.table = "BlackJack"}, [&](lab::Driver& app) {
    const auto framesToSettings = [&](const char* table) {
      app.Settle();
      MySceneManager::LoadSceneFromName(table);
      SecondsUntil(app, [&] { return app.Scene() == table; });
      int frames = 0;
      for (; frames < 60 && !app.CanTap("settingsTab0"); ++frames) app.Wait(1.0 / 60);
      return frames;
    };
    const auto framesToMoney = [&] {
      const Text money = BaseGameScene::Instance->Find<Text>("userMoneyPanel/moneyText");
      const std::string before = money.GetText();
      int frames = 0;
      for (; frames < 60 && money.GetText() == before; ++frames) app.Wait(1.0 / 60);
      return frames;
    };
    app.Settle();
    app.SetBankroll(1234);
    const int stud = framesToSettings("Stud5");
    const int studMoney = framesToMoney();
    app.Settle();
    app.SetBankroll(2345);
    EXPECT_EQ(framesToSettings(HOLDEM), stud + 1);
    EXPECT_EQ(framesToMoney() + 1, studMoney);
    // Omaha's open two frames in, and its money a frame and a fifth of a second after them: twelve
    // frames after the page comes into reach, a frame after it opens.
    app.Settle();
    app.SetBankroll(4321);
    EXPECT_EQ(framesToSettings(OMAHA), stud + 2);
    EXPECT_EQ(framesToMoney(), 12);
  });
}

// The settings of the tables against computers open as the table does.
TEST(PokerTables, TheSettingsOpenWithTheTable) {
  for (const char* table : {HOLDEM, OMAHA, "Stud5"}) {
    RunApp({.table = "BlackJack"}, [&](lab::Driver& app) {
      app.Settle();
      MySceneManager::LoadSceneFromName(table);
      SecondsUntil(app, [&] { return app.Scene() == table; });
      EXPECT_LT(SecondsUntil(app, [&] { return app.CanTap("deal"); }), 0.3) << table;
      // Start is written at the size of the tabs beside it.
      app.Wait(1);
      EXPECT_THAT(lab::UnevenButtons(), testing::IsEmpty()) << table;
    });
  }
}

// The page opens before the table's start hands back the chips the player had set aside; its
// stake and the top of its slider are those of the whole bankroll.
TEST(PokerTables, ThePageFollowsAReserveHandedBackAsTheTableStarts) {
  for (const char* table : {HOLDEM, OMAHA}) {
    RunApp({.table = "BlackJack"}, [&](lab::Driver& app) {
      app.Settle();
      MyPlayerDataSaver::SetInt(std::string_view(table) == OMAHA ? PlayerPrefKey::OmahaPokerStake
                                                                 : PlayerPrefKey::TexasHoldemStake,
                                14);
      app.SetBankroll(100000);
      UserController::GetInstance().ChooseBankRoll(2000);
      app.Open(table);
      app.Settle();
      ASSERT_EQ(app.Bankroll(), 100000) << table;
      const std::vector<lab::Control> controls = app.Controls();
      const auto stake = std::ranges::find(controls, "optionSmallBlind", &lab::Control::name);
      ASSERT_NE(stake, controls.end()) << table;
      EXPECT_EQ(stake->node.Get("value").AsDouble(), 14) << table;
      EXPECT_EQ(stake->node.Get("to").AsDouble(), 500) << table;
    });
  }
}

// A bankroll chosen once the table's start has finished fits the page as the chooser closes: the
// top of the stake's slider follows it, and a stake that it cannot bring comes down. One chosen
// during a hand fits the page once the hand is over.
TEST(PokerTables, ThePageFollowsABankrollChosenAfterTheStart) {
  struct Case {
    const char* game;
    const char* stakeKey;
    int stake;
    int storedOption;
    int chosenOption;
    double value;
    double top;
  };
  // Of 100,000 chips a quarter is 25,000, which brings a stake of 124 at most.
  const Case cases[] = {{HOLDEM, PlayerPrefKey::TexasHoldemStake, 14, 1, 4, 14, 500},
                        {OMAHA, PlayerPrefKey::OmahaPokerStake, 300, 4, 1, 124, 125},
                        {"Stud5", PlayerPrefKey::Stud5Stake, 700, 4, 1, 124, 700}};
  const auto stakeSlider = [](lab::Driver& app, const char* game) {
    const std::vector<lab::Control> controls = app.Controls();
    const char* name = std::string_view(game) == "Stud5" ? "optionAnte" : "optionSmallBlind";
    const auto found = std::ranges::find(controls, name, &lab::Control::name);
    EXPECT_NE(found, controls.end()) << game;
    return found == controls.end()
               ? std::pair(-1.0, -1.0)
               : std::pair(found->node.Get("value").AsDouble(), found->node.Get("to").AsDouble());
  };
  const auto choose = [](lab::Driver& app, int option) {
    app.Play({"bankrollOption" + std::to_string(option)});
    if (app.CanTap("dialogOk")) app.Play({"dialogOk"});
    app.Play({"bankrollOk"});
  };
  for (const Case& at : cases) {
    const lab::TempFolder data;
    PrepareStore(data, [&](Store& store) {
      store.SetString(PlayerPrefKey::UserMoney, "100000");
      store.SetString(PlayerPrefKey::UserBankRoll, "100000");
      store.SetInt(PlayerPrefKey::BankrollUserOption, at.storedOption);
      store.SetInt(PlayerPrefKey::AskBankrollGameStartOption, 1);
      store.SetInt(at.stakeKey, at.stake);
    });
    RunApp({.game = at.game, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      ASSERT_TRUE(app.CanTap("bankrollOk")) << at.game;
      choose(app, at.chosenOption);
      EXPECT_EQ(stakeSlider(app, at.game), std::pair(at.value, at.top)) << at.game;
      if (std::string_view(at.game) != HOLDEM) return;

      // A quarter chosen during a hand, from the page's own row.
      app.Play({"deal", "settings"});
      app.Scroll("optionPage", 1);
      app.Play({"optionBankroll"});
      choose(app, 1);
      app.Play({"close"});
      if (app.CanTap("fold")) app.Play({"fold"});
      app.Settle();
      ASSERT_TRUE(app.CanTap("deal"));
      const auto [value, top] = stakeSlider(app, at.game);
      EXPECT_EQ(value, 14);
      EXPECT_LT(top, 126);
      EXPECT_DOUBLE_EQ(top, (app.Bankroll() / 200).ToDouble());
    });
  }
}

// Chips are offered against the bankroll the table stands on once its start has handed back any
// chips set aside: a reserve that covers the stake is offered nothing, a whole bankroll short of it
// is offered chips.
TEST(PokerTables, TheChipsOfferWaitsForAReserveHandedBackAtTheStart) {
  const std::pair<Decimal, bool> cases[] = {{100000, false}, {100, true}};
  for (const char* table : {HOLDEM, OMAHA, "Stud5"}) {
    for (const auto& [whole, offered] : cases) {
      RunApp({.table = "BlackJack"}, [&](lab::Driver& app) {
        app.Settle();
        app.SetBankroll(whole);
        UserController::GetInstance().ChooseBankRoll(50);
        app.Open(table);
        app.Wait(1.5);
        ASSERT_EQ(app.Bankroll(), whole) << table;
        EXPECT_EQ(app.Shows("Not Enough Money, watch ads to receive some?"), offered)
            << table << " " << whole.ToString();
      });
    }
    // With nothing set aside there is nothing to wait for: the offer comes with the page.
    RunApp({.table = "BlackJack"}, [&](lab::Driver& app) {
      app.Settle();
      app.SetBankroll(20);
      app.Open(table);
      app.Wait(0.3);
      EXPECT_TRUE(app.Shows("Not Enough Money, watch ads to receive some?")) << table;
    });
  }
}

// The hold'em tables' settings, which stand between every two hands, come up with a plain fade;
// Stud's spring open as every other table's do.
TEST(PokerTables, TheHoldemSettingsComeUpWithAPlainFade) {
  for (const auto& [table, springs] :
       {std::pair<const char*, bool>(HOLDEM, false), {OMAHA, false}, {"Stud5", true}}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      app.Play({"deal"});
      app.Tap("settings");
      app.Wait(0.1);
      const Node panel = Scenes::FunctionCanvas().Find("settingPanel");
      EXPECT_LT(panel.Alpha(), 1) << table;
      EXPECT_EQ(panel.Find("box").Scale() < 1, springs) << table;
    });
  }
}

// Stud's page closes as a hand is dealt, fading as it shrinks to half its size, and opens again
// growing from half its size.
TEST(PokerTables, StudsPageShrinksToHalfItsSizeAsItCloses) {
  AtTable("Stud5", 5000, [](lab::Driver& app) {
    app.Settle();
    const Node panel = Scenes::FunctionCanvas().Find("settingPanel");
    const Node box = panel.Find("box");
    ASSERT_TRUE(panel.IsActive());
    const auto halfway = [&](const char* when) {
      EXPECT_GT(panel.Alpha(), 0.1) << when;
      EXPECT_LT(panel.Alpha(), 0.9) << when;
      EXPECT_GT(box.Scale(), 0.55) << when;
      EXPECT_LT(box.Scale(), 0.95) << when;
    };
    app.Tap("deal");
    app.Wait(0.15);
    halfway("closing");
    app.Wait(0.25);
    EXPECT_FALSE(panel.IsActive());
    app.Tap("settings");
    app.Wait(0.15);
    halfway("opening");
    app.Wait(0.25);
    EXPECT_EQ(panel.Alpha(), 1);
    EXPECT_EQ(box.Scale(), 1);
  });
}

// The hold'em tables' settings open at the top of their page, wherever it was left.
TEST(PokerTables, TheHoldemSettingsOpenAtTheTopOfTheirPage) {
  for (const char* table : {HOLDEM, OMAHA}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      app.Settle();
      app.Scroll("optionPage", 1);
      app.Play({"close", "settings"});
      EXPECT_EQ(ScrollView(Scenes::FunctionCanvas().Find("optionPage")).Fraction(), 0) << table;
    });
  }
}

// The hold'em tables' settings offer Start or OK a tenth of a second after they open; until then
// the buttons stand as they last stood.
TEST(PokerTables, TheHoldemSettingsOfferStartOrOkAMomentAfterTheyOpen) {
  for (const char* table : {HOLDEM, OMAHA}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      app.Settle();
      ASSERT_TRUE(app.CanTap("deal")) << table;
      app.Play({"deal"});
      app.Tap("settings");
      EXPECT_TRUE(OfferedAfter(app, "confirmSettings", 0.1)) << table;
      app.Play({"close"});
      ASSERT_TRUE(app.CanTap("fold")) << table;
      app.Tap("fold");
      app.Wait(1);
      ASSERT_TRUE(app.CanTap("restart")) << table;
      app.Tap("restart");
      const Node panel = Scenes::FunctionCanvas().Find("settingPanel");
      for (int frame = 0; frame < 1200 && !panel.IsShown(); ++frame) app.Step();
      ASSERT_TRUE(panel.IsShown()) << table;
      EXPECT_TRUE(OfferedAfter(app, "deal", 0.1)) << table << ": Start came with the page";
    });
  }
}

// Between hands the settings of the hold'em tables offer Start in place of OK; during a hand OK
// tells of the next hand whatever was changed.
TEST(PokerTables, HoldemSettingsOkDealsOrTellsOfTheNextHand) {
  constexpr char NOTICE[] = "Your change will take effect on next hand!";
  for (const char* table : {HOLDEM, OMAHA}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      EXPECT_FALSE(app.CanTap("confirmSettings")) << table;
      app.Play({"deal"});
      EXPECT_FALSE(app.CanTap("deal")) << table;
      EXPECT_FALSE(app.Shows(NOTICE)) << table;
      app.Play({"settings"});
      EXPECT_FALSE(app.CanTap("deal")) << table << ": Start offered during a hand";
      app.Play({"confirmSettings"});
      EXPECT_TRUE(app.Shows(NOTICE)) << table;
      EXPECT_FALSE(app.CanTap("confirmSettings")) << table;
    });
  }
}

// The cards that make his best high's kind carry its badge; a low is told on its own panel.
TEST(PokerTables, OmahaBadgesTheCardsOfTheHigh) {
  struct Case {
    const char* hole;
    const char* board;
    bool highLow;
    const char* high;
  };
  const std::vector<Case> cases{
      // A wheel's straight takes all five.
      {"As 2h Kc Kd", "3c 4d 5s 9h Qc", true, "As 2h 3c 4d 5s"},
      // Three kings are the high's kind, whether or not a low is played.
      {"Kc Kd As 2h", "3c 4d 7s Kh Qc", true, "Kc Kd Kh"},
      {"Kc Kd As 2h", "3c 4d 7s Kh Qc", false, "Kc Kd Kh"},
      {"As 2h 3c 4d", "9h Tc Jd", true, "As"},
  };
  for (const Case& hand : cases) {
    const CardIds badged = OmahaPokerGameController::BadgedCards(
        OmahaHandRanker::Rank(Ids(hand.hole), Ids(hand.board), hand.highLow));
    EXPECT_THAT(badged, testing::UnorderedElementsAreArray(Ids(hand.high))) << hand.board;
  }
}

// The badges of a street stay on the human's cards while he bets on it, and go as soon as the next
// street is dealt: the cards of the turn come in bare and are badged anew once they lie.
TEST(PokerTables, OmahaTakesAStreetsBadgesOffAsTheNextIsDealt) {
  AtTable(OMAHA, 5000, [](lab::Driver& app) {
    // The human's, the computer's, then the board: he holds three kings from the flop on.
    PlayHeadsUpUntil(app, Ids("Kc Kd 7h 2s  As Ad 9c 4h  Ks 5c 3d 8h Qs"), "HIGH");
    ASSERT_TRUE(app.Shows("HIGH"));
    ASSERT_TRUE(app.CanTap("check") || app.CanTap("call"));
    app.Tap(app.CanTap("check") ? "check" : "call");
    int bare = 0;
    for (int frames = 0; frames < 1200 && !app.CanTap("check") && !app.CanTap("call"); ++frames) {
      app.Step();
      if (!app.Shows("HIGH")) ++bare;
    }
    ASSERT_TRUE(app.CanTap("check") || app.CanTap("call")) << "the hand ended on the flop";
    EXPECT_TRUE(app.Shows("HIGH"));
    // The turn's card flies, lands and turns before the badges come back.
    EXPECT_GT(bare, 20);
  });
}

// Every hand shown down at Omaha keeps its name through the payout; a low that won is named in its
// place only until the next pot is shown.
TEST(PokerTables, OmahaKeepsTheShownHandsNamedThroughThePayout) {
  struct Case {
    const char* what;
    // The human's, the computer's, then the board.
    const char* cards;
    const char* humansName;
  };
  const Case cases[] = {
      {"the computer's high alone", "2c 3d 7h 9s  As Ad Kc Kd  Ah Kh Qs Jc 8d", "Ace high"},
      {"the human's low last", "Ac 2d 9h 9s  Ks Kd Qc Qd  3h 4s 7c Kh Qh", "Low Hand 74321"},
  };
  for (const Case& c : cases) {
    AtTable(OMAHA, 5000, [&](lab::Driver& app) {
      OpenSettings(app);
      app.Slide("optionPlayers", 2);
      PauseBetweenHands(app);
      app.Cards(Ids(c.cards));
      app.Play({"deal"});
      CallDown(app);
      ASSERT_TRUE(app.CanTap("restart")) << c.what;
      const Node stage = BaseGameScene::Instance->GetNode();
      const auto name = [&](int seat) {
        const Node label = stage.Find("seat" + std::to_string(seat)).Find("handRank");
        return label.IsActive() ? label.Get("text").AsString() : std::string();
      };
      EXPECT_THAT(name(0), testing::StartsWith(c.humansName)) << c.what;
      EXPECT_FALSE(name(1).empty()) << c.what;
    });
  }
}

// A low that wins its half is named by popping in: its label grows from nothing, past its size, and
// settles at it three quarters of a second on.
TEST(PokerTables, OmahasWinningLowPopsIn) {
  AtTable(OMAHA, 5000, [&](lab::Driver& app) {
    OpenSettings(app);
    app.Slide("optionPlayers", 2);
    PauseBetweenHands(app);
    app.Cards(Ids("Ac 2d 9h 9s  Ks Kd Qc Qd  3h 4s 7c Kh Qh"));
    app.Play({"deal"});
    const Node label = BaseGameScene::Instance->GetNode().Find("seat0").Find("handRank");
    const auto named = [&] {
      return label.IsActive() && label.Get("text").AsString().starts_with("Low Hand");
    };
    constexpr double FRAME = 1.0 / 60;
    for (int frame = 0; frame < 60 * 60 && !named(); ++frame) {
      if (app.CanTap("check")) app.Tap("check");
      if (app.CanTap("call")) app.Tap("call");
      app.Wait(FRAME);
    }
    ASSERT_TRUE(named());
    const double namedAt = Clock::Time();
    EXPECT_LT(label.Scale(), 0.5);
    double most = 0;
    while (Clock::Time() - namedAt < 0.7) {
      app.Wait(FRAME);
      most = std::max(most, label.Scale());
    }
    EXPECT_GT(most, 1.01);
    app.Wait(0.1);
    EXPECT_DOUBLE_EQ(label.Scale(), 1);
  });
}

// The human who has folded still sees his hand named on every street dealt after his fold.
TEST(PokerTables, AFoldedHandIsStillNamedOnTheStreetsThatFollow) {
  for (const char* table : {HOLDEM, OMAHA}) {
    // The computers are drawn at random as the table opens, and one who reads the others' cards
    // may lay down a beaten set: a fixed draw keeps both playing on.
    Random::Seed(1);
    AtTable(table, 5000, [&](lab::Driver& app) {
      OpenSettings(app);
      app.Slide("optionPlayers", 3);
      LeaveSettings(app);
      // The human's, each computer's, then the board: the computers hold sets.
      app.Cards(Ids(table == HOLDEM ? "3c 4d  As Ad  Ks Kc  Ah Kd 7c 2s 9h"
                                    : "3c 4d 5h 6s  As Ad Qc Jd  Ks Kc Qd Jc  Ah Kd 7c 2s 9h"));
      const Node label = BaseGameScene::Instance->GetNode().Find("seat0").Find("handRank");
      app.Play({"deal"});
      for (int turn = 0; turn < 6 && !label.IsActive(); ++turn) {
        ASSERT_TRUE(app.CanTap("check") || app.CanTap("call")) << table;
        app.Play({app.CanTap("check") ? "check" : "call"});
      }
      ASSERT_TRUE(label.IsActive()) << table << ": no name on the flop";
      app.Tap("fold");
      int frames = 0;
      while (frames < 1200 && label.IsActive()) ++frames, app.Step();
      while (frames < 2400 && !label.IsActive() && !app.CanTap("deal")) ++frames, app.Step();
      EXPECT_TRUE(label.IsActive()) << table << ": the turn came without his hand's name";
    });
  }
}

// The human folds on the river and two computers who hold kings alike show their hands down. Once
// a winner is shown over the dimmed table he starts a new hand: the dimmer fades away as the
// cards fly in, not once they have gone.
TEST(PokerTables, ANewHandDuringThePayoutLetsTheDimmerGoFirst) {
  // The computers are drawn at random as the table opens: a fixed draw keeps both playing on.
  Random::Seed(1);
  AtTable(HOLDEM, 5000, [&](lab::Driver& app) {
    OpenSettings(app);
    app.Slide("optionPlayers", 3);
    LeaveSettings(app);
    app.Cards(Ids("3c 4d  Ks Kc  Kd Kh  Ah Ts 7c 2s 9h"));
    const Node stage = BaseGameScene::Instance->GetNode();
    const Node mask = stage.Find("resultMask");
    const int river = Ids("9h").front();
    app.Play({"deal"});
    for (int turn = 0; turn < 12 && !CardPlace(river); ++turn) {
      if (!app.CanTap("check") && !app.CanTap("call")) break;
      app.Play({app.CanTap("check") ? "check" : "call"});
    }
    ASSERT_TRUE(app.CanTap("fold"));
    app.Tap("fold");
    for (int frame = 0; frame < 3000 && !(mask.IsActive() && mask.Alpha() == 1); ++frame) {
      app.Step();
    }
    ASSERT_TRUE(mask.IsActive() && mask.Alpha() == 1) << "no winner shown";
    app.Tap("restart");
    app.Wait(0.3);
    EXPECT_TRUE(stage.Find("seat1").IsActive()) << "the seats are cleared already";
    EXPECT_LT(mask.Alpha(), 0.9);
  });
}
// The card shown on each card on the table that is framed as one that makes a hand.
// With `humansOnly`, the cards lit as the human's alone.
void CollectLit(Node node, CardIds& lit, bool humansOnly = false) {
  for (const Node& child : node.Children()) {
    if (child.Name() == "card" && child.IsShown() &&
        (child.Find("userFrame").IsShown() ||
         (!humansOnly && child.Find("enemyFrame").IsShown()))) {
      const std::string face = child.Find("cardFace").Get("source").AsString();
      if (face.starts_with("Card/")) lit.push_back(std::stoi(face.substr(5)));
    }
    CollectLit(child, lit, humansOnly);
  }
}

// The human holds the best hand against computers who hold lesser ones, and checks or calls to
// the showdown: the cards that stay lit are his, those that give the hand its name, and no kicker.
// At stud every hand stays lit as it was shown down, and his are read among them.
TEST(PokerTables, AShowdownLightsOnlyTheCardsThatMakeTheHand) {
  struct Case {
    const char* table;
    const char* what;
    // In the order drawn: each seat's cards from the human's on, then the board.
    const char* cards;
    const char* lit;
  };
  const Case cases[] = {
      {"Stud5", "a pair",
       "9s Kd 9h 4c 2s  8s 8c Qd 5h 3c  7s 7c Jd 6h 3d  6s 6c Td 5s 2d  5c 5d Qh 4h 2h", "9s 9h"},
      {"Stud5", "two pair",
       "Js 4d Jh 4c 9s  8s 8c Qd 5h 3c  7s 7c Kd 6h 3d  6s 6c Td 5s 2d  5c 5d Qh Ah 2h",
       "Js Jh 4d 4c"},
      {"Stud5", "a straight",
       "5s 6d 7h 8c 9s  Ks Kc Qd 2h 3c  Qs Qc Jd 4h 3d  Js Jc Td 4s 2d  Tc Th Ah 4c 2s",
       "5s 6d 7h 8c 9s"},
      {"Stud5", "a high card",
       "As Kd 9c 7h 3s  Qs Jd 8c 6h 2s  Qc Jh 8d 5h 2c  Qd Tc 8h 5c 2d  Qh Ts 7c 5d 2h", "As"},
      {HOLDEM, "a pair with the board's kickers",
       "Ah 9d  8s 8c  6s 6d  5c 5d  3s 3d  9c Kd 4s 2h Tc", "9d 9c"},
      {HOLDEM, "two pair with the board's kicker",
       "Kh 4d  8s 8c  6s 6d  5c 5d  3s 3d  Kd 4s 9c 2h 7c", "Kh Kd 4d 4s"},
      // Two of his four cards with three of the board, which holds no low.
      {OMAHA, "two plus three",
       "Ah Jd 3s 2c  7s 7c 7d 7h  8s 8c 8d 8h  6s 6c 6d 6h  5s 5c 5d 5h  "
       "Ac Kd 9h Ts 4c",
       "Ah Ac"},
  };
  for (const Case& hand : cases) {
    AtTable(hand.table, 5000, [&](lab::Driver& app) {
      app.Cards(Ids(hand.cards));
      app.Play({"deal"});
      // The winner's hand stays lit once the pot has gone to him, until the cards are swept.
      CardIds shown;
      bool potLaid = false;
      for (int step = 0; step < 3000 && shown.empty() && !app.CanTap("deal"); ++step) {
        for (const char* choice : {"showCard1", "check", "call"}) {
          if (app.CanTap(choice)) {
            app.Tap(choice);
            break;
          }
        }
        app.Wait(0.1);
        const Text pot = Scenes::Root().Find<Text>("potMoneyText");
        const bool potShown = pot.IsShown();
        potLaid = potLaid || (potShown && pot.GetText() != "0");
        if (potLaid && potShown && pot.GetText() == "0") {
          const bool stud = std::string_view(hand.table) == "Stud5";
          CollectLit(BaseGameScene::Instance->GetNode(), shown, stud);
        }
      }
      app.Settle();
      EXPECT_GT(app.Bankroll(), 5000) << hand.table << ", " << hand.what << ": the human lost";
      EXPECT_THAT(shown, testing::UnorderedElementsAreArray(Ids(hand.lit)))
          << hand.table << ", " << hand.what;
    });
  }
}

// A computer's hand shown down lies face up at once at Hold'em and gathers beside his portrait;
// at Omaha it turns over card by card where it was dealt, and stays there until the winner's grows.
TEST(PokerTables, OnlyOmahaTurnsAHandShownDownOverWhereItLies) {
  const struct {
    const char* table;
    const char* cards;
    bool turns;
  } cases[] = {
      {HOLDEM, "2c 7d  As Ad  3h 8s  4h 9d  5h Tc  Kc Qh 9s 5d 3c", false},
      {OMAHA, "2c 7d 3s 8h  As Ad Ah Kd  3h 8s 4d 9h  4h 9d 2s Tc  5h Th 6s Jc  Kc Qh 9s 5d 3c",
       true},
  };
  for (const auto& hand : cases) {
    AtTable(hand.table, 5000, [&](lab::Driver& app) {
      const CardIds ids = Ids(hand.cards);
      const size_t holes = std::string_view(hand.table) == OMAHA ? 4 : 2;
      const CardIds seatOne(ids.begin() + holes, ids.begin() + 2 * holes);
      app.Cards(ids);
      app.Play({"deal"});
      const Node frame = BaseGameScene::Instance->GetNode();
      bool shown = false, turned = false, moved = false;
      std::map<int, Vec2> dealtAt;
      for (int step = 0; step < 20000 && !app.CanTap("deal"); ++step) {
        CheckOrCallForAFrame(app);
        // Until the first winner is lifted, and his cards grow.
        const auto lifted = [&](int seat) {
          return frame.Find("seat" + std::to_string(seat)).Get("z").AsDouble() > 0;
        };
        if (std::ranges::any_of(std::views::iota(0, 5), lifted)) break;
        for (const CardView* card : CardsOnScreen()) {
          if (std::ranges::find(seatOne, card->ID()) == seatOne.end()) continue;
          const Vec2 at = card->GetNode().WorldPosition();
          // Where it lay, face down, once dealt.
          if (card->IsCardBack()) dealtAt[card->ID()] = at;
          shown = shown || !card->IsCardBack();
          turned = turned || (shown && card->IsTurning());
          const Vec2 off = dealtAt.contains(card->ID()) ? at - dealtAt[card->ID()] : Vec2{};
          moved = moved || (shown && std::hypot(off.x, off.y) > 0.5);
        }
      }
      ASSERT_TRUE(shown) << hand.table;
      ASSERT_EQ(dealtAt.size(), holes) << hand.table;
      EXPECT_EQ(turned, hand.turns) << hand.table;
      EXPECT_EQ(moved, !hand.turns) << hand.table;
    });
  }
}

// A hand shown down gathers over its seat; its first card stays there, and its second sets off a
// moment later, as long a moment as the gathering took.
TEST(PokerTables, AShownHandsSecondCardLeavesAMomentAfterTheGathering) {
  AtTable(HOLDEM, 5000, [&](lab::Driver& app) {
    const CardIds ids = Ids("2c 7d  As Ad  3h 8s  4h 9d  5h Tc  Kc Qh 9s 5d 3c");
    app.Cards(ids);
    app.Play({"deal"});
    // When the second card of seat 1 is seen moving, frame by frame, once it is face up.
    std::vector<std::pair<double, bool>> moving;
    std::optional<Vec2> last;
    for (int step = 0; step < 20000 && !app.CanTap("deal"); ++step) {
      CheckOrCallForAFrame(app);
      const std::vector<const CardView*> cards = CardsOnScreen();
      const auto card = std::ranges::find(cards, ids[3], &CardView::ID);
      if (card == cards.end() || (*card)->IsCardBack()) continue;
      const Vec2 place = (*card)->GetNode().WorldPosition();
      if (last) moving.emplace_back(Clock::Time(), place != *last);
      last = place;
      if (moving.size() > 120) break;
    }
    // Moving, then still, then moving again.
    const auto movingAt = [](const auto& frame) { return frame.second; };
    const auto firstMove = std::ranges::find_if(moving, movingAt);
    const auto still = std::find_if_not(firstMove, moving.end(), movingAt);
    const auto again = std::find_if(still, moving.end(), movingAt);
    ASSERT_NE(again, moving.end());
    const double gathering = still->first - firstMove->first;
    EXPECT_NEAR(again->first - still->first, gathering, 2.0 / 60);
  });
}

// A hand shown down takes its showdown size as it turns face up, before it gathers.
TEST(PokerTables, AShownHandTakesItsShowdownSizeAtOnce) {
  AtTable(HOLDEM, 5000, [&](lab::Driver& app) {
    const CardIds ids = Ids("2c 7d  As Ad  3h 8s  4h 9d  5h Tc  Kc Qh 9s 5d 3c");
    app.Cards(ids);
    app.Play({"deal"});
    std::vector<double> scales;
    for (int step = 0; step < 20000 && !app.CanTap("deal") && scales.size() < 30; ++step) {
      CheckOrCallForAFrame(app);
      const std::vector<const CardView*> cards = CardsOnScreen();
      const auto card = std::ranges::find(cards, ids[3], &CardView::ID);
      if (card != cards.end() && !(*card)->IsCardBack()) {
        scales.push_back((*card)->GetNode().Scale());
      }
    }
    ASSERT_EQ(scales.size(), 30u);
    EXPECT_DOUBLE_EQ(scales.front(), scales.back()) << testing::PrintToString(scales);
  });
}

// The cards are swept seat by seat, each seat's two together, the human's first.
TEST(PokerTables, TheCardsAreSweptSeatBySeat) {
  AtTable(HOLDEM, 5000, [&](lab::Driver& app) {
    const CardIds ids = Ids("2c 7d  As Ad  3h 8s  4h 9d  5h Tc  Kc Qh 9s 5d 3c");
    app.Cards(ids);
    app.Play({"deal"});
    for (int step = 0; step < 3000 && !app.CanTap("fold"); ++step) app.Wait(0.1);
    app.Tap("fold");
    for (int step = 0; step < 3000 && !app.CanTap("restart"); ++step) app.Wait(0.1);
    ASSERT_TRUE(app.CanTap("restart"));
    std::map<int, Vec2> at;
    for (const CardView* card : CardsOnScreen()) at[card->ID()] = card->GetNode().WorldPosition();
    app.Tap("restart");
    // The cards in the order they set off, by where they were drawn.
    std::vector<long> order;
    for (int step = 0; step < 600 && !at.empty(); ++step) {
      app.Wait(1.0 / 60);
      for (const CardView* card : CardsOnScreen()) {
        const auto was = at.find(card->ID());
        if (was == at.end() || was->second == card->GetNode().WorldPosition()) continue;
        order.push_back(std::ranges::find(ids, card->ID()) - ids.begin());
        at.erase(was);
      }
    }
    ASSERT_GE(order.size(), 4u) << testing::PrintToString(order) << " of " << at.size();
    EXPECT_TRUE(std::ranges::is_sorted(order)) << testing::PrintToString(order);
  });
}

// The table is cleared once the last swept card has landed and, at Hold'em, two thirds of a second
// more: a tenth of a second for each card, 0.29 s for the last one's flight, and that pause.
TEST(PokerTables, TheTableClearsAMomentAfterTheSweptCardsLand) {
  for (const auto& [table, pause] : {std::pair{HOLDEM, 0.66}, std::pair{OMAHA, 0.0}}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      app.Play({"deal"});
      for (int step = 0; step < 3000 && !app.CanTap("fold"); ++step) app.Wait(0.1);
      app.Tap("fold");
      for (int step = 0; step < 3000 && !app.CanTap("restart"); ++step) app.Wait(0.1);
      ASSERT_TRUE(app.CanTap("restart")) << table;
      const auto cards = static_cast<double>(CardsOnScreen().size());
      const Node seat = BaseGameScene::Instance->GetNode().Find("seat0");
      app.Tap("restart");
      const double swept = SecondsUntil(app, [&] { return !seat.IsShown(); });
      EXPECT_NEAR(swept, cards * 0.1 + 0.29 + pause, 0.1) << table << " with " << cards;
    });
  }
}

// The flop's cards set off half a card's flight apart, 0.29 s at the normal pace: at Hold'em the
// pace stretches that half flight once more, so that at its slowest, twice the normal, they leave
// 0.58 s apart; Omaha's slowest, 1.55, keeps them 0.22 s apart. They fly in silence and sound as
// they turn over, in 0.29 s at the normal pace, counted twice at Hold'em and once at Omaha.
TEST(PokerTables, TheBoardsCardsSetOffAndTurnAtEachTablesPace) {
  struct Case {
    const char* table;
    const char* cards;
    double pace, gap, turn;
  };
  const Case cases[] = {
      {HOLDEM, "2c 7d  As Ad  Ks Kd  Qs Qd  Js Jd  Kc Qh 9s 5d 3c", 2, 0.29 * 0.5 * 2 * 2,
       0.29 * 2 * 2},
      {OMAHA, "2c 7d 3s 8h  As Ad Ah Kd  Ks Kh Qc Jd  Qs Qd Jc Jh  Ts Td 9c 9d  Kc Qh 9s 5d 3c",
       1.55, 0.29 * 0.5 * 1.55, 0.29 * 1.55},
  };
  for (const Case& c : cases) {
    AtTable(c.table, 5000, [&](lab::Driver& app) {
      // The slowest pace, taken up from the next hand.
      app.Play({"deal"});
      while (BaseGameScene::Instance->GetGameSpeed() < c.pace) app.Tap("speedPanel");
      if (app.CanTap("fold")) app.Play({"fold"});
      app.Settle();
      const CardIds ids = Ids(c.cards);
      const CardIds flop(ids.end() - 5, ids.end() - 2);
      app.Cards(ids);
      app.Play({"deal"});
      ASSERT_DOUBLE_EQ(BaseGameScene::Instance->GetGameSpeed(), c.pace) << c.table;
      const EffectsHeard ear;
      std::vector<double> dealtAt;
      for (int step = 0; step < 20000 && dealtAt.size() < flop.size(); ++step) {
        CheckOrCallForAFrame(app);
        if (CardPlace(flop[dealtAt.size()])) dealtAt.push_back(Clock::Time());
      }
      ASSERT_EQ(dealtAt.size(), flop.size()) << c.table;
      EXPECT_NEAR(dealtAt[1] - dealtAt[0], c.gap, 0.03) << c.table;
      EXPECT_NEAR(dealtAt[2] - dealtAt[1], c.gap, 0.03) << c.table;
      // The last of them, from the frame it starts to turn to the frame it lies flat.
      const std::vector<const CardView*> shown = CardsOnScreen();
      const CardView& last = **std::ranges::find(shown, flop.back(), &CardView::ID);
      SecondsUntil(app, [&] { return last.IsTurning(); });
      EXPECT_NEAR(SecondsUntil(app, [&] { return !last.IsTurning(); }), c.turn, 0.03) << c.table;
      app.Wait(3);
      EXPECT_EQ(ear.Count(AudioName::CARD_DEAL), 0U) << c.table;
      EXPECT_EQ(ear.Count(AudioName::CARD_FLIP), flop.size()) << c.table;
    });
  }
}

// As the winner is lifted, his cards and the board's dim one by one, a tenth of a second apart;
// after a pause the cards that make his hand light one by one, 0.14 s apart.
TEST(PokerTables, AWinnersCardsDimOneByOneThenLightOneByOne) {
  struct Case {
    const char* table;
    const char* cards;
    size_t lit;
  };
  const Case cases[] = {
      // Seven cards dim, then half a second.
      {HOLDEM, "As Ks  2c 3d  4c 5d  7c 8d  9c 2d  Qs Js Ts 3h 4h", 5},
      // Nine cards dim, then three tenths.
      {OMAHA, "Ah Jd 3s 2c  7s 7c 7d 7h  8s 8c 8d 8h  6s 6c 6d 6h  5s 5c 5d 5h  Ac Kd 9h Ts 4c", 2},
  };
  for (const Case& hand : cases) {
    AtTable(hand.table, 5000, [&](lab::Driver& app) {
      app.Cards(Ids(hand.cards));
      app.Play({"deal"});
      const Node frame = BaseGameScene::Instance->GetNode();
      const Node seat = frame.Find("seat0");
      std::optional<double> lifted;
      std::vector<double> litAt;
      for (int step = 0; step < 20000 && litAt.size() < hand.lit && !app.CanTap("deal"); ++step) {
        CheckOrCallForAFrame(app);
        if (!lifted && seat.Get("z").AsDouble() > 0) lifted = Clock::Time();
        CardIds lit;
        CollectLit(frame, lit);
        if (lifted && lit.size() > litAt.size()) litAt.push_back(Clock::Time());
      }
      ASSERT_TRUE(lifted) << hand.table;
      ASSERT_EQ(litAt.size(), hand.lit) << hand.table;
      EXPECT_NEAR(litAt.front() - *lifted, 1.2, 0.05) << hand.table;
      EXPECT_NEAR(litAt.back() - litAt.front(), 0.14 * static_cast<double>(hand.lit - 1), 0.05)
          << hand.table;
    });
  }
}

// Card faces lying face up on the table, with how bright each is.
void CollectFaces(Node node, std::vector<std::pair<int, double>>& faces) {
  for (const Node& child : node.Children()) {
    if (child.Name() == "card" && child.IsShown()) {
      const Node face = child.Find("cardFace");
      const std::string source = face.Get("source").AsString();
      if (source.starts_with("Card/"))
        faces.emplace_back(std::stoi(source.substr(5)), face.GetColor().r);
    }
    CollectFaces(child, faces);
  }
}

// While a pot's winner is shown, only his cards and the board's are dimmed and lit: every other
// hand shown down keeps its look, at Omaha the last pot's winner's too.
TEST(PokerTables, TheOtherHandsShownDownKeepTheirLookWhileAWinnerIsShown) {
  struct Case {
    const char* table;
    // Each seat's hole cards from the human's on, then the board.
    std::vector<const char*> holes;
    const char* board;
    // The seats whose hands are shown as winners, in turn.
    std::vector<size_t> winners;
  };
  const Case cases[] = {
      {HOLDEM, {"Ah 9d", "8s 8c", "6s 6d", "5c 5d", "3s 3d"}, "9c Kd 4s 2h Tc", {0}},
      // The human takes the high half with three kings, the next seat the low.
      {OMAHA,
       {"Kh Ks 7s 7c", "2d 6d Qc Jh", "8s 8c 8d 8h", "6s 6c 6h Th", "Ts Tc Td 3h"},
       "Ac Kd 4h 5s 9c",
       {0, 1}},
  };
  for (const Case& hand : cases) {
    std::string drawn;
    for (const char* hole : hand.holes) drawn += std::string(hole) + "  ";
    AtTable(hand.table, 5000, [&](lab::Driver& app) {
      app.Cards(Ids(drawn + hand.board));
      app.Play({"deal"});
      const CardIds board = Ids(hand.board);
      std::vector<size_t> shown;
      for (int step = 0; step < 40000 && !app.CanTap("deal"); ++step) {
        CheckOrCallForAFrame(app);
        CardIds lit;
        CollectLit(BaseGameScene::Instance->GetNode(), lit);
        if (lit.empty()) continue;
        // The winner is the seat whose cards light.
        size_t winner = hand.holes.size();
        for (size_t seat = 0; seat < hand.holes.size(); ++seat) {
          for (const int id : Ids(hand.holes[seat]))
            if (std::ranges::find(lit, id) != lit.end()) winner = seat;
        }
        if (winner == hand.holes.size()) continue;
        if (shown.empty() || shown.back() != winner) shown.push_back(winner);
        const CardIds own = Ids(hand.holes[winner]);
        std::vector<std::pair<int, double>> faces;
        CollectFaces(BaseGameScene::Instance->GetNode(), faces);
        for (const auto& [id, bright] : faces) {
          if (std::ranges::find(own, id) != own.end() ||
              std::ranges::find(board, id) != board.end())
            continue;
          ASSERT_GT(bright, 0.9) << hand.table << ": card " << id << " dims while seat " << winner
                                 << " is shown";
        }
      }
      EXPECT_EQ(shown, hand.winners) << hand.table;
    });
  }
}

TEST(PokerTables, AnAmountIsSplitIntoTheFewestChipsSmallestGroupsFirst) {
  using Groups = std::vector<std::vector<Decimal>>;
  const std::pair<Decimal, Groups> cases[] = {
      {60, {{10}, {25, 25}}},
      {Decimal::Parse("7.9").value(), {{5}, {1, 1}}},
      {Decimal::Parse("0.5").value(), {}},
      {1030, {{1000}, {25}, {5}}},
      // The lone 25 swaps with the thousands, which then stand after the hundreds.
      {2225, {{25}, {100, 100}, {1000, 1000}}},
  };
  for (const auto& [money, groups] : cases) EXPECT_EQ(SplitIntoChips(money), groups) << money;
}

// A share grows above the pot, so that the pot's stacks must stay low: a count-up leaves amounts
// such as nine of one chip, which run on to the anchors that the pile leaves free.
TEST(PokerTables, ThePotsStacksStayLowWhileItHasAnchorsToSpare) {
  RunApp({.table = HOLDEM}, [&](lab::Driver&) {
    const Node node = BaseGameScene::Instance->GetNode().Find("pot");
    Stud5PotController pot(node, [](int) { return Node(); });
    const std::pair<Decimal, int> cases[] = {{906, 11}, {931, 12}};
    for (const auto& [money, chips] : cases) {
      pot.UpdateMoney(money, false);
      int shown = 0;
      for (const Node& anchor : node.Find("chipAnchors").Children()) {
        int stack = 0;
        for (const Node& chip : anchor.Children()) stack += chip.IsActive() ? 1 : 0;
        EXPECT_LE(stack, 5) << money;
        shown += stack;
      }
      EXPECT_EQ(shown, chips) << money;
    }
  });
}

// A pile of full height lays a tall group on its own anchor at once, and runs it on to the next
// anchor only while its chips come one by one.
TEST(PokerTables, ATallGroupRunsOnToTheNextAnchorOnlyAsItsChipsCome) {
  RunApp({.table = HOLDEM}, [&](lab::Driver&) {
    Stud5ChipController pile(BaseGameScene::Instance->GetNode().Find("pot").Find("potChips"));
    // Twenty chips of a thousand.
    pile.UpdateChipInPot(20'000, false);
    EXPECT_EQ(pile.CountShown(), Stud5ChipController::MAX_CHIP_PER_ROW);
    pile.Dismiss();
    pile.UpdateChipInPot(20'000, true);
    EXPECT_EQ(pile.CountShown(), 20);
  });
}

// A pile of many chips comes up through one run that counts whole chips, up to all but the last.
TEST(PokerTables, APilesChipsComeUpOneWholeChipAtATime) {
  RunApp({.table = HOLDEM}, [&](lab::Driver& app) {
    const Node node = BaseGameScene::Instance->GetNode().Find("pot");
    Stud5PotController pot(node, [](int) { return Node(); });
    pot.SetSpeed(1, 0.2, Ease::Linear);
    // Nine chips: a thousand, two hundreds, a twenty-five, a five and four ones.
    pot.UpdateMoney(1234, true);
    const auto visible = [&] {
      int count = 0;
      for (const Node& anchor : node.Find("chipAnchors").Children()) {
        for (const Node& chip : anchor.Children()) count += chip.IsActive() && chip.Alpha() == 1;
      }
      return count;
    };
    const std::pair<double, int> cases[] = {{0.3, 2}, {0.7, 5}, {1.1, 9}};
    double waited = 0;
    for (const auto& [at, shown] : cases) {
      app.Wait(at - waited);
      waited = at;
      EXPECT_EQ(visible(), shown) << at;
    }
  });
}

// A pot's winnings leave it chip by chip, smallest groups first. The pot sounds its chips each
// time it is told its amount, the same one too.
TEST(PokerTables, APotsWinningsLeaveItChipByChip) {
  RunApp({.table = HOLDEM}, [&](lab::Driver& app) {
    const Node node = BaseGameScene::Instance->GetNode().Find("pot");
    Stud5PotController pot(node, [](int) { return Node(); });
    {
      const EffectsHeard ear;
      pot.UpdateMoney(100, false);
      pot.UpdateMoney(100, false);
      EXPECT_EQ(ear.Count(AudioName::CHIP_MOVE), 2u);
    }
    pot.MoveMoneyFromPotToSeat(60, 1);
    // The pile is first drawn without the share, and laid whole again as the count-up starts.
    EXPECT_EQ(pot.Shown(), 40);
    // 60 leaves as a ten, then a twenty-five and another.
    std::set<long> shown;
    for (int step = 0; step < 70; ++step) {
      shown.insert(pot.Shown().ToInt64());
      app.Wait(1.0 / 60);
    }
    EXPECT_EQ(shown, (std::set<long>{100, 90, 65, 40}));
  });
}

// A pot on the Hold'em table, once with its won chips flying to the share and once with the
// share's pile growing as the pot's shrinks.
void WithAPotEachWayToTheShare(
    const std::function<void(lab::Driver&, const Node&, Stud5PotController&, bool fly)>& body) {
  for (const bool fly : {true, false}) {
    SCOPED_TRACE(fly ? "chips fly" : "the share grows");
    RunApp({.table = HOLDEM}, [&](lab::Driver& app) {
      const Node node = BaseGameScene::Instance->GetNode().Find("pot");
      Stud5PotController pot(node, [](int) { return Node(); });
      pot.SetChipsFlyToShare(fly);
      body(app, node, pot, fly);
    });
  }
}

// At Omaha each chip of the winnings flies from the pot to the share, whose pile takes it as it
// lands: the share shows no chip until the first has crossed, and none is left in the air once it
// leaves. At the other tables the share's pile grows as the pot's shrinks, with nothing in the air.
TEST(PokerTables, AShareTakesEachChipAsItLandsFromThePotOnlyWhereChipsFly) {
  WithAPotEachWayToTheShare(
      [](lab::Driver& app, const Node& node, Stud5PotController& pot, bool fly) {
        pot.UpdateMoney(100, false);
        pot.MoveMoneyFromPotToSeat(60, 1);
        EXPECT_EQ(pot.Shown(), 40) << "the pot is first drawn without the share";
        const auto inTheAir = [&] {
          int count = 0;
          for (const Node& child : node.Children()) {
            count += !child.FindOptional("chipAnchors") && child.FindOptional("chipFace") ? 1 : 0;
          }
          return count;
        };
        const auto inTheShare = [&] {
          int count = 0;
          for (const Node& child : node.Children()) {
            const Node pile = child.FindOptional("wonChips");
            if (!pile) continue;
            for (const Node& anchor : pile.Find("chipAnchors").Children()) {
              for (const Node& chip : anchor.Children()) count += chip.IsActive() ? 1 : 0;
            }
          }
          return count;
        };
        double firstLeft = -1;
        double firstLanded = -1;
        int mostInTheAir = 0;
        // The pot comes up without the share for a frame, then whole, before a chip leaves it.
        bool whole = false;
        for (int step = 0; step < 55; ++step) {
          const double now = step / 60.0;
          whole = whole || pot.Shown() == 100;
          if (firstLeft < 0 && whole && pot.Shown() < 100) firstLeft = now;
          if (firstLanded < 0 && inTheShare() > 0) firstLanded = now;
          mostInTheAir = std::max(mostInTheAir, inTheAir());
          app.Wait(1.0 / 60);
        }
        ASSERT_GE(firstLeft, 0);
        ASSERT_GE(firstLanded, 0);
        EXPECT_NEAR(firstLanded - firstLeft, fly ? 0.3 : 0, 0.05);
        EXPECT_EQ(mostInTheAir >= 1, fly);
        app.Wait(0.2);
        EXPECT_EQ(inTheAir(), 0);
      });
}

// A won share carries its amount to the winner at Hold'em; at Omaha it carries only its chips.
TEST(PokerTables, OnlyOmahasShareGoesWithoutItsAmount) {
  AtEachTablePausedAtTheFirstTurn([](lab::Driver& app, const char* table) {
    app.Tap("fold");
    const Node pot = BaseGameScene::Instance->GetNode().Find("pot");
    bool shares = false, amounts = false;
    for (int step = 0; step < 2400 && Counted(Stats::WIN, table) + Counted(Stats::LOSE, table) == 0;
         ++step) {
      for (const Node& child : pot.Children()) {
        const Node label = child.FindOptional("winMoneyText");
        if (!label || !child.IsActive()) continue;
        shares = true;
        amounts = amounts || (label.IsActive() && label.Alpha() > 0);
      }
      app.Wait(1.0 / 60);
    }
    EXPECT_TRUE(shares) << table;
    EXPECT_EQ(amounts, std::string_view(table) == HOLDEM) << table;
  });
}

// Winnings of thirteen chips leave the pot over a second, counted at an even pace: at Omaha each
// chip sets off as the count reaches it, a thirteenth of a second after the one before; where the
// share's pile grows, the piles change at most every tenth of a second of real time.
TEST(PokerTables, WinningsLeaveThePotChipByChipOnlyWhereChipsFly) {
  WithAPotEachWayToTheShare(
      [](lab::Driver& app, const Node& /*node*/, Stud5PotController& pot, bool fly) {
        pot.UpdateMoney(1000, false);
        // Four hundreds, three twenty-fives, two tens and four ones.
        pot.MoveMoneyFromPotToSeat(499, 1);
        int changes = 0;
        Decimal shown = pot.Shown();
        Decimal halfway;
        for (int step = 0; step < 70; ++step) {
          app.Wait(1.0 / 60);
          if (pot.Shown() != shown) ++changes;
          shown = pot.Shown();
          if (step == 29) halfway = shown;
        }
        EXPECT_EQ(shown, 501);
        // The count runs evenly: halfway through, six of the thirteen have left (two tens, three
        // twenty-fives and a hundred), or, a few at a time, five.
        if (fly) {
          EXPECT_EQ(halfway, 805);
        } else {
          EXPECT_TRUE(halfway == 805 || halfway == 905) << halfway.ToString();
        }
        // The first change lays the pot whole again, after its frame without the share.
        if (fly) {
          EXPECT_EQ(changes, 14);
        } else {
          EXPECT_LE(changes, 11);
        }
      });
}

TEST(PokerTables, OmahasRaiseSliderStartsOnTheTenAtOrAboveTheLeastRaise) {
  struct Case {
    int least;
    int most;
    int start;
  };
  const Case cases[] = {{14, 1000, 20}, {14, 20, 14}, {235, 1000, 240}, {230, 1000, 230},
                        {42, 98, 50},   {42, 50, 42}, {8, 100, 8}};
  for (const Case& c : cases) {
    EXPECT_EQ(PokerRaisePanel::StartingValue(c.least, c.most, true), c.start)
        << c.least << " to " << c.most;
  }
  // Elsewhere the slider starts at the least raise itself.
  EXPECT_EQ(PokerRaisePanel::StartingValue(235, 1000, false), 235);
  // The ten is weighed against all that the human has, a half chip too, though the slider stops
  // at his last whole chip.
  RunOnStage("PokerRaisePanel {}", [](lab::Driver&, Node stage) {
    PokerRaisePanel panel(stage);
    const PokerRaisePanel::Steps omaha{.parts = 20, .roundedStart = true, .stepInTens = true};
    panel.Show(245, Decimal::Parse("250.5").value(), 100, 10, 250, omaha);
    EXPECT_EQ(panel.GetCurrentRaiseValue(), 250);
    panel.Show(245, 250, 100, 10, 250, omaha);
    EXPECT_EQ(panel.GetCurrentRaiseValue(), 245);
  });
}

// The slider's amount, its range and which of its buttons show, once the panel has opened.
struct RaisePanelSeen {
  double value = 0;
  double from = 0;
  double to = 0;
  bool steps = false;
};

RaisePanelSeen OpenRaisePanel(lab::Driver& app) {
  RaisePanelSeen seen;
  app.Play({app.CanTap("bet") ? "bet" : "raise"});
  app.Wait(1);
  for (const lab::Control& control : app.Controls()) {
    if (control.name == "raiseSlider") {
      seen.value = control.node.Get("value").AsDouble();
      seen.from = control.node.Get("from").AsDouble();
      seen.to = control.node.Get("to").AsDouble();
    }
    if (control.name == "raisePlus") seen.steps = true;
  }
  return seen;
}

// Deals and opens the raise panel at the human's first turn that offers one.
RaisePanelSeen RaiseAtFirstChance(lab::Driver& app) {
  DealAHand(app);
  for (int turn = 0; turn < 8 && !app.CanTap("bet") && !app.CanTap("raise"); ++turn) {
    if (app.CanTap("deal")) app.Play({"deal"});
    if (app.CanTap("showCard0")) app.Play({"showCard0"});
    if (app.CanTap("check") || app.CanTap("call"))
      app.Play({app.CanTap("check") ? "check" : "call"});
  }
  EXPECT_TRUE(app.CanTap("bet") || app.CanTap("raise")) << "no bet or raise offered";
  return OpenRaisePanel(app);
}

TEST(PokerTables, EachTablesRaiseSliderStartsAndStepsByItsOwnRule) {
  // Hold'em starts at the least amount and steps by a twentieth of the most.
  AtTable(HOLDEM, 5000, [](lab::Driver& app) {
    const RaisePanelSeen seen = RaiseAtFirstChance(app);
    EXPECT_EQ(seen.value, seen.from);
    ASSERT_TRUE(seen.steps);
    app.Tap("raisePlus");
    EXPECT_EQ(Decimal::FromDouble(RaiseSlider(app, "value") - seen.value),
              Decimal::FromDouble(seen.to) / 20);
  });
  // Omaha without the pot's limit steps by the most over 40, rounded down to tens.
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) { store.SetInt(PlayerPrefKey::OmahaPotLimitMode, 0); });
  RunApp({.table = OMAHA, .dataFolder = data.Path()}, [](lab::Driver& app) {
    app.SetBankroll(5000);
    const RaisePanelSeen seen = RaiseAtFirstChance(app);
    ASSERT_GT(seen.to, 4000) << "the most is all that the human has";
    EXPECT_EQ(seen.value, PokerRaisePanel::StartingValue(Decimal::FromDouble(seen.from),
                                                         Decimal::FromDouble(seen.to), true)
                              .ToDouble());
    EXPECT_EQ(static_cast<int>(seen.value) % 10, 0);
    app.Tap("raisePlus");
    EXPECT_EQ(Decimal::FromDouble(RaiseSlider(app, "value") - seen.value),
              Utility::GetStepValue(Decimal::FromDouble(seen.to), 40));
  });
  // The stud slider has no steps and no shares of the pot, and starts at the least amount.
  AtTable("Stud5", 5000, [](lab::Driver& app) {
    const RaisePanelSeen seen = RaiseAtFirstChance(app);
    EXPECT_EQ(seen.value, seen.from);
    EXPECT_FALSE(seen.steps);
    EXPECT_FALSE(app.CanTap("potFull"));
  });
}

// Raise taps once as it opens the raise panel, Bet twice, and Cancel closes it without a sound, at
// every table against computer players.
TEST(PokerTables, BetTapsTwiceRaiseOnceAndCancelNotAtAll) {
  for (const char* table : {HOLDEM, OMAHA, "Stud5"}) {
    SCOPED_TRACE(table);
    AtTable(table, 5000, [](lab::Driver& app) {
      // Taps sound only once the run is ten seconds old.
      app.Wait(std::max(0.0, 11 - Clock::RealTime()));
      std::set<std::string> opened;
      app.Play({"deal"});
      for (int turn = 0; turn < 12 && opened.size() < 2; ++turn) {
        if (app.CanTap("showCard0")) app.Play({"showCard0"});
        for (const char* open : {"bet", "raise"}) {
          if (!app.CanTap(open) || opened.contains(open)) continue;
          EffectsHeard ear;
          app.Tap(open);
          EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), std::string_view(open) == "bet" ? 2u : 1u)
              << open;
          ear.heard.clear();
          app.Tap("cancelRaise");
          EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), 0u) << "cancel after " << open;
          opened.insert(open);
        }
        if (app.CanTap("deal")) app.Play({"deal"});
        if (app.CanTap("check") || app.CanTap("call"))
          app.Play({app.CanTap("check") ? "check" : "call"});
      }
      EXPECT_FALSE(opened.empty()) << "neither a bet nor a raise was offered";
    });
  }
}

// A share of the pot moves the slider with the chips' sound alone, without a tap, at both tables
// that offer them.
TEST(PokerTables, ThePotsSharesMoveTheSliderWithoutATap) {
  for (const char* table : {HOLDEM, OMAHA}) {
    SCOPED_TRACE(table);
    AtTable(table, 5000, [](lab::Driver& app) {
      // Taps sound only once the run is ten seconds old.
      app.Wait(std::max(0.0, 11 - Clock::RealTime()));
      RaiseAtFirstChance(app);
      const char* share = nullptr;
      for (const char* name : {"potFull", "potThreeQuarters", "potHalf", "potQuarter"}) {
        if (app.CanTap(name)) share = name;
      }
      ASSERT_NE(share, nullptr) << "no share of the pot offered";
      EffectsHeard ear;
      app.Tap(share);
      EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), 0u);
      EXPECT_GT(ear.Count(AudioName::CHIP_MOVE), 0u);
    });
  }
}

// A step is a part of all that the human has, cents and all, though the slider stops at his last
// whole chip.
TEST(PokerTables, AStepIsAPartOfTheWholeStack) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) { store.SetInt(PlayerPrefKey::OmahaPotLimitMode, 0); });
  RunApp({.table = OMAHA, .dataFolder = data.Path(), .seed = 2}, [](lab::Driver& app) {
    app.SetBankroll(Decimal::Parse("250.5").value());
    app.Play({"deal"});
    const RaisePanelSeen seen = OpenRaisePanel(app);
    ASSERT_EQ(seen.to, 250) << "the human has no blind in";
    app.Tap("raisePlus");
    EXPECT_EQ(Decimal::FromDouble(RaiseSlider(app, "value") - seen.value),
              Decimal::Parse("6.2625").value());
  });
}

// Opening a street under the pot's limit, the slider goes no further than the pot, but the whole
// pot is still offered to a human who holds more than it.
TEST(PokerTables, AnOpeningBetUnderThePotsLimitOffersTheWholePot) {
  RunApp({.table = OMAHA, .seed = 2}, [](lab::Driver& app) {
    app.Play({"deal", "call"});
    ASSERT_TRUE(app.CanTap("bet")) << "the flop opens on the human";
    const RaisePanelSeen seen = OpenRaisePanel(app);
    ASSERT_LT(seen.to, UserController::GetInstance().BankRoll().ToDouble());
    for (const char* share : {"potQuarter", "potHalf", "potThreeQuarters", "potFull"}) {
      EXPECT_TRUE(app.CanTap(share)) << share;
    }
    app.Tap("potFull");
    EXPECT_EQ(RaiseSlider(app, "value"), seen.to);
  });
}

// Under the pot's limit a step is the most over 20, fraction and all: the slider keeps the
// fraction from one tap to the next, and only the amount shown and bet leaves it out.
TEST(PokerTables, TheSliderKeepsTheFractionOfItsStep) {
  RunApp({.table = OMAHA, .seed = 2}, [](lab::Driver& app) {
    app.Play({"deal"});
    // Omaha writes the levels that its panel opens on: before the flop the blinds'.
    std::vector<std::string> levels;
    const Log::Listener listener([&](Log::Level, const std::string& line) {
      if (line.starts_with("_roundLastRaise")) levels.push_back(line);
    });
    const RaisePanelSeen seen = OpenRaisePanel(app);
    EXPECT_THAT(levels, testing::ElementsAre("_roundLastRaise 11 _roundCurrentRaise 22"));
    const Decimal step = Decimal::FromDouble(seen.to) / 20;
    ASSERT_NE(step, step.Floor()) << "this hand's most gives a whole step";
    for (int tap = 1; tap <= 4; ++tap) {
      app.Tap("raisePlus");
      const Decimal amount = (Decimal::FromDouble(seen.value) + step * tap).Floor();
      EXPECT_EQ(Scenes::Root().Find<Text>("raiseAmount").GetText(),
                Utility::ConvertMoneyNormal(amount))
          << tap;
    }
  });
}

// The page writes the time per turn as a number of seconds, and its longest as no limit at all,
// which the store keeps as a turn that never ends.
TEST(PokerTables, TheLongestTimePerTurnIsStoredAndShownAsNoLimit) {
  for (const char* table : {HOLDEM, OMAHA}) {
    const lab::TempFolder data;
    RunApp({.table = table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      OpenSettings(app);
      app.Slide("optionTimePerTurn", 12);
      EXPECT_TRUE(app.Shows("12")) << table;
      EXPECT_FALSE(app.Shows("12 s")) << table;
      app.Slide("optionTimePerTurn", 45);
      EXPECT_TRUE(app.Shows("Disable")) << table;
      app.Play({"close"});
      const char* key = table == HOLDEM ? PlayerPrefKey::TexasHoldemTimeDuration
                                        : PlayerPrefKey::OmahaPokerTimeDuration;
      EXPECT_EQ(MyPlayerDataSaver::GetInt(key, 0), 99999) << table;
    });
    // Read back, it stands at the top of the slider again.
    RunApp({.table = table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      OpenSettings(app);
      EXPECT_TRUE(app.Shows("Disable")) << table;
    });
  }
}

// A number kept outside its slider's range stands at the nearer end of it, at each table's page;
// the computers' strength, shared, does the same.
TEST(PokerTables, AStoredValueOutsideASlidersRangeStandsAtItsNearerEnd) {
  struct Case {
    const char* table;
    std::vector<std::pair<const char*, int>> stored;
    std::vector<std::pair<const char*, double>> shown;
  };
  const Case cases[] = {
      {HOLDEM,
       {{PlayerPrefKey::TexasHoldemPlayerCount, 1},
        {PlayerPrefKey::TexasHoldemStake, 800},
        {PlayerPrefKey::TexasHoldemMaxRaise, 0},
        {PlayerPrefKey::TexasHoldemAiLevel, 9}},
       {{"optionPlayers", 2}, {"optionSmallBlind", 700}, {"optionRaisesPerRound", 1}}},
      {OMAHA,
       {{PlayerPrefKey::OmahaPokerPlayerCount, 9},
        {PlayerPrefKey::OmahaPokerStake, -5},
        {PlayerPrefKey::OmahaPokerTimeDuration, 5},
        {PlayerPrefKey::OmahaPokerMaxRaise, 8}},
       {{"optionPlayers", 5},
        {"optionSmallBlind", 1},
        {"optionTimePerTurn", 10},
        {"optionRaisesPerRound", 7}}},
      {"Stud5",
       {{PlayerPrefKey::Stud5PlayerCount, 1},
        {PlayerPrefKey::Stud5Stake, 800},
        {PlayerPrefKey::Stud5TimeDuration, 50}},
       {{"optionPlayers", 2}, {"optionAnte", 700}, {"optionTimePerTurn", 45}}},
  };
  for (const Case& c : cases) {
    RunApp({.table = "BlackJack"}, [&](lab::Driver& app) {
      app.SetBankroll(1'000'000);
      for (const auto& [key, value] : c.stored) MyPlayerDataSaver::SetInt(key, value);
      app.Open(c.table);
      app.Settle();
      OpenSettings(app);
      for (const auto& [slider, value] : c.shown) {
        EXPECT_EQ(SliderAt(app, slider), value) << c.table << " " << slider;
      }
      if (c.table == HOLDEM) {
        const std::vector<lab::Control> controls = app.Controls();
        const auto top = std::ranges::find(controls, "optionComputerPlayers5", &lab::Control::name);
        ASSERT_NE(top, controls.end());
        EXPECT_TRUE(top->node.Get("current").AsBool()) << "the strongest";
      }
    });
  }
}

// The table page writes all four of its values as it closes, by a deal or by Close, those never
// moved too, each table under its own keys; the stake fitted to the bankroll waits for it too.
TEST(PokerTables, TheTablePageStoresAllItsValues) {
  struct Case {
    const char* table;
    std::array<const char*, 4> keys;  // Players, stake, time per turn, raises.
  };
  const Case cases[] = {
      {HOLDEM,
       {PlayerPrefKey::TexasHoldemPlayerCount, PlayerPrefKey::TexasHoldemStake,
        PlayerPrefKey::TexasHoldemTimeDuration, PlayerPrefKey::TexasHoldemMaxRaise}},
      {OMAHA,
       {PlayerPrefKey::OmahaPokerPlayerCount, PlayerPrefKey::OmahaPokerStake,
        PlayerPrefKey::OmahaPokerTimeDuration, PlayerPrefKey::OmahaPokerMaxRaise}},
  };
  // The stake is kept as a long, the others as plain numbers.
  const auto stored = [](const Case& c) {
    std::array<int64_t, 4> values{};
    for (size_t i = 0; i < values.size(); ++i) {
      values[i] = i == 1 ? MyPlayerDataSaver::GetLong(c.keys[i], -1)
                         : MyPlayerDataSaver::GetInt(c.keys[i], -1);
    }
    return values;
  };
  // The multi-game edition seats five at most; the stake is the one fitted to the bankroll.
  for (const Case& c : cases) {
    AtTable(c.table, 10000, [&](lab::Driver& app) {
      app.Settle();
      EXPECT_EQ(stored(c), (std::array<int64_t, 4>{-1, -1, -1, -1})) << c.table;
      const auto stake = static_cast<int64_t>(SliderAt(app, "optionSmallBlind"));
      app.Play({"deal"});
      EXPECT_EQ(stored(c), (std::array<int64_t, 4>{5, stake, 15, 3})) << c.table;
    });
    AtTable(c.table, 10000, [&](lab::Driver& app) {
      OpenSettings(app);
      app.Slide("optionTimePerTurn", 45);
      // A store that no longer holds a number for the raises reads as their default.
      MyPlayerDataSaver::SetString(c.keys[3], "");
      app.Play({"close"});
      const int64_t stake = MyPlayerDataSaver::GetLong(c.keys[1], -1);
      EXPECT_EQ(stored(c), (std::array<int64_t, 4>{5, stake, 99999, 3})) << c.table;
    });
  }
}

// The table page keeps where its sliders are left while it is open and stores them only as it
// closes, by a deal, OK or Close: an app that ends first keeps them as they were. The hand deals
// with the value slid, stored or not.
TEST(PokerTables, TheTableSlidersAreStoredAsThePageCloses) {
  for (const auto& [table, key] : {std::pair{HOLDEM, PlayerPrefKey::TexasHoldemPlayerCount},
                                   {OMAHA, PlayerPrefKey::OmahaPokerPlayerCount}}) {
    const lab::TempFolder data;
    const auto stored = [key] { return MyPlayerDataSaver::GetInt(key, -1); };
    const auto seated = [] {
      const Node stage = BaseGameScene::Instance->GetNode();
      int shown = 0;
      for (int seat = 0; seat < 7; ++seat)
        shown += stage.Find("seat" + std::to_string(seat)).IsActive();
      return shown;
    };
    RunApp({.table = table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.Slide("optionPlayers", 3);
      // Past the autosave, and the app ends with the page still open.
      app.Wait(10);
      EXPECT_EQ(stored(), -1) << table;
    });
    RunApp({.table = table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      EXPECT_EQ(stored(), -1) << table << ": the slide was never stored";
      EXPECT_EQ(SliderAt(app, "optionPlayers"), 5) << table;
      app.Slide("optionPlayers", 3);
      EXPECT_EQ(stored(), -1) << table;
      app.Play({"deal"});
      EXPECT_EQ(stored(), 3) << table;
      app.Wait(1);
      EXPECT_EQ(seated(), 3) << table << ": dealt with the value slid";
      // During the hand, OK and Close store it alike.
      for (const auto& [players, button] : {std::pair{4, "confirmSettings"}, {2, "close"}}) {
        OpenSettings(app);
        app.Slide("optionPlayers", players);
        EXPECT_NE(stored(), players) << table << " " << button;
        app.Play({button});
        EXPECT_EQ(stored(), players) << table << " " << button;
        if (app.CanTap("dialogOk")) app.Play({"dialogOk"});
      }
    });
  }
}

// Stud's page keeps its players, ante and time per turn as they are slid, open or closed, and the
// next hand deals with them; the store has them only once the table is left, the ante as a long.
TEST(PokerTables, StudStoresItsSlidersAsTheTableIsLeft) {
  const auto stored = [] {
    return std::array<int64_t, 3>{MyPlayerDataSaver::GetInt(PlayerPrefKey::Stud5PlayerCount, -1),
                                  MyPlayerDataSaver::GetLong(PlayerPrefKey::Stud5Stake, -1),
                                  MyPlayerDataSaver::GetInt(PlayerPrefKey::Stud5TimeDuration, -1)};
  };
  RunApp({.table = "BlackJack"}, [&](lab::Driver& app) {
    app.SetBankroll(100000);
    app.Open("Stud5");
    app.Settle();
    OpenSettings(app);
    app.Slide("optionPlayers", 2);
    app.Slide("optionAnte", 25);
    app.Slide("optionTimePerTurn", 20);
    app.Play({"close"});
    app.Wait(10);
    EXPECT_EQ(stored(), (std::array<int64_t, 3>{-1, -1, -1}));
    OpenSettings(app);
    EXPECT_EQ(SliderAt(app, "optionPlayers"), 2) << "the page shows the slide kept";
    app.Play({"deal"});
    app.Settle();
    EXPECT_EQ(std::ranges::count(app.Texts(), std::string("Harley")), 0) << "dealt to two";
    EXPECT_EQ(app.Bankroll(), 100000 - 25) << "the ante slid";
    EXPECT_EQ(stored(), (std::array<int64_t, 3>{-1, -1, -1}));
    app.Open("BlackJack");
    app.Settle();
    EXPECT_EQ(stored(), (std::array<int64_t, 3>{2, 25, 20}));
  });
}

// The cards shown are kept as chosen while the table stays open and the next hand plays them; the
// store has them only once the table is left.
TEST(PokerTables, StudStoresItsVariantAsTheTableIsLeft) {
  RunApp({.table = "BlackJack"}, [&](lab::Driver& app) {
    app.SetBankroll(100000);
    app.Open("Stud5");
    app.Settle();
    OpenSettings(app);
    app.Play({"optionCardsShown", "optionCardsShown1"});
    app.Play({"close"});
    app.Wait(10);
    EXPECT_EQ(MyPlayerDataSaver::GetInt(PlayerPrefKey::Stud5Variants, -1), 0);
    OpenSettings(app);
    EXPECT_TRUE(app.Shows("One Down, Four Up - Mexican Stud")) << "the page shows the choice kept";
    const auto* settings = dynamic_cast<Stud5GameSettingPanel*>(BaseSettingPanel::Instance.Get());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetVariant(), Stud5Variants::ONE_DOWN_FOUR_UP) << "the next hand plays it";
    app.Play({"deal"});
    app.Settle();
    EXPECT_EQ(MyPlayerDataSaver::GetInt(PlayerPrefKey::Stud5Variants, -1), 0);
    app.Open("BlackJack");
    app.Settle();
    EXPECT_EQ(MyPlayerDataSaver::GetInt(PlayerPrefKey::Stud5Variants, -1), 1);
  });
}

// Free chips between hands prepare Stud's page afresh from the store: what was chosen since the
// table opened goes.
TEST(PokerTables, StudsPageReadsTheStoreAgainAfterFreeChips) {
  AtTable("Stud5", 5000, [](lab::Driver& app) {
    app.Settle();
    app.Slide("optionPlayers", 2);
    app.Play({"optionCardsShown", "optionCardsShown1"});
    ASSERT_TRUE(app.Shows("One Down, Four Up - Mexican Stud"));
    LeaveBankrollAt(5);
    app.Play({"deal", "dialogOk"});
    ASSERT_GT(app.Bankroll(), 5);
    EXPECT_EQ(SliderAt(app, "optionPlayers"), GameSetting::STUD5_DEFAULT_PLAYER);
    EXPECT_TRUE(app.Shows("One Down, Three Up, One Down - Hong Kong Poker"));
    EXPECT_FALSE(app.Shows("One Down, Four Up - Mexican Stud"));
  });
}

// Free chips between hands prepare the hold'em tables' page afresh from the store: what was slid
// or pressed since the page last closed goes, and the store keeps what it had.
TEST(PokerTables, HoldemsPageReadsTheStoreAgainAfterFreeChips) {
  for (const char* table : {HOLDEM, OMAHA}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      app.Settle();
      const double players = SliderAt(app, "optionPlayers");
      const double raises = SliderAt(app, "optionRaisesPerRound");
      app.Slide("optionPlayers", 2);
      app.Slide("optionRaisesPerRound", 6);
      const bool omaha = std::string_view(table) == OMAHA;
      if (omaha) app.Play({"optionPotLimit"});
      LeaveBankrollAt(5);
      app.Play({"deal", "dialogOk"});
      ASSERT_GT(app.Bankroll(), 5) << table;
      EXPECT_EQ(SliderAt(app, "optionPlayers"), players) << table;
      EXPECT_EQ(SliderAt(app, "optionRaisesPerRound"), raises) << table;
      if (omaha) {
        const std::vector<lab::Control> controls = app.Controls();
        const auto pot = std::ranges::find(controls, "optionPotLimit", &lab::Control::name);
        ASSERT_NE(pot, controls.end());
        EXPECT_TRUE(pot->node.Get("checked").AsBool()) << "the press outlived the free chips";
      }
      app.Play({"deal"});
      EXPECT_EQ(MyPlayerDataSaver::GetInt(omaha ? PlayerPrefKey::OmahaPokerPlayerCount
                                                : PlayerPrefKey::TexasHoldemPlayerCount,
                                          -1),
                players)
          << table;
      if (omaha) {
        EXPECT_TRUE(MyPlayerDataSaver::GetBool(PlayerPrefKey::OmahaPotLimitMode, false));
      }
    });
  }
}

// A kept variant that is neither of Stud's two plays the first, and the store keeps it so.
TEST(PokerTables, StudStoresBackTheVariantThatItPlays) {
  for (const auto& [stored, kept] : {std::pair{7, 0}, {-1, 0}, {1, 1}}) {
    RunApp({.table = "BlackJack"}, [&](lab::Driver& app) {
      MyPlayerDataSaver::SetInt(PlayerPrefKey::Stud5Variants, stored);
      app.Open("Stud5");
      app.Settle();
      EXPECT_EQ(MyPlayerDataSaver::GetInt(PlayerPrefKey::Stud5Variants, 5), kept) << stored;
    });
  }
}

// A player brings two hundred stakes: a stake above it comes down as the table opens, and the
// hold'em pages offer no more, while Five Card Stud's keeps its whole range. With not even one
// fitting, chips are offered for an advert.
TEST(PokerTables, TheStakeComesDownToWhatTheBankrollCanBring) {
  struct Case {
    const char* table;
    const char* key;
    int stored;
    int bankroll;
    int stake;
    double top;
  };
  const Case cases[] = {
      {HOLDEM, PlayerPrefKey::TexasHoldemStake, 14, 2000, 9, 10},
      {OMAHA, PlayerPrefKey::OmahaPokerStake, 14, 2800, 14, 14},
      {OMAHA, PlayerPrefKey::OmahaPokerStake, 14, 2799, 13, 13.995},
      {"Stud5", PlayerPrefKey::Stud5Stake, 700, 100000, 499, 700},
  };
  for (const Case& c : cases) {
    RunApp({.table = "BlackJack"}, [&](lab::Driver& app) {
      MyPlayerDataSaver::SetInt(c.key, c.stored);
      app.SetBankroll(c.bankroll);
      app.Open(c.table);
      app.Settle();
      // Hold'em's pages store the stake that fits as they close, Stud's as the table is left.
      const bool stud = c.table == std::string("Stud5");
      EXPECT_EQ(MyPlayerDataSaver::GetInt(c.key, 0), c.stored) << c.table << " " << c.bankroll;
      EXPECT_FALSE(app.Shows("Not Enough Money")) << c.table;
      OpenSettings(app);
      const std::string slider = stud ? "optionAnte" : "optionSmallBlind";
      EXPECT_EQ(SliderAt(app, slider), c.stake) << c.table;
      const std::vector<lab::Control> controls = app.Controls();
      const auto found = std::ranges::find(controls, slider, &lab::Control::name);
      ASSERT_NE(found, controls.end()) << c.table;
      // Hold'em's and Omaha's slider reach the bankroll's two hundredth as it comes; the stake at
      // their end is the whole stake below it.
      EXPECT_DOUBLE_EQ(found->node.Get("to").AsDouble(), c.top) << c.table;
      EXPECT_TRUE(app.Shows("700")) << c.table << ": the most a table stakes goes unwritten";
      app.Slide(slider, c.top);
      EXPECT_EQ(found->node.Get("value").AsDouble(), static_cast<int>(c.top)) << c.table;
      app.Play({"close"});
      if (stud) {
        EXPECT_EQ(MyPlayerDataSaver::GetInt(c.key, 0), c.stored) << c.table;
        app.Open("BlackJack");
        app.Settle();
      }
      // Each table keeps its stake as a long, in text, once it stores it.
      EXPECT_EQ(MyPlayerDataSaver::GetLong(c.key, 0), static_cast<int>(c.top)) << c.table;
    });
  }
  RunApp({.table = "BlackJack"}, [&](lab::Driver& app) {
    app.SetBankroll(150);
    app.Open(HOLDEM);
    app.Settle();
    ASSERT_TRUE(app.Shows("Not Enough Money, watch ads to receive some?"));
    EXPECT_EQ(MyPlayerDataSaver::GetLong(PlayerPrefKey::TexasHoldemStake, 0), 0);
    app.Play({"dialogOk"});
    // An advert's chips are reckoned from a stake of 1 to 19.
    EXPECT_GE(app.Bankroll(), 150 + 100 + GameSetting::DEFAULT_ADS_MONEY);
    EXPECT_LE(app.Bankroll(), 150 + 1900 + GameSetting::DEFAULT_ADS_MONEY);
  });
  // A free refill, offered as a hand could not begin, lifts the top of the stake's slider too.
  RunApp({.table = HOLDEM}, [&](lab::Driver& app) {
    // The page stays open under the offer, and shows the new top.
    LeaveBankrollAt(10);
    app.Play({"deal", "dialogOk"});
    ASSERT_GT(app.Bankroll(), 2000);
    const std::vector<lab::Control> controls = app.Controls();
    const auto found = std::ranges::find(controls, "optionSmallBlind", &lab::Control::name);
    ASSERT_NE(found, controls.end());
    EXPECT_DOUBLE_EQ(found->node.Get("to").AsDouble(), (app.Bankroll() / 200).ToDouble());
  });
}

// A hand that leaves the bankroll short of the stake, played out or given up, ends with chips
// offered for an advert; one that leaves enough offers nothing.
TEST(PokerTables, ABankrollShortOfTheStakeAfterAHandIsOfferedChips) {
  struct Case {
    const char* table;
    bool givesUp;
    int left;
    bool offered;
  };
  const Case cases[] = {
      {"Stud5", false, 0, true}, {HOLDEM, false, 0, true},    {HOLDEM, true, 0, true},
      {OMAHA, true, 0, true},    {HOLDEM, false, 500, false},
  };
  for (const Case& c : cases) {
    AtTable(c.table, 5000, [&](lab::Driver& app) {
      app.Play({"deal"});
      if (std::string_view(c.table) == "Stud5") app.Play({"showCard1"});
      ASSERT_TRUE(app.CanTap("fold")) << c.table;
      app.Tap("fold");
      app.SetBankroll(c.left);
      if (c.givesUp) {
        // It comes up from clear.
        app.Wait(0.2);
        app.Tap("restart");
      }
      for (int frames = 0; frames < 6000 && !app.CanTap("deal") && !app.CanTap("dialogOk");
           ++frames) {
        app.Step();
      }
      EXPECT_EQ(app.Shows("Not Enough Money, watch ads to receive some?"), c.offered)
          << c.table << " " << c.givesUp << " " << c.left;
    });
  }
}

// At the hold'em tables the settings opened during a hand offer chips as well, where what is left
// of the bankroll is short of the stake; a bankroll that covers it is offered none.
TEST(PokerTables, TheHoldemSettingsOpenedDuringAHandOfferChipsToAShortBankroll) {
  const std::pair<Decimal, bool> cases[] = {{0, true}, {5, true}, {500, false}};
  for (const char* table : {HOLDEM, OMAHA}) {
    for (const auto& [left, offered] : cases) {
      AtTable(table, 5000, [&](lab::Driver& app) {
        app.Play({"deal"});
        app.SetBankroll(left);
        app.Tap("settings");
        app.Wait(0.5);
        EXPECT_EQ(app.Shows("Not Enough Money, watch ads to receive some?"), offered)
            << table << " " << left.ToString();
      });
    }
  }
}

// Omaha's page shows the computers' strength too, and it is the one Hold'em plays with.
TEST(PokerTables, OmahaSharesTheComputersStrengthWithHoldem) {
  AtTable(OMAHA, 5000, [](lab::Driver& app) {
    app.Play({"optionComputerPlayers4"});
    EXPECT_EQ(MyPlayerDataSaver::GetInt(PlayerPrefKey::TexasHoldemAiLevel, 0), 4);
    app.Open(HOLDEM);
    app.Settle();
    OpenSettings(app);
    const std::vector<lab::Control> controls = app.Controls();
    const auto hard = std::ranges::find(controls, "optionComputerPlayers4", &lab::Control::name);
    ASSERT_NE(hard, controls.end());
    EXPECT_TRUE(hard->node.Get("current").AsBool());
  });
}

// At Hold'em and Omaha a player who folds may end the hand at once; at stud he sees it out.
TEST(PokerTables, OnlyTheHoldemTablesOfferANewHandAfterAFold) {
  for (const char* table : {HOLDEM, OMAHA, "Stud5"}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      DealAHand(app);
      ASSERT_TRUE(app.CanTap("fold")) << table;
      app.Tap("fold");
      app.Wait(1);
      EXPECT_EQ(app.CanTap("restart"), table != std::string("Stud5")) << table;
      app.Settle();
      if (app.CanTap("restart")) app.Play({"restart"});
      EXPECT_TRUE(app.CanTap("deal")) << table;
    });
  }
}

// Hold'em has a pace of its own; Omaha keeps that of the other tables.
TEST(PokerTables, EachTableTakesItsOwnPaceFromTheSpeedLevel) {
  const std::pair<const char*, std::set<double>> cases[] = {
      {HOLDEM, {2, 1.5, 1, 0.75, 0.5}},
      {OMAHA, {1.55, 1.275, 1, 0.725, 0.45}},
  };
  for (const auto& [table, paces] : cases) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      app.Play({"deal"});
      std::set<double> seen;
      for (int tap = 0; tap < 5; ++tap) {
        seen.insert(std::round(BaseGameScene::Instance->GetGameSpeed() * 1000) / 1000);
        app.Tap("speedPanel");
      }
      EXPECT_EQ(seen, paces) << table;
    });
  }
}

// The pot's amount as the table shows it, or nothing while the pot is hidden.
std::optional<Decimal> ShownPot(const lab::Driver& app) {
  // The amount follows its caption.
  const std::vector<std::string> texts = app.Texts();
  for (size_t at = 0; at + 1 < texts.size(); ++at) {
    if (texts[at] == "Pot") return Decimal::Parse(texts[at + 1]);
  }
  return std::nullopt;
}

// Hold'em's pot counts each bet as it is made; Omaha's holds the blinds before the first turn.
TEST(PokerTables, ThePotCountsTheRoundsBetsBeforeTheRoundIsOver) {
  AtTable(OMAHA, 5000, [&](lab::Driver& app) {
    app.Play({"deal"});
    ASSERT_TRUE(app.CanTap("fold"));
    const std::optional<Decimal> pot = ShownPot(app);
    ASSERT_TRUE(pot.has_value()) << "the blinds are not in the pot";
    EXPECT_GE(*pot, 3 * Decimal(11));
  });
  AtTable(HOLDEM, 5000, [&](lab::Driver& app) {
    app.Play({"deal"});
    ASSERT_TRUE(app.CanTap("call") || app.CanTap("check"));
    app.Tap(app.CanTap("call") ? "call" : "check");
    app.Wait(1);
    const std::optional<Decimal> pot = ShownPot(app);
    ASSERT_TRUE(pot.has_value()) << "the call is not in the pot";
    EXPECT_GE(*pot, 3 * Decimal(11));
  });
}

// The computers are named at their seats; the player's seat shows his chips alone.
TEST(PokerTables, OnlyTheComputersSeatsAreNamed) {
  for (const char* table : {HOLDEM, OMAHA, "Stud5"}) {
    AtTable(table, 5000, [&](lab::Driver& app) {
      app.Play({"deal"});
      const std::vector<std::string> texts = app.Texts();
      EXPECT_EQ(std::ranges::count(texts, std::string("You")), 0) << table;
    });
  }
}

TEST(PokerTables, PotSharesAreExact) {
  EXPECT_EQ(PokerRaisePanel::PotShare(150, 0), Decimal::Parse("37.5").value());
  EXPECT_EQ(PokerRaisePanel::PotShare(150, 1), 75);
  EXPECT_EQ(PokerRaisePanel::PotShare(150, 2), Decimal::Parse("112.5").value());
  EXPECT_EQ(PokerRaisePanel::PotShare(150, 3), 150);
}

// Hold'em steps by the exact twentieth of the bankroll, its fraction too, while the slider tops out
// at its whole chips; Omaha cuts its step to tens.
TEST(PokerTables, TheRaiseStepIsAShareOfTheWholeBankroll) {
  RunOnStage("PokerRaisePanel {}", [](lab::Driver&, Node stage) {
    PokerRaisePanel panel(stage);
    for (const auto& [bankroll, step] : {std::pair{"12345", "617.25"}, {"12345.5", "617.275"}}) {
      const Decimal most = Decimal::Parse(bankroll).value();
      panel.Show(0, most, 150, 10, most, {});
      EXPECT_EQ(panel.Step(), Decimal::Parse(step).value()) << bankroll;
      EXPECT_EQ(panel.Maximum(), 12345) << bankroll;
    }
    panel.Show(0, Decimal::Parse("12345.5").value(), 150, 10, 12345, {.stepInTens = true});
    EXPECT_EQ(panel.Step(), 610);
  });
}

// At Hold'em and Stud the panel sets its amount while it still has the last opening's range, and
// only then its new top and least: an amount below the last least stands at the last least, where
// the new range reaches it. Omaha sets its range first.
TEST(PokerTables, TheRaiseAmountIsHeldInTheLastRangeBeforeTheNewOne) {
  RunOnStage("PokerRaisePanel {}", [](lab::Driver&, Node stage) {
    const struct {
      int lastLeast;
      int least;
      int most;
      int start;
    } cases[] = {
        {0, 0, 5000, 10},       // the first opening, a bet: the stake
        {40, 0, 5000, 40},      // a bet after a raise of 40
        {40, 25, 5000, 40},     // a smaller raise after it
        {40, 100, 5000, 100},   // a larger one
        {300, 0, 200, 200},     // the last least lies above all he has
        {40, 4000, 5000, 4000}  // past the last top
    };
    for (const auto& c : cases) {
      PokerRaisePanel panel(stage);
      if (c.lastLeast > 0) panel.Show(c.lastLeast, 300, 150, 10, 5000, {});
      panel.Show(c.least, c.most, 150, 10, c.most, {});
      EXPECT_EQ(panel.GetCurrentRaiseValue(), c.start) << c.lastLeast << " then " << c.least;
      panel.Show(c.least, c.most, 150, 10, c.most, {.roundedStart = true, .stepInTens = true});
      EXPECT_EQ(panel.GetCurrentRaiseValue(),
                PokerRaisePanel::StartingValue(panel.Minimum(), panel.Maximum(), true))
          << "Omaha, " << c.least;
    }
  });
}

}  // namespace
}  // namespace quenby
