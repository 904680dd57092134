/*
 * Checks how a blackjack table's rules come out of the store: which stored options count, which
 * ones a variant replaces, and under which game's keys they are kept. The first two tests load the
 * settings straight from a new store, in a process of their own, after setting the current game
 * type. The others run a whole table and look at the store, the screen or the sounds heard once an
 * option changes.
 */
#include <gtest/gtest.h>

#include "app/catalogue/game_catalogue.h"
#include "app/sound/audio_name.h"
#include "games/blackjack/shared/spanish21_setting_panel.h"
#include "support/app_test.h"
#include "support/table_probes.h"

namespace quenby {
namespace {

using enum BlackjackVariant;

TEST(BlackjackSettings, AVariantOverridesTheStoredOptions) {
  InOwnProcess([] {
    Store::Install(std::make_unique<Store>());
    Utility::SetCurrentGameType(GameType::SPANISH21);
    Store::GetInstance().SetInt("Spanish21DeckCount", 8);
    const auto of = [](BlackjackVariant variant) {
      return BlackjackSettings::Load(BlackjackKeySet::Spanish21, variant);
    };
    // The stored eight decks hold for these two, but a Spanish deck counts 48 cards, which gives
    // 384 against Caribbean21's 416. Burn20 and ThreeCardBlackjack replace the stored count with
    // their own.
    EXPECT_EQ(of(Standard).GetTotalCardCount(), 8 * 48);
    EXPECT_EQ(of(Caribbean21).GetTotalCardCount(), 8 * 52);
    EXPECT_EQ(of(Burn20).deckCount, 6);
    EXPECT_EQ(of(ThreeCardBlackjack).deckCount, 1);
    EXPECT_TRUE(of(DoubleUp).enableHit17 && !of(Standard).enableHit17);
    EXPECT_TRUE(of(Standard).enableDoubleRescue && !of(Caribbean21).enableDoubleRescue);
    EXPECT_TRUE(of(DoubleMadness).enablePush22 && !of(DoubleMadness).enable213);
    EXPECT_EQ(of(DoubleMadness).redoubleCount, 99);
    // The eight decks were stored under Spanish 21's key, so the classic set does not see them.
    EXPECT_EQ(BlackjackSettings::Load(BlackjackKeySet::Classic).deckCount, 6);
  });
}

// A side bet's switch and the pause are kept under the game's name and then the option's; a
// switch kept the other way round by an earlier version is read once and kept the new way.
TEST(BlackjackSettings, SideBetSwitchesAreKeptUnderTheGamesNameFirst) {
  InOwnProcess([] {
    Store::Install(std::make_unique<Store>());
    Store& store = Store::GetInstance();
    Utility::SetCurrentGameType(GameType::SPANISH21);
    store.SetInt("Spanish 21SideBetHot3", 0);
    // Push22 has only the old key, whose 0 must move to the new one. 213 has both and they
    // disagree: the 0 under the new key must win and the old 1 be dropped.
    store.SetInt("SideBetPush22Spanish 21", 0);
    store.SetInt("SideBet213Spanish 21", 1);
    store.SetInt("Spanish 21SideBet213", 0);
    const BlackjackSettings spanish = BlackjackSettings::Load(BlackjackKeySet::Spanish21);
    EXPECT_FALSE(spanish.enableHot3);
    EXPECT_FALSE(spanish.enablePush22);
    EXPECT_FALSE(spanish.enable213);
    EXPECT_TRUE(spanish.enableAnyPair);
    // A default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store.GetInt("Spanish 21SideBetPush22", -1), 0);
    EXPECT_FALSE(store.HasKey("SideBetPush22Spanish 21"));
    EXPECT_FALSE(store.HasKey("SideBet213Spanish 21"));

    // The switches follow the current game type: Hot3, off for Spanish 21, is still on here.
    Utility::SetCurrentGameType(GameType::BLACKJACK);
    store.SetInt("BlackjackSideBetAnyPair", 0);
    EXPECT_FALSE(BlackjackSettings::Load(BlackjackKeySet::Classic).enableAnyPair);
    EXPECT_TRUE(BlackjackSettings::Load(BlackjackKeySet::Classic).enableHot3);
  });
}

TEST(BlackjackSettings, TheClassicTablePlaysStandardAndLeavesSpanish21sRulesAlone) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) {
    // Stored before the app starts, so the classic table opens with a variant already chosen that
    // must not change its rules.
    store.SetInt("GameVariantOption", static_cast<int>(DoubleMadness));
  });
  RunApp({.table = "BlackJack", .dataFolder = data.Path()}, [](lab::Driver& app) {
    app.Play({"settings", "optionDealerHitsSoft17", "close", "chip3", "ok"});
    EXPECT_TRUE(app.Shows("Bet Match Up"));
    EXPECT_TRUE(BlackjackSettings::Load(BlackjackKeySet::Classic).enableHit17);
    const auto spanish = BlackjackSettings::Load(BlackjackKeySet::Spanish21);
    EXPECT_FALSE(spanish.enableHit17);
    EXPECT_TRUE(spanish.enableDoubleRescue && spanish.enableAcePlus && spanish.enableBonus16 &&
                spanish.enableDoubleAfterSplit);
  });
}

