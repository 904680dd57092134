#include <gtest/gtest.h>

#include "support/app_test.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

// Whether the pay panel shows the section under this title; false when it has none.
bool ShowsPays(const std::string& title) {
  const Node content = BaseGameScene::Instance->GetNode().Find("payList").Find("content");
  for (const Node& group : content.Children()) {
    if (group.Get("title").AsString() == title) return group.IsActive();
  }
  return false;
}

// The titles of the sections the pay panel shows, from the top.
std::vector<std::string> ShownSections() {
  const Node content = BaseGameScene::Instance->GetNode().Find("payList").Find("content");
  std::vector<std::string> titles;
  for (const Node& group : content.Children()) {
    if (group.IsActive()) titles.push_back(group.Get("title").AsString());
  }
  return titles;
}

// The rows of the section under this title, from the top.
std::vector<std::string> RowsOf(const std::string& title) {
  const Node content = BaseGameScene::Instance->GetNode().Find("payList").Find("content");
  std::vector<std::string> rows;
  for (const Node& group : content.Children()) {
    if (group.Get("title").AsString() != title) continue;
    // The heading comes first.
    const auto children = group.Children();
    for (auto row = std::next(children.begin()); row != children.end(); ++row) {
      rows.push_back(row->Get("text").AsString());
    }
  }
  return rows;
}

// Opens the settings, plays the variant's tab when one is given, flips the option and closes.
void SwitchOff(lab::Driver& app, const std::vector<std::string>& variant, const char* option) {
  app.Play({"settings"});
  if (!variant.empty()) {
    app.Play({"changeVariant", variant.front(), "confirm"});
    app.Settle();
  }
  app.Play({option, "close"});
}

// A side bet switched off in the settings is no longer offered, but its pays stay on the pay
// table: the table lists every pay of the game as it is played.
TEST(SideBetPays, StayOnThePayTableWithTheirSwitchOff) {
  const struct {
    const char* table;
    std::vector<std::string> variant;
    const char* option;
    const char* section;
  } cases[] = {
      {"CrazyFourPoker", {}, "optionQueenUpBet", "Queen Up"},
      {"CrazyFourPoker", {}, "optionSixCardBet", "Six Card"},
      {"CrissCrossPoker", {}, "optionFiveCardBonus", "Five Card Bonus"},
      {"FourCardPoker", {}, "optionAceUpBet", "Ace Up"},
      {"FourCardPoker", {}, "optionSixCardBet", "Six Card"},
      {"FourCardPoker", {"tab1"}, "optionPrimeBet", "Prime"},
      {"FourCardPoker", {"tab2"}, "optionPocketPairBet", "Pocket Pair"},
      {"NineCardFortuneFlush", {}, "optionFirst3Bet", "First 3"},
      {"NineCardFortuneFlush", {}, "optionPlayers6Bet", "Player's 6"},
      {"NineCardFortuneFlush", {}, "option9CardBonus", "9 Card Bonus"},
      {"LetItRide", {}, "optionThreeCardBet", "Three Card Bonus"},
      {"LetItRide", {}, "optionFiveCardBet", "Five Card Bonus"},
      {"LetItRide", {}, "optionSixCardBet", "Six Card Bonus"},
      {"MisStud", {}, "optionThreeCardBet", "3 Card Bonus"},
      {"MisStud", {}, "optionSixCardBet", "6 Card Bonus"},
  };
  for (const auto& [table, variant, option, section] : cases) {
    SCOPED_TRACE(std::string(table) + " " + option);
    RunApp({.table = table}, [&](lab::Driver& app) {
      SwitchOff(app, variant, option);
      EXPECT_TRUE(ShowsPays(section));
    });
  }
}

// Caribbean Stud's pay table lists the raise and the six-card bonus; the Power Play pays as the
// rules page says, with no section of its own.
TEST(SideBetPays, CaribbeanStudListsTheRaiseAndTheSixCardBonus) {
  RunApp({.table = "StudPoker"}, [](lab::Driver&) {
    EXPECT_TRUE(ShowsPays("Raise"));
    EXPECT_TRUE(ShowsPays("Six Card"));
    EXPECT_FALSE(ShowsPays("Power Play"));
  });
}

