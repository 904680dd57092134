/*
 * Feeds hands written as text to the two rating functions and compares the win type, the rate and,
 * for the flush rating, how many cards the winning list holds. The flush rating takes its pay
 * lists as arguments, so the tests can change the prices and see the choice change. All-or-nothing
 * has fixed rates, which is why its return can be checked against a sum over the whole deck.
 */
#include "cards/flush_rush_rating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "cards/card_text.h"

namespace quenby {
namespace {

// Rates run from seven cards down to four, so six suited cards pay 20 and a straight flush of four
// pays 15.
constexpr FlushRushPayList STRAIGHT_FLUSH{1000, 500, 100, 15};
constexpr FlushRushPayList FLUSH{300, 20, 9, 4};

MisStudFlushRushResult Rated(const char* cards, FlushRushPayList straightFlush = STRAIGHT_FLUSH,
                             FlushRushPayList flush = FLUSH) {
  return CalculateFlushRushHand(Ids(cards), straightFlush, flush);
}

TEST(FlushRushRating, TakesTheRowThatPaysMostWhereTwoHold) {
  using enum MisStudFlushRushWinType;
  // The rate decides, not the kind of hand. Five clubs with 2-3-4-5 among them take the 15 of the
  // short straight flush over the 9 of the flush; a sixth club lifts the flush to 20 and it wins
  // instead. A losing hand rates -1 and still lists its longest suit.
  const std::tuple<const char*, MisStudFlushRushWinType, int, int> cases[]{
      {"2h 3h 4h 5h 6h 9h Jh", Flush7, 300, 7},
      {"9s Ts Js Qs Ks As 2c", StraightFlush6, 500, 6},
      {"2d 3d 4d 5d 6d 7d 8d", StraightFlush7, 1000, 7},
      {"Ad 2d 3d 4d", StraightFlush4, 15, 4},
      {"2c 3c 4c 5c 9c Kh 9h", StraightFlush4, 15, 4},
      {"2c 3c 4c 5c 6c Kh 9h", StraightFlush5, 100, 5},
      {"2c 3c 4c 5c 9c Jc 9h", Flush6, 20, 6},
      {"2c 5c 8c Jc Kc 3h 9h", Flush5, 9, 5},
      {"2c 5c 8c Jc 3h 9h 9d", Flush4, 4, 4},
      {"As 2c 3d 4h", Lose, -1, 1},
      {"As 2s 3s 4c 5c 6c 7d", Lose, -1, 3},
  };
  for (const auto& [cards, winType, rate, length] : cases) {
    const MisStudFlushRushResult result = Rated(cards);
    EXPECT_EQ(result.winType, winType) << cards;
    EXPECT_EQ(result.payOutRate, rate) << cards;
    EXPECT_EQ(std::ssize(result.listHighestCardId), length) << cards;
  }
}

TEST(FlushRushRating, PaysOnTheListsItIsGivenAndNoOthers) {
  EXPECT_EQ(Rated("2c 3c 4c 5c 9c Jc 9h", {500, 500, 100, 20}, {300, 50, 5, 1}).payOutRate, 50);
  EXPECT_EQ(Rated("Ad 2d 3d 4d", {500, 500, 100, 20}, {300, 50, 5, 1}).payOutRate, 20);
  EXPECT_EQ(Rated("2c 3c 4c 5c 9c Jc 9h").payOutRate, 20);
}

TEST(FlushRushRating, AllOrNothingWinsOnOneSuitOrFour) {
  using enum MisStudAllOrNothingWinType;
  // A loss rates 0 here, not -1 as in the flush rating.
  const std::tuple<const char*, MisStudAllOrNothingWinType, int> cases[]{
      {"As 2c 3d 4h", Nothing, 5},
      {"2h 7h 9h Kh", All, 30},
      {"2h 7h 9c Kc", Lose, 0},
      {"2h 7h 9h Kc", Lose, 0},
  };
  for (const auto& [cards, winType, rate] : cases) {
    const MisStudFlushRushAllOrNothingResult result = RateAllOrNothing(Ids(cards));
    EXPECT_EQ(result.winType, winType) << cards;
    EXPECT_EQ(result.payOutRate, rate) << cards;
  }
}

// Every four cards of the deck: 4 x C(13,4) of one suit at 30 to 1, 13^4 of four suits at 5 to 1.
TEST(FlushRushRating, AllOrNothingReturnsItsKnownShare) {
  long long hands = 0;
  long long returned = 0;
  ForEachHand(4, [&](const CardIds& cards) {
    ++hands;
    const int rate = RateAllOrNothing(cards).payOutRate;
    // The rate is to one, so a win also brings back its stake. Without the test a losing hand
    // would add 1 as well.
    if (rate > 0) returned += rate + 1;
  });
  EXPECT_EQ(hands, 270725);
  // 2,860 hands of one suit bring back 31 units each and 28,561 of four suits bring back 6, which
  // is 260,026 units on 270,725 hands.
  EXPECT_EQ(returned, 4 * 715 * 31 + 28561 * 6);
  EXPECT_NEAR(100.0 * returned / hands, 96.0480, 0.00005);
}

}  // namespace
}  // namespace quenby
