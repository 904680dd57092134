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

// A side bet switched off in the settings is not offered, and leaves the pay table with it; a
// variant's own bets come and go with the variant.
TEST(SideBetPays, LeaveThePayTableWithTheirSwitch) {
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
      {"FourCardPoker", {"tab1"}, "optionPrimeBet", "Prime"},
      {"FourCardPoker", {"tab2"}, "optionPocketPairBet", "Pocket Pair"},
      {"NineCardFortuneFlush", {}, "optionPlayers6Bet", "Player's 6"},
  };
  for (const auto& [table, variant, option, section] : cases) {
    SCOPED_TRACE(std::string(table) + " " + option);
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.Play({"settings"});
      if (!variant.empty()) {
        app.Play({"changeVariant", variant.front(), "confirm"});
        app.Settle();
      }
      app.Play({"close"});
      EXPECT_TRUE(ShowsPays(section));

      app.Play({"settings", option, "close"});
      EXPECT_FALSE(ShowsPays(section));
      app.Play({"settings", option, "close"});
      EXPECT_TRUE(ShowsPays(section));
    });
  }
}

// The sections of one variant's side bets are not shown at another.
TEST(SideBetPays, FollowTheVariant) {
  RunApp({.table = "FourCardPoker"}, [](lab::Driver& app) {
    EXPECT_TRUE(ShowsPays("Ace Up"));
    EXPECT_FALSE(ShowsPays("Ace Baby"));
    app.Play({"settings", "changeVariant", "tab1", "confirm"});
    app.Settle();
    app.Play({"close"});
    EXPECT_FALSE(ShowsPays("Ace Up"));
    EXPECT_TRUE(ShowsPays("Ace Baby"));
    EXPECT_TRUE(ShowsPays("Bad Beat, on a loss"));
  });
}

// High Card Flush lists every pay of the variant's side bets, whatever their switches say.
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
       {"Flush Rush", "All Or Nothing", "Flush", "Straight Flush"},
       {"Second Chance", "Same Suit", "X-Tra"}},
      {{"tab3"},
       "optionSecondChanceBet",
       {"Second Chance", "Straight Flush"},
       {"Flush", "Flush Rush", "All Or Nothing", "Same Suit", "X-Tra"}},
      {{"tab4"},
       "optionSameSuitBet",
       {"Same Suit", "X-Tra", "Flush"},
       {"Straight Flush", "Flush Rush", "All Or Nothing", "Second Chance"}},
  };
  for (const auto& [variant, option, shown, hidden] : cases) {
    SCOPED_TRACE(option);
    RunApp({.table = "HighCardFlush"}, [&](lab::Driver& app) {
      app.Play({"settings"});
      if (!variant.empty()) {
        app.Play({"changeVariant", variant.front(), "confirm"});
        app.Settle();
      }
      app.Play({option, "close"});
      for (const std::string& section : shown) EXPECT_TRUE(ShowsPays(section)) << section;
      for (const std::string& section : hidden) EXPECT_FALSE(ShowsPays(section)) << section;
    });
  }
}

}  // namespace
}  // namespace quenby
