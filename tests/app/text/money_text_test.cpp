/*
 * Checks the helpers that turn amounts, typed text, hand values and card lists into what the game
 * shows or works with. The tests share no state and mostly compare direct calls with literal
 * results, so a change in rounding, in a unit's threshold or in wording shows up as a changed
 * string. Only the money count runs over time, and there the test moves the Scheduler by hand.
 */
#include "app/text/money_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/text/hand_text.h"
#include "app/text/money_count.h"
#include "app/text/parse.h"
#include "app/util/lists.h"
#include "engine/core/scheduler.h"

namespace quenby::Utility {
namespace {

// A half goes to the even neighbour: 12.5 reads 12, 13.5 reads 14 and 12,250 reads 12.2K. The unit
// is picked before rounding, so 99,999 becomes 100.0K, and 99,999,999 stays in K as 100000.0K. A
// whole number of units drops its decimal, 12K beside 12.0K for 12,040.
TEST(MoneyText, WritesTheNormalAndTheShortForm) {
  const struct {
    Decimal amount;
    const char* normal;
    // The short form already uses K at 12,000, where the normal form still writes out 99,999 in
    // full.
    const char* brief;
  } cases[] = {
      {12.5_m, "12", "12"},
      {13.5_m, "14", "14"},
      {-0.5_m, "0", "0"},
      {9'999, "9999", "9999"},
      {12'000, "12000", "12K"},
      {12'040, "12040", "12.0K"},
      {12'250, "12250", "12.2K"},
      {99'999, "99999", "100.0K"},
      {100'000, "100K", "100K"},
      {99'999'999, "100000.0K", "100000.0K"},
      {100'000'000, "100M", "100M"},
      {123'456'789'012, "123.5B", "123.5B"},
      {Decimal::Pow10(14), "100T", "100T"},
      {Decimal::Pow10(17), "100 Quad", "100 Quad"},
      {Decimal::Pow10(20), "100 Quin", "100 Quin"},
      {Decimal::Pow10(27), "1000000Sex", "1000000Sex"},
      {Decimal::Pow10(28), "10 Oct", "10 Oct"},
      {-100'000'000, "-100000000", "-100000000"},
      {-123'456'789, "-123456789", "-123.5M"},
  };
  for (const auto& [amount, normal, brief] : cases) {
    EXPECT_EQ(ConvertMoneyNormal(amount), normal);
    EXPECT_EQ(ConvertToKM(amount), brief);
  }
  EXPECT_EQ(ConvertToKM(12'345, true), "12.345K");
  // What a bankroll or a spot holds reads exactly, half chips and all.
  EXPECT_EQ(ConvertMoneyExact(12.5_m), "12.5");
  EXPECT_EQ(ConvertMoneyExact(987.5_m), "987.5");
  EXPECT_EQ(ConvertMoneyExact(2'345), "2345");
  // The exact form gives way to the normal one once an amount is large enough to be shortened.
  EXPECT_EQ(ConvertMoneyExact(250'000.5_m), ConvertMoneyNormal(250'000.5_m));
}

TEST(MoneyText, CutsStepsAndSharesTowardZero) {
  // 12,345 / 20 is 617.25, which is cut to 610, while 150 / 20 keeps its half as 7.5.
  EXPECT_EQ(GetStepValue(12'345, 20), 610);
  EXPECT_EQ(GetStepValue(150, 20), 7.5_m);
  EXPECT_EQ(RoundFloat(-3.79, 1), -3.7);
  EXPECT_EQ(ConvertToPercentString(5, 47), "10.6");
  // In binary floating point 0.29 * 100 falls just under 29, so a plain cut would show 28.9.
  EXPECT_EQ(ConvertToPercentString(29, 100), "29");
}

TEST(MoneyText, ACountNeverPassesItsEnd) {
  const auto count = [](Decimal from, Decimal to) {
    Owner owner;
    std::vector<Decimal> seen;
    bool ended = false;
    RunAnimMoney(
        owner, from, to, 1, [&](Decimal step) { seen.push_back(step); }, [&] { ended = true; });
    // The callbacks write to locals of this lambda, so the count has to end before it returns; 2
    // outlasts the duration of 1.
    Scheduler::Advance(2);
    EXPECT_TRUE(ended);
    return seen;
  };
  const std::vector<Decimal> up = count(0, 1000);
  ASSERT_EQ(up.size(), 20u);
  EXPECT_EQ(up.front(), 50);
  EXPECT_EQ(up.back(), 1000);
  // A twentieth of 0.3 would be 0.015, yet the count moves by 0.1 and so takes three steps instead
  // of 20.
  EXPECT_EQ(count(0.3_m, 0), (std::vector<Decimal>{0.2_m, 0.1_m, 0}));
}

TEST(Parse, GivesTheFallbackForAnythingButANumber) {
  EXPECT_EQ(ParseInt(" +42 "), 42);
  EXPECT_EQ(ParseLong("-9000000000"), -9'000'000'000);
  for (const char* text : {"", " ", "4x", "1.5", "+-1", "9000000000"}) {
    // The last text is a valid number too large for an int, and it gives the fallback instead of
    // wrapping round.
    EXPECT_EQ(ParseInt(text, 7), 7) << text;
  }
  EXPECT_EQ(ParseDecimal("1,234.50"), 1234.5_m);
  EXPECT_EQ(ParseDecimal("1e5"), 0);
  EXPECT_TRUE(ParseBool("TRUE"));
  EXPECT_FALSE(ParseBool("1"));
}

// A value is a hundred times the hand's class plus a card rank, with 14 for the ace: 712 is class
// 7, rank 12, Four of Queen. The flag picks the scale, as class 7 is four of a kind on one and
// three of a kind on the other.
TEST(HandText, NamesValuesOnBothScales) {
  const std::tuple<int, bool, const char*> cases[] = {
      {13, true, "King high"},           {114, true, "Pair of Ace"},  {213, true, "Two pair"},
      {300, true, "Three of kind"},      {309, true, "Three of 9"},   {712, true, "Four of Queen"},
      {1914, true, "Super Royal Flush"}, {10'000, true, "Five Aces"}, {410, false, "Flush"},
      {510, false, "Straight"},          {707, false, "Three of 7"},  {914, false, "Mini Royal"}};
  for (const auto& [value, fiveCards, text] : cases) {
    EXPECT_EQ(GetRankStringFromInt(value, fiveCards), text);
  }
}

TEST(HandText, NamesHandTypesAsTheStatisticsShowThem) {
  using enum PokerHandType;
  EXPECT_EQ(GetHandTypeString(OnePair, GameType::VIDEO_POKER), "Jacks or Better");
  EXPECT_EQ(GetHandTypeString(OnePair, GameType::MORVANE), "One Pair");
  EXPECT_EQ(GetHandTypeString(SuperRoyal, GameType::MORVANE), "Royal Flush");
  EXPECT_EQ(GetHandTypeString(FourOfKind, GameType::VIDEO_POKER), "Four of Kind");
  EXPECT_EQ(GetHandTypeString(Highcard, GameType::MORVANE), "High Card");
}

// Lists of card ids count a value as often as it occurs.
TEST(Lists, TakeAndMatchValuesAsOftenAsTheyOccur) {
  std::vector<int> list{1, 2, 2, 3};
  // One of the two 2s goes, the missing 4 is ignored, and the caller's own list is changed and
  // returned.
  const std::vector<int>& same = RemoveList(list, {2, 4});
  EXPECT_EQ(&same, &list);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));

  EXPECT_TRUE(ContainList({{1, 2, 3}, {4, 5}}, {2, 1}));
  // A single 1 cannot match two, though order does not matter and one matching inner list is
  // enough.
  EXPECT_FALSE(ContainList({{1, 2}}, {1, 1}));
  EXPECT_TRUE(ContainList({{1, 1, 2}}, {1, 1}));
  EXPECT_EQ(RemoveDuplicateItemInList({3, 1, 3, 2, 1}), (std::vector<int>{3, 1, 2}));

  const std::vector<int> shuffled = ShuffleList(std::vector<int>{1, 2, 3});
  EXPECT_TRUE(
      std::is_permutation(shuffled.begin(), shuffled.end(), std::vector<int>{1, 2, 3}.begin()));
  EXPECT_TRUE(ShuffleList(std::vector<int>{}).empty());
}

}  // namespace
}  // namespace quenby::Utility