// Each Four Card Poker variant lists its own side bets; the six-card rows stay in every variant,
// No Flop Pineapple's too, which has no six-card bet.
TEST(SideBetPays, FollowTheVariant) {
  const struct {
    const char* tab;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
  } variants[] = {
      {nullptr, {"Ace Up", "Six Card"}, {"Ace Baby", "Prime", "Pocket Pair"}},
      {"tab1", {"Ace Baby", "Prime", "Bad Beat, on a loss", "Six Card"}, {"Ace Up", "Pocket Pair"}},
      {"tab2", {"Pocket Pair", "Six Card"}, {"Ace Up", "Ace Baby", "Prime"}},
  };
  RunApp({.table = "FourCardPoker"}, [&](lab::Driver& app) {
    for (const auto& [tab, shown, hidden] : variants) {
      SCOPED_TRACE(tab ? tab : "Standard");
      if (tab) {
        app.Play({"settings", "changeVariant", tab, "confirm"});
        app.Settle();
        app.Play({"close"});
      }
      for (const std::string& section : shown) EXPECT_TRUE(ShowsPays(section)) << section;
      for (const std::string& section : hidden) EXPECT_FALSE(ShowsPays(section)) << section;
    }
  });
}

// High Card Flush lists every pay of the variant's side bets, whatever their switches say, the
// Flush and Straight Flush pays above the variant's own.
TEST(SideBetPays, HighCardFlushKeepsTheVariantsPaysWithTheirSwitchesOff) {
  const struct {
    std::vector<std::string> variant;
    const char* option;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
  } cases[] = {
      {{},
       "optionStraightFlushBet",
       {"Flush", "Straight Flush"},
       {"Flush Rush", "All Or Nothing", "Second Chance", "Same Suit", "X-Tra"}},
      {{"tab2"},
       "optionAllOrNothingBet",
       {"Flush", "Straight Flush", "Flush Rush", "All Or Nothing"},
       {"Second Chance", "Same Suit", "X-Tra"}},
      {{"tab3"},
       "optionSecondChanceBet",
       {"Straight Flush", "Second Chance"},
       {"Flush", "Flush Rush", "All Or Nothing", "Same Suit", "X-Tra"}},
      {{"tab4"},
       "optionSameSuitBet",
       {"Flush", "Same Suit", "X-Tra"},
       {"Straight Flush", "Flush Rush", "All Or Nothing", "Second Chance"}},
  };
  for (const auto& [variant, option, shown, hidden] : cases) {
    SCOPED_TRACE(option);
    RunApp({.table = "HighCardFlush"}, [&](lab::Driver& app) {
      SwitchOff(app, variant, option);
      for (const std::string& section : shown) EXPECT_TRUE(ShowsPays(section)) << section;
      for (const std::string& section : hidden) EXPECT_FALSE(ShowsPays(section)) << section;
      EXPECT_EQ(ShownSections(), shown);
    });
  }
}

// High Card Flush lists its flushes and straight flushes from the hands too short to be paid up
// to seven cards, whichever Flush pays are chosen.
TEST(SideBetPays, HighCardFlushListsItsFlushesFromTheShortestUp) {
  RunApp({.table = "HighCardFlush"}, [&](lab::Driver&) {
    EXPECT_EQ(RowsOf("Flush"), (std::vector<std::string>{"Other", "4 card flush", "5 card flush",
                                                         "6 card flush", "7 card flush"}));
    EXPECT_EQ(RowsOf("Straight Flush"),
              (std::vector<std::string>{"Other", "3 card straight flush", "4 card straight flush",
                                        "5 card straight flush", "6 card straight flush",
                                        "7 card straight flush"}));
  });
}

}  // namespace
}  // namespace quenby
