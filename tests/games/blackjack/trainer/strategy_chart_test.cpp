/*
 * Checks blackjack strategy charts by looking up single plays and by writing a chart out and
 * reading it back. Each lookup goes from a rule set to its chart in the holder, then by hand and
 * up card to an action. Plays common to all rule sets are tried on every chart, while plays that
 * turn on a rule are compared with SHOE as the baseline.
 */
#include <gtest/gtest.h>

#include <regex>

#include "cards/card_text.h"
#include "games/blackjack/trainer/blackjack_trainer_correct_action_holder.h"

namespace quenby {
namespace {

using Chart = BlackjackTrainerCorrectAction;
using Rules = BlackjackTrainerRules;
using enum BlackjackTrainerAction;

// In order: decks, dealer hits soft 17, double after split, surrender, dealer peeks for blackjack.
constexpr Rules SHOE{4, false, true, SurrenderKind::AnyUpCard, true};
constexpr Rules SHOE_HIT_17{4, true, true, SurrenderKind::AnyUpCard, true};

class StrategyChart : public testing::Test {
 protected:
  // A missing chart reads as None, so it fails every row that expects a real play.
  BlackjackTrainerAction Play(const Rules& rules, const char* hand, const char* upCard) {
    const Chart* chart = _holder.GetTable(rules);
    return chart ? chart->GetAction(Ids(hand), Ids(upCard)[0]) : None;
  }

  // gtest builds a new fixture for each test, so no test relies on a holder another one has used.
  BlackjackTrainerCorrectActionHolder _holder;
};

TEST_F(StrategyChart, All72AgreeOnThePlaysThatNoRuleChanges) {
  // An ace drops to 1 when 11 would bust the hand: As 2c 4d is a soft 17 and hits, As 6c Td a hard
  // 17 and stands. A bust hand, here 25, has no play.
  const std::tuple<const char*, const char*, BlackjackTrainerAction> cases[]{
      {"Ts 2c", "2d", Hit},       {"9s 3c", "3d", Hit},    {"7s 5c", "4d", Stand},
      {"Ks 2c", "6d", Stand},     {"As 7c", "9d", Hit},    {"7c As", "6d", DoubleStand},
      {"6s 5c", "9d", DoubleHit}, {"8s 8c", "7d", Split},  {"As Ac", "Kd", Split},
      {"Ts Kc", "6d", Stand},     {"As Kc", "Ad", Stand},  {"As 2c 4d", "7d", Hit},
      {"As 6c Td", "7d", Stand},  {"Ts Kc 5d", "7d", None}};
  // Without this count an empty list would skip the loop and pass.
  ASSERT_EQ(Rules::All().size(), 72u);
  for (const Rules& rules : Rules::All()) {
    SCOPED_TRACE(rules.GetFileName());
    for (const auto& [hand, upCard, action] : cases) {
      EXPECT_EQ(Play(rules, hand, upCard), action) << hand << " against " << upCard;
    }
    const SurrenderKind kind = rules.surrenderKind;
    EXPECT_EQ(Play(rules, "9s 7c", "Kd"), kind == SurrenderKind::None ? Hit : SurrenderHit);
    // A kind that is neither None nor AnyUpCard surrenders 16 to the king above but hits against
    // an ace.
    EXPECT_EQ(Play(rules, "Ts 6c", "Ad"), kind == SurrenderKind::AnyUpCard ? SurrenderHit : Hit);
  }
}

TEST_F(StrategyChart, EachRuleChangesThePlaysItIsKnownFor) {
  const Rules noDoubleAfterSplit{4, false, false, SurrenderKind::None, true};
  const Rules noPeek{4, false, true, SurrenderKind::None, false};
  const Rules oneDeck{1, false, true, SurrenderKind::None, true};
  const Rules twoDecks{2, false, true, SurrenderKind::None, true};
  // Some of these rules also drop surrender, but their rows use hands that SHOE doesn't surrender,
  // so that difference can't explain a changed play.
  const struct {
    const char* hand;
    const char* upCard;
    BlackjackTrainerAction inShoe;
    Rules rules;
    BlackjackTrainerAction underRules;
  } cases[]{{"6s 5c", "Ad", Hit, SHOE_HIT_17, DoubleHit},
            {"As 8c", "6d", Stand, SHOE_HIT_17, DoubleStand},
            {"Ts 7c", "Ad", Stand, SHOE_HIT_17, SurrenderStand},
            {"8s 8c", "Ad", Split, SHOE_HIT_17, SurrenderSplit},
            {"4s 4c", "5d", Split, noDoubleAfterSplit, Hit},
            {"6s 5c", "Td", DoubleHit, noPeek, Hit},
            {"As Ac", "Ad", Split, noPeek, Hit},
            {"5s 4c", "2d", Hit, twoDecks, DoubleHit},
            {"As 7c", "Ad", Hit, twoDecks, Hit},
            {"As 7c", "Ad", Hit, oneDeck, Stand},
            {"7s 7c", "Td", Hit, oneDeck, Stand}};
  for (const auto& [hand, upCard, inShoe, rules, underRules] : cases) {
    EXPECT_EQ(Play(SHOE, hand, upCard), inShoe) << hand << " against " << upCard;
    EXPECT_EQ(Play(rules, hand, upCard), underRules) << hand << " in " << rules.GetFileName();
  }
}

TEST_F(StrategyChart, ReadsAnyLineEndsButNoIncompleteChart) {
  const std::string text = _holder.GetTable(SHOE_HIT_17)->ToText("Title");
  for (const char* lineEnd : {"\r\n", "\r"}) {
    const auto chart = Chart::Parse(std::regex_replace(text, std::regex("\n"), lineEnd));
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->ToText("Title"), text);
  }
  // Cutting at the last tab loses just the end of the final row.
  EXPECT_FALSE(Chart::Parse(text.substr(0, text.rfind('\t'))));
  EXPECT_FALSE(Chart::Parse(text.substr(0, text.find("Pair"))));
}

TEST_F(StrategyChart, AMissingChartFailsAtOnceAndSpoilsNoOther) {
  // The failed request comes first, so the next lookup shows the same holder still serves other
  // charts.
  EXPECT_EQ(_holder.GetTable({.deck = 3}), nullptr);
  EXPECT_EQ(Play(SHOE, "8s 8c", "Ad"), Split);
}

}  // namespace
}  // namespace quenby
