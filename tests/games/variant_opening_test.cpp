/*
 * Opens tables on a variant already in the store and looks at the very first texts on screen,
 * before anything has had time to settle. Each row stores one number under one key, starts the
 * app, and repeats the same checks over several short steps, so a wrong caption that is soon
 * corrected still fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/store/player_pref_key.h"
#include "support/app_test.h"

namespace quenby {
namespace {

// A table opened with a variant stored from an earlier visit: from its first frame on it names
// that variant and shows its spots and pay rows, never those of the variant it would otherwise
// open in.
struct StoredVariantOpening {
  const char* name;
  const char* table;
  // Mostly the plain variant key; the Pai Gow row adds the game's name to it.
  std::string key;
  int stored;
  // Only the variant's name; the test puts the words before it.
  std::string title;
  std::vector<std::string> shown;   // spot captions and pay rows of the stored variant
  // Whole texts again, so a title such as "High Card Flush" neither satisfies nor breaks a check
  // for "Flush".
  std::vector<std::string> hidden;  // those of another variant
  bool singleGame = false;          // opened as the one game of its own edition
};

// GoogleTest finds this by argument lookup and prints the row's name in place of the struct's raw
// bytes.
void PrintTo(const StoredVariantOpening& opening, std::ostream* out) {
  *out << opening.name;
}

// Must stay above the rows: objects at namespace scope in one source file are initialised in
// order, and the rows copy this string.
const std::string VARIANT = PlayerPrefKey::GameVariantOption;

// Rows of one table check each other: "Ace Up" is required for variant 0 of Four Card Poker and
// forbidden for 1 and 2.
const std::vector<StoredVariantOpening> CASES = {
    {"FourCardPrime",
     "FourCardPoker",
     VARIANT,
     1,
     "Four Card Prime",
     {"Ace Baby", "Five cards, one colour"},
     {"Ace Up", "Ante Bonus"}},
    {"NoFlopPineapple",
     "FourCardPoker",
     VARIANT,
     2,
     "No Flop PineApple",
     {"Pocket Pair", "Pair of Aces"},
     {"Ace Up", "Ace Baby"}},
    {"FourCardStandardRows",
     "FourCardPoker",
     VARIANT,
     0,
     "Four Card Poker",
     {"Ace Up", "Super Royal"},
     {"Ace Baby", "Four Aces"}},
    {"FourCardPrimeAlone",
     "FourCardPoker",
     VARIANT,
     1,
     "Four Card Prime",
     {"Ace Baby"},
     {"Ace Up"},
     true},
    {"UltimateThreeCard", "ThreeCardPoker", VARIANT, 2, "Ultimate Three Card", {"Blind"}, {}},
    {"ThreeCardHoldem",
     "ThreeCardPoker",
     VARIANT,
     3,
     "Three Card Hold'em",
     {"Pair Suited"},
     {"Pair Plus"}},
    {"BigRaiseStud", "MisStud", VARIANT, 2, "Big raise stud", {}, {"All Or Nothing"}},
    {"OasisPoker", "StudPoker", VARIANT, 1, "Oasis Poker", {"Power Play"}, {}},
    {"Holdem88", "UltimateTexasHoldem", VARIANT, 5, "Hold'em 88", {"88 Bonus"}, {"Trips"}},
    {"StraightVariant",
     "HighCardFlush",
     VARIANT,
     3,
     "Straight variant",
     {"Second Chance"},
     {"Flush", "All Or Nothing"}},
    {"NineCardFortuneFlushElsewhere",
     "HighCardFlush",
     VARIANT,
     1,
     "High Card Flush",
     {"Flush"},
     {"Second Chance"}},
    {"ThreeCardVariant",
     "Spanish21",
     VARIANT,
     2,
     "Three Card variant",
     {"Ace Plus"},
     {"Push 22", "Match Up"}},
    {"DoubleMadness", "Spanish21", VARIANT, 10, "Double Madness", {"Push 22"}, {"Hot 3"}},
    {"HiLoPaiGow",
     "PaiGowPoker",
     VARIANT + "Pai Gow Poker",
     2,
     "Pai Gow Poker",
     {"Low Hand"},
     {"Fortune"}},
};

class StoredVariantOpeningTest : public testing::TestWithParam<StoredVariantOpening> {};

TEST_P(StoredVariantOpeningTest, ShowsTheStoredVariantFromTheFirstFrame) {
  const StoredVariantOpening& each = GetParam();
  const lab::TempFolder data;
  PrepareStore(data, [&](Store& store) { store.SetInt(each.key, each.stored); });
  InOwnProcess([&] {
    // Exactly one of the two names is filled: the table to open, or the game the edition consists
    // of.
    lab::Driver app({.table = each.singleGame ? "" : each.table,
                     .game = each.singleGame ? each.table : "",
                     .dataFolder = data.Path()});
    // Six looks with 0.05 after each, so at 0, 0.05 and on to 0.25. Nothing settles or waits
    // before the first.
    for (int frame = 0; frame < 6; ++frame) {
      // Read once a round, so that title, shown and hidden texts are judged at the same moment.
      const std::vector<std::string> texts = app.Texts();
      EXPECT_THAT(texts, testing::Contains("You're playing: \n" + each.title)) << frame;
      for (const std::string& text : each.shown) {
        EXPECT_THAT(texts, testing::Contains(text)) << text << " at frame " << frame;
      }
      for (const std::string& text : each.hidden) {
        EXPECT_THAT(texts, testing::Not(testing::Contains(text))) << text << " at frame " << frame;
      }
      app.Wait(0.05);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(AtEachTable, StoredVariantOpeningTest, testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quenby