TEST(BlackjackSettings, AChangeOfShoeDuringAHandWaitsForItsEnd) {
  RunApp({.table = "BlackJack"}, [](lab::Driver& app) {
    Spanish21SettingPanel panel(BlackjackKeySet::Classic);
    EXPECT_FALSE(panel.CheckChangeShoe(false));
    Store::GetInstance().SetInt("BlackjackDeckCount", 4);
    // The answer is false although the stored deck count now differs; the notice is looked for
    // only after the app has settled.
    EXPECT_FALSE(panel.CheckChangeShoe(true));
    app.Settle();
    EXPECT_TRUE(app.Shows("Deck Count"));
    // Asking clears the answer: the first call reports the change and the second finds none, so a
    // caller must keep the result.
    EXPECT_TRUE(panel.DidChangeShuffleMode());
    EXPECT_FALSE(panel.DidChangeShuffleMode());
  });
}

// The shuffle slider falls to the step of five below where it stops, and says so in words.
TEST(BlackjackSettings, TheShuffleSliderFallsToTheFiveBelow) {
  RunApp({.table = "BlackJack"}, [](lab::Driver& app) {
    app.Play({"settings"});
    EXPECT_TRUE(app.Shows("After 25% cards"));
    // 59.9 tells falling from rounding: it ends at 55, though the nearest step is 60. 85 is
    // already a step and stays, and 4 falls to 0, which is worded as each hand.
    for (const auto& [slid, stored, shown] :
         {std::tuple{33.0, 30, "After 30% cards"}, std::tuple{4.0, 0, "After each hand"},
          std::tuple{85.0, 85, "After 85% cards"}, std::tuple{59.9, 55, "After 55% cards"}}) {
      app.Slide("optionShuffle", slid);
      EXPECT_EQ(Store::GetInstance().GetInt("BlackjackShuffleMode", -1), stored) << slid;
      EXPECT_TRUE(app.Shows(shown)) << slid;
    }
  });
}

// The shuffle slider moves in silence; the decks and redouble sliders tap as they move.
TEST(BlackjackSettings, OnlyTheShuffleSliderMovesInSilence) {
  RunApp({.table = "Spanish21"}, [](lab::Driver& app) {
    app.Wait(10);  // past the start's quiet taps
    app.Play({"settings"});
    for (const auto& [slider, to, taps] :
         {std::tuple{"optionShuffle", 50.0, 0U}, std::tuple{"optionShuffle", 33.0, 0U},
          std::tuple{"optionDecks", 4.0, 1U}, std::tuple{"optionRedouble", 1.0, 1U}}) {
      // Made anew for each slide, so that taps from opening the panel or from an earlier slide are
      // not counted.
      const EffectsHeard effects;
      app.Slide(slider, to);
      app.Wait(0.1);
      EXPECT_EQ(effects.Count(AudioName::BUTTON_TAP), taps) << slider << " " << to;
    }
  });
}

// The top bar names the rule set in play, Spanish 21's own included, once it is chosen.
TEST(BlackjackSettings, TheTopBarNamesTheRuleSetChosen) {
  RunApp({.table = "Spanish21"}, [](lab::Driver& app) {
    EXPECT_TRUE(app.Shows("You're playing: \nSpanish 21"));
    app.Play({"settings", "changeVariant", "tab3", "confirm", "close"});
    EXPECT_TRUE(app.Shows("You're playing: \nBurn 20"));
    app.Play({"settings", "changeVariant", "tab0", "confirm", "close"});
    EXPECT_TRUE(app.Shows("You're playing: \nSpanish 21"));
  });
}

}  // namespace
}  // namespace quenby
