/*
 * Drives the settings panels with simulated taps inside an app run, then checks what was stored,
 * which hooks fired and where the controls ended up. The tests share three option constants and a
 * small table of variants, and build a fresh panel for nearly every run. Choices go through
 * MyPlayerDataSaver, so a test can plant a stored value before the panel is built or read one back
 * after a tap. Hooks capture local variables by reference, which lets a test end a hand in the
 * middle of a run by changing a flag.
 */
#include "table/settings/base_setting_poker_panel.h"

#include <optional>

#include "app/catalogue/game_catalogue.h"
#include "app/sound/audio_name.h"
#include "app/store/my_player_data_saver.h"
#include "app/wallet/user_controller.h"
#include "engine/ui/scenes.h"
#include "support/app_test.h"
#include "support/table_probes.h"

namespace quenby {
namespace {

const RangeOption SHUFFLE{"Shuffle", "Shuffle", 0, 85, 50, 5};
// Its choices are numbered from 1 and those of PACE from 0, so tapping the second choice stores 2
// here and 1 there.
const ChoiceOption TRIPS{"Trips", "Trips", {"Low", "High"}, 1, 1};
const ChoiceOption PACE{"Pace", "Pace", {"Slow and steady all the way", "Quick"}, 0, 0, true};

// Two variants at a Red Dog table, and a third at Texas Hold'em Bonus.
TableVariants MixedVariants() {
  using enum GameType;
  // A side effect of each call: Red Dog becomes the current game, which decides whether a variant
  // belongs to the table in play.
  Utility::SetCurrentGameType(RED_DOG);
  // One test calls this function twice in the same run, so the empty scene is registered only if
  // it isn't there yet.
  if (!Scenes::Has(SceneName::RedDog)) Scenes::Register(SceneName::RedDog, [](Node) {});
  // A variant's number starts again at 0 for each table, while its stored value is unique across
  // the groups: the third variant is number 0 but is stored as 2.
  return {"Variant",
          {"Plain", "Fancy"},
          {{"Here", {{RED_DOG, 0, 0, {"Plain", {}}}, {RED_DOG, 1, 1, {"Fancy", {}}}}},
           {"There", {{MORVANE, 0, 2, {"Bonus", {}}}}}}};
}

TEST(Settings, StoresEachKindOfOptionAndTellsTheTable) {
  // Both runs use this folder, so the second one reads what the first one saved.
  const lab::TempFolder data;
  RunApp({.dataFolder = data.Path()}, [](lab::Driver& app) {
    BaseSettingPokerPanel settings;
    settings.Add(SharedOptions::SixCardBet());
    // The pay tables are offered only while the bet is on; switching it off also takes away the
    // tab they are on.
    settings.Add(SharedOptions::SixCardPays(), [&] { return settings.EnableSixCardBet(); });
    settings.Add(SHUFFLE);
    settings.Add(TRIPS);
    settings.Add(PACE);
    int changes = 0;
    settings.SetHooks({.onChange = [&] { ++changes; }});
    EXPECT_FALSE(settings.EnableJackPot()) << "not offered";
    EXPECT_EQ(SharedOptions::SixCardPays().Chosen().Pay(1900), 20'000);

    settings.Show();
    app.Settle();
    EXPECT_FALSE(app.CanTap("changeVariant"));
    EXPECT_FALSE(app.CanTap("optionPace1")) << "the list opens on a tap";
    app.Slide("optionShuffle", 30);
    // The slide may have reported changes of its own, so counting starts afresh.
    changes = 0;
    // The bet goes last, because the pay tables can't be reached once it is off. Opening the list
    // and switching tabs are not changes, which leaves four: pace, trips, pay table and bet.
    app.Play({"optionPace", "optionPace1", "optionTrips1", "settingsTab1", "optionSixCardPays1",
              "settingsTab0", "optionSixCardBet"});
    EXPECT_EQ(changes, 4);
    EXPECT_TRUE(app.Shows("Quick"));
    EXPECT_FALSE(app.CanTap("settingsTab1"));
    app.Play({"close"});
    EXPECT_FALSE(app.Shows("Shuffle"));
  });
  RunApp({.dataFolder = data.Path()}, [](lab::Driver&) {
    EXPECT_EQ(SHUFFLE.Value(), 30);
    EXPECT_EQ(TRIPS.Value(), 2);
    EXPECT_EQ(PACE.Value(), 1);
    EXPECT_FALSE(MyPlayerDataSaver::GetBool("Texas Hold'em BonusSixCardOption", true));
    EXPECT_EQ(SharedOptions::SixCardPays().Chosen().Pay(900), 2000);
    // No pay table has this number, so the choice falls back to the one that paid 20,000 before
    // anything was chosen.
    MyPlayerDataSaver::SetInt("SixCardPayTableTexas Hold'em Bonus", 4);
    EXPECT_EQ(SharedOptions::SixCardPays().Chosen().Pay(1900), 20'000) << "out of range";
  });
}

// Close taps once for the button and once more as the panel closes.
TEST(Settings, CloseSoundsTwoTaps) {
  RunApp({}, [](lab::Driver& app) {
    BaseSettingPanel settings;
    settings.Add(SharedOptions::AutoRebet());
    app.Wait(12);
    settings.Show();
    app.Settle();
    // Listening starts once the panel is open, so the taps heard are those of closing it.
    const EffectsHeard ear;
    app.Play({"close"});
    EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), 2U);
  });
}

TEST(Settings, AVariantChosenDuringAHandWaitsForItsEnd) {
  RunApp({}, [](lab::Driver& app) {
    // None of the three variants is stored as 5, so the panel starts at number 0.
    MyPlayerDataSaver::SetInt("Variant", 5);
    BaseSettingPanel settings(MixedVariants());
    EXPECT_EQ(settings.GameVariant(), 0);
    bool playing = true;
    int changes = 0;
    settings.SetHooks(
        {.isGamePlaying = [&] { return playing; }, .onVariantChange = [&] { ++changes; }});
    settings.Show();
    app.Settle();

    // Choosing the variant in play again takes the wish back.
    app.Play({"changeVariant", "tab1", "confirm", "dialogOk", "changeVariant", "tab0", "confirm"});
    EXPECT_FALSE(settings.CheckChangeGameVariant());

    // The dialog stays open here and is dismissed by the first tap of the next sequence that
    // plays.
    app.Play({"changeVariant", "tab1", "confirm"});
    EXPECT_TRUE(app.Shows("Your change will take effect on next hand!"));
    EXPECT_EQ(settings.GameVariant(), 0);
    // The wish is stored at once, though the panel keeps the old variant until the hand is over.
    EXPECT_EQ(MixedVariants().Starting().number, 1) << "a restart would apply it";
    playing = false;
    EXPECT_TRUE(settings.CheckChangeGameVariant());
    EXPECT_EQ(BaseSettingPanel::CurrentGameVariant(), 1);

    app.Play({"dialogOk", "changeVariant", "tab0", "confirm"});
    EXPECT_EQ(settings.GameVariant(), 0);
    // One change came from the check after the hand and one from choosing between hands; the wish
    // taken back counted for nothing.
    EXPECT_EQ(changes, 2);

    // A variant of another table loads a scene instead of changing the rules in place.
    int loads = 0;
    settings.Listen(Scenes::Loaded, [&](const std::string&) { ++loads; });
    app.Play({"changeVariant", "group1", "confirm"});
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(MyPlayerDataSaver::GetInt("Variant"), 2);
  });
}

// The chooser opens at the tab the player left it on, and at the variant in play once one is
// applied.
TEST(Settings, TheVariantChooserOpensWhereItWasLeft) {
  RunApp({}, [](lab::Driver& app) {
    BaseSettingPanel settings(MixedVariants());
    bool playing = false;
    settings.SetHooks({.isGamePlaying = [&] { return playing; }});
    settings.Show();
    app.Settle();
    const Node chooser = Scenes::FunctionCanvas().Find("variantChooser");
    const auto shownTab = [&] { return chooser.Get("tabIndex").AsInt(); };

    app.Play({"changeVariant", "tab1", "close", "changeVariant"});
    EXPECT_EQ(shownTab(), 1) << "where it was left";
    EXPECT_EQ(settings.GameVariant(), 0);

    playing = true;
    // The chooser is still open at tab 1, so this confirms variant 1 during a hand, then leaves
    // the chooser at tab 0. Applying the variant must override that last tab.
    app.Play({"confirm", "dialogOk", "changeVariant", "tab0", "close"});
    playing = false;
    ASSERT_TRUE(settings.CheckChangeGameVariant());
    ASSERT_EQ(settings.GameVariant(), 1);
    app.Play({"changeVariant"});
    EXPECT_EQ(shownTab(), 1) << "at the variant that came into play";
  });
}

// A page of few options gets a panel no taller than its rows; the long sound page scrolls in the
// tall one, under a title bar that stays where it was.
TEST(Settings, ThePanelIsAsTallAsThePageShown) {
  RunApp({}, [](lab::Driver& app) {
    BaseSettingPokerPanel settings;
    settings.Add(TRIPS);
    settings.Show();
    app.Settle();
    // A missing control fails the test but doesn't stop it: the caller goes on with a blank
    // control.
    const auto where = [&](const std::string& name) {
      for (const lab::Control& control : app.Controls()) {
        if (control.name == name) return control;
      }
      ADD_FAILURE() << name << " is not shown";
      return lab::Control{};
    };
    const Node panel = Scenes::FunctionCanvas().Find("settingPanel");
    // The close button sits 16 below the panel's top edge, and y grows downwards: with the button
    // at 116 and a height of 500, the bottom is at 600. Both are read again on each call, so it
    // follows a change of tab.
    const auto bottom = [&] { return where("close").y - 16 + panel.Get("panelHeight").AsDouble(); };
    const lab::Control close = where("close");
    const lab::Control last = where("optionOnlineAccount");
    EXPECT_GT(bottom(), last.y + last.height);
    EXPECT_LT(bottom(), last.y + last.height + 112) << "room for another row";

    app.Play({"settingsTab2"});
    EXPECT_EQ(where("close").y, close.y);
    EXPECT_GT(bottom(), where("soundPage").y + where("soundPage").height);
    EXPECT_GT(where("soundPage").height, 800);
  });
}

// The chooser of variants is as tall as its column of variants, or the text and the button, need:
// a short text leaves no empty band above the button.
TEST(Settings, TheVariantChooserClosesUpToItsVariants) {
  RunApp({.table = "PaiGowPoker"}, [](lab::Driver& app) {
    UserController::GetInstance().SetDidPlayOtherGame();
    app.Play({"settings", "changeVariant"});
    std::optional<lab::Control> lastTab, confirm;
    for (const lab::Control& control : app.Controls()) {
      if (control.name == "tab4") lastTab = control;
      if (control.name == "confirm") confirm = control;
    }
    ASSERT_TRUE(lastTab && confirm);
    EXPECT_NEAR(confirm->y + confirm->height, lastTab->y + lastTab->height, 4);
    EXPECT_LT(Scenes::FunctionCanvas().Find("variantChooser").Get("panelHeight").AsDouble(), 980);
  });
}

TEST(Settings, CrazyFourIsTheLastFourCardVariant) {
  InOwnProcess([] {
    const TableVariants variants = CrossGameVariants();
    EXPECT_EQ(variants.groups.at(5).variants.back().table, GameType::CRAZY_FOUR);
    // Stored for Crazy Four, this choice must not carry the player away from Four Card Poker,
    // which starts at its own number 0. The variants are built once, so the starting one has to
    // follow the current game at the time of the call.
    MyPlayerDataSaver::SetInt("GameVariantOption", variants.groups[5].variants.back().stored);
    for (const GameType table : {GameType::CRAZY_FOUR, GameType::FOUR_CARD_POKER}) {
      Utility::SetCurrentGameType(table);
      EXPECT_EQ(variants.Starting().table, table);
      EXPECT_EQ(variants.Starting().number, 0);
    }
  });
}

}  // namespace
}  // namespace quenby
