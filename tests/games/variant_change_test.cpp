/*
 * Plays a change of variant in the running app and checks what the player finds afterwards. Each
 * row of the table writes a starting variant to a fresh store, opens a table on it, lays chips,
 * and confirms another variant in the chooser. Control then splits on whether taps that end a hand
 * were given: with them the old game must stay in force until the hand is over, without them the
 * change must land at once and leave the bankroll whole. Two further tests cover the rules the
 * chooser shows after a table opens again, and a wish taken back during a hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/store/player_pref_key.h"
#include "cards/card_text.h"
#include "support/app_test.h"
#include "support/table_probes.h"

namespace quenby {
namespace {

// A change of variant at each table that has them: what goes back to the player, what stays on
// the felt, what the table then shows and asks, and, for one chosen during a hand, that it waits
// for the hand's end.
struct VariantChange {
  // Becomes the last part of the test's name, so it must be unique among the rows and hold letters
  // and digits only, as GoogleTest requires.
  const char* name;
  // Both the scene to open and the one that must still be up while a hand is in play.
  const char* table;
  int stored;                        // the variant the table opens in
  std::vector<std::string> laid;     // taps before the change
  std::vector<std::string> chosen;   // taps in the chooser
  // Being empty or not also picks the branch of the test: only rows with taps here expect the
  // notice about the next hand, and only rows without them check the bankroll.
  std::vector<std::string> handEnd;  // taps that end the hand in play; none between hands
  const char* scene;                 // where the change lands
  std::vector<std::string> shows;
  // Compared with whole texts, so "Flush" here is not met by a longer caption that contains it. In
  // a row with a hand in play these must also be on the felt until the change lands.
  std::vector<std::string> gone;
  // A chip3 ante reads 25. Going to Ultimate Three Card adds a blind of the same size, 25 + 25 =
  // 50, and coming back from it leaves 25. A row whose bets all go back reads 0.
  int bet;            // the bet panel once the change is in; -1 where another table opened
  // Ends the wait after a hand as well, so it must name something that cannot be tapped before the
  // change is in. Not checked where the bet is -1.
  const char* asked;  // what the table offers then
  std::string cards = "";
};

// Tabs pick a variant within the chooser's current game, and groups move to another game first.
// Hence "group0", "tab0" to leave DJ Wild, but a bare "tab2" between two variants of one game.
const std::vector<VariantChange> CASES = {
    {"ThreeCardToUltimateLaysTheBlind",
     "ThreeCardPoker",
     0,
     {"chip3"},
     {"tab2"},
     {},
     "ThreeCardPoker",
     {"You're playing: \nUltimate Three Card", "Blind"},
     {},
     50,
     "ok"},
    {"ThreeCardFromUltimateReturnsTheBlind",
     "ThreeCardPoker",
     2,
     {"chip3"},
     {"tab0"},
     {},
     "ThreeCardPoker",
     {"You're playing: \nStandard Three Card"},
     {"Blind"},
     25,
     "ok"},
    {"MississippiReturnsEveryBetAndAsksTheAnte",
     "MisStud",
     0,
     {"chip3", "ok"},
     {"tab2"},
     {},
     "MisStud",
     {"You're playing: \nBig raise stud", "Big Raise"},
     {"3rd Street"},
     0,
     "lastBet"},
    {"FourCardReturnsTheSideBetsAndKeepsTheAnte",
     "FourCardPoker",
     0,
     {"chip3", "ok", "enterBet", "chip2"},
     {"tab1"},
     {},
     "FourCardPoker",
     {"You're playing: \nFour Card Prime", "Bet Ace Baby"},
     {"Ace Up"},
     25,
     "enterBet"},
    {"PaiGowReturnsFortuneAndAsksTheLowHand",
     "PaiGowPoker",
     0,
     {"chip3", "ok", "enterBet", "chip2"},
     {"tab2"},
     {},
     "PaiGowPoker",
     {"You're playing: \nPai Gow Poker", "Bet Low Hand"},
     {"Fortune"},
     25,
     "enterBet"},
    {"Spanish21SwitchDoublesTheAnte",
     "Spanish21",
     0,
     {"chip3"},
     {"tab8"},
     {},
     "Spanish21",
     {"You're playing: \nBlackjack Switch", "Hand 2"},
     {},
     50,
     "ok"},
    {"HighCardFlushReturnsAFlushBetTheVariantLacks",
     "HighCardFlush",
     0,
     {"chip3", "ok", "enterBet", "chip2"},
     {"tab3"},
     {},
     "HighCardFlush",
     {"You're playing: \nStraight variant", "Second Chance"},
     {"Flush"},
     25,
     "ok"},
    {"CaribbeanToOasis",
     "StudPoker",
     0,
     {"chip3"},
     {"tab1"},
     {},
     "StudPoker",
     {"You're playing: \nOasis Poker", "Fee"},
     {},
     25,
     "ok"},
    {"UltimateToHeadsUpNamesTheOdds",
     "UltimateTexasHoldem",
     0,
     {},
     {"tab3"},
     {},
     "UltimateTexasHoldem",
     {"You're playing: \nHeads Up Hold 'Em", "OODS"},
     {"BLIND"},
     0,
     "rebet"},
    // DJ Wild is a game of its own in the chooser, though played at this table: the table opens
    // afresh, and chips laid go back to the wallet.
    {"UltimateToDjWildOpensTheTableAgain",
     "UltimateTexasHoldem",
     0,
     {"chip3"},
     {"group7"},
     {},
     "UltimateTexasHoldem",
     {"You're playing: \nDJ Wild", "TRIPS NATURAL", "Trips with wilds", "Five Wilds"},
     {"Bad Beat", "BLIND BET"},
     0,
     "rebet"},
    {"UltimateToDjWildWithNothingLaid",
     "UltimateTexasHoldem",
     0,
     {},
     {"group7"},
     {},
     "UltimateTexasHoldem",
     {"You're playing: \nDJ Wild", "TRIPS NATURAL", "Trips with wilds"},
     {"Bad Beat", "BLIND BET"},
     0,
     "rebet"},
    {"DjWildToUltimateOpensTheTableAgain",
     "UltimateTexasHoldem",
     6,
     {"chip3"},
     {"group0", "tab0"},
     {},
     "UltimateTexasHoldem",
     {"You're playing: \nStandard rule", "Bad Beat", "BLIND BET"},
     {"TRIPS NATURAL", "Trips with wilds"},
     0,
     "rebet"},
    {"DjWildToUltimateWithNothingLaid",
     "UltimateTexasHoldem",
     6,
     {},
     {"group0", "tab1"},
     {},
     "UltimateTexasHoldem",
     {"You're playing: \nAuckland rule", "Bad Beat", "BLIND BET"},
     {"TRIPS NATURAL", "Trips with wilds"},
     0,
     "rebet"},
    {"UltimateToDjWildDuringAHandOpensAtItsEnd",
     "UltimateTexasHoldem",
     0,
     {"chip3", "ok", "noBet", "noBet", "noBet", "noBet"},
     {"group7"},
     {"check", "check", "fold"},
     "UltimateTexasHoldem",
     {"You're playing: \nDJ Wild", "TRIPS NATURAL"},
     {"Bad Beat", "BLIND BET"},
     0,
     "rebet"},
    {"AnotherGamesVariantOpensItsTable",
     "ThreeCardPoker",
     0,
     {},
     {"group2", "tab2"},
     {},
     "MisStud",
     {"You're playing: \nBig raise stud"},
     {},
     -1,
     ""},
    {"AnotherGameDuringAHandOpensAtItsEnd",
     "MisStud",
     0,
     {"chip3", "ok", "noBet", "noBet"},
     {"group1", "tab0"},
     {"fold"},
     "ThreeCardPoker",
     {"You're playing: \nStandard Three Card"},
     {},
     -1,
     ""},
    {"PaiGowDuringAHandComesInAsTheTableIsCleared",
     "PaiGowPoker",
     0,
     {"chip3", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"},
     {"tab2"},
     {"houseWay", "finish", "lastBet"},
     "PaiGowPoker",
     {"Low Hand", "High Hand"},
     {"Fortune"},
     25,
     "ok"},
    {"Spanish21DuringAHandComesInAtItsEnd",
     "Spanish21",
     0,
     {"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet"},
     {"tab1"},
     {"nobust", "stand"},
     "Spanish21",
     {"You're playing: \nFree bet Blackjack"},
     {},
     0,
     "rebet",
     "6s Ks Ts 9s Kc"},
};

// Keeps no state of its own: the store folder and the app are made anew in the test body, so rows
// cannot affect each other.
class VariantChangeTest : public testing::TestWithParam<VariantChange> {};

// The first text that opens with the words before the variant's name, returned whole so that two
// readings can be compared.
std::string TitleOf(lab::Driver& app) {
  for (const std::string& text : app.Texts()) {
    if (text.starts_with("You're playing")) return text;
  }
  return "";
}

TEST_P(VariantChangeTest, TakesEffect) {
  const VariantChange& change = GetParam();
  // Declared ahead of the app so that the folder outlives it.
  const lab::TempFolder data;
  // The variant has to be stored before the app starts, since the table opens in whatever the
  // store holds.
  PrepareStore(
      data, [&](Store& store) { store.SetInt(PlayerPrefKey::GameVariantOption, change.stored); });
  RunApp({.table = change.table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    // Set before the first tap, so that the cards are in place when the hand is dealt.
    if (!change.cards.empty()) app.Cards(Ids(change.cards));
    app.Settle();
    for (const std::string& tap : change.laid) app.Play({tap});
    // Read before the chooser opens, to show later that confirming did not rename the hand in
    // play.
    const std::string title = TitleOf(app);
    app.Play({"settings", "changeVariant"});
    for (const std::string& tap : change.chosen) app.Play({tap});
    app.Play({"confirm"});

    if (!change.handEnd.empty()) {
      EXPECT_TRUE(app.Shows("Your change will take effect on next hand!"));
      EXPECT_EQ(app.Scene(), change.table);
      EXPECT_EQ(TitleOf(app), title) << "the hand plays on as it began";
      // Finding these texts now gives their absence further down its meaning: they were there and
      // the change removed them.
      for (const std::string& text : change.gone) {
        EXPECT_THAT(app.Texts(), testing::Contains(text)) << "still on the felt";
      }
      app.Play({"dialogOk", "close"});
      for (const std::string& tap : change.handEnd) app.Play({tap});
      // At most 300 waits of 0.1, so 30 in all. Another scene ends the loop for a change of table,
      // and the offered button ends it where the scene keeps its name. If neither comes, the
      // checks below fail rather than the test hanging.
      for (int i = 0; i < 300 && app.Scene() == change.table && !app.CanTap(change.asked); ++i) {
        app.Wait(0.1);
      }
      app.Settle();
    } else if (app.Scene() == change.table && app.CanTap("close")) {
      // Settings can still be open over a table that changed in place. One that opened afresh has
      // nothing to close, hence the condition.
      app.Play({"close"});
    }

    EXPECT_EQ(app.Scene(), change.scene);
    for (const std::string& text : change.shows) EXPECT_TRUE(app.Shows(text)) << text;
    for (const std::string& text : change.gone) {
      EXPECT_FALSE(testing::Value(app.Texts(), testing::Contains(text))) << text;
    }
    // Holds even where the panel reads 25 or 50, so bets laid before the deal do not lower this
    // figure. After a played hand the result moves it, and no fixed sum is expected.
    if (change.handEnd.empty()) {
      EXPECT_EQ(app.Bankroll(), 1000) << "chips laid come back";
    }
    // Leaves the lambda only; the scene and its texts have been checked by now.
    if (change.bet < 0) return;
    EXPECT_EQ(PanelAmount("currentBetPanel"), change.bet);
    EXPECT_TRUE(app.CanTap(change.asked)) << change.asked;
  });
}

INSTANTIATE_TEST_SUITE_P(AtEachTable, VariantChangeTest, testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The table that opens for DJ Wild, or back from it, has that game in force: its rules in the
// chooser, and the chooser at its own game.
TEST(VariantChange, UltimateAndDjWildOpenWithTheirOwnRules) {
  const struct {
    int stored;
    std::vector<std::string> chosen;
    const char* rules;
    const char* notRules;
  } cases[] = {
      {0, {"group7"}, "Five cards each and no board", "The dealer qualifies with a pair"},
      {6, {"group0", "tab0"}, "The dealer qualifies with a pair", "Five cards each and no board"},
  };
  for (const auto& c : cases) {
    // A folder for each case, so that the variant confirmed in the first is not what the second
    // opens with.
    const lab::TempFolder data;
    PrepareStore(data,
                 [&](Store& store) { store.SetInt(PlayerPrefKey::GameVariantOption, c.stored); });
    RunApp({.table = "UltimateTexasHoldem", .dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Settle();
      // The chip is laid so that the bankroll check at the end covers money on the felt when the
      // table opens again.
      app.Play({"chip3", "settings", "changeVariant"});
      for (const std::string& tap : c.chosen) app.Play({tap});
      app.Play({"confirm"});
      // Stops here on failure, as the taps that follow would otherwise land in the old chooser and
      // its rules would be read as the new table's.
      ASSERT_FALSE(app.Shows("Game variant")) << "the table opens afresh";
      app.Play({"settings", "changeVariant"});
      EXPECT_TRUE(app.Shows(c.rules)) << c.stored;
      EXPECT_FALSE(app.Shows(c.notRules)) << c.stored;
      EXPECT_EQ(app.Bankroll(), 1000);
    });
  }
}

// At the blackjack tables a variant confirmed during a hand leaves the chooser at the variant in
// force; confirming that one again takes the wish back.
TEST(VariantChange, TheBlackjackChooserWaitsAtTheVariantInForce) {
  RunApp({.table = "Spanish21"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("6s Ks Ts 9s Kc"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet"});
    // The second "changeVariant" needs no "settings" before it: dismissing the notice leaves the
    // settings open.
    app.Play({"settings", "changeVariant", "tab1", "confirm", "dialogOk", "changeVariant"});
    EXPECT_TRUE(app.Shows("Decks without tens")) << "Spanish 21's own rules";
    EXPECT_FALSE(app.Shows("Six full decks"));
    // No tab is tapped before "confirm", so what is confirmed is the variant the chooser waits at.
    // No notice follows, and "close" comes next.
    app.Play({"confirm", "close", "nobust", "stand"});
    for (int i = 0; i < 300 && !app.CanTap("rebet"); ++i) app.Wait(0.1);
    // The same cards and bets with tab1 left standing end in Free bet Blackjack, so this title
    // shows that the wish was dropped.
    EXPECT_TRUE(app.Shows("You're playing: \nSpanish 21"));
  });
}

}  // namespace
}  // namespace quenby
