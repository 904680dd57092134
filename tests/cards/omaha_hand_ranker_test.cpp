#include "cards/omaha_hand_ranker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "cards/card_text.h"

namespace quenby {
namespace {

using namespace OmahaHandRanker;

TEST(OmahaHandRanker, PlaysExactlyTwoHoleCardsWithThreeOfTheBoard) {
  const struct {
    const char* hole;
    const char* board;
    int high;
    int low;
    const char* lowCards;  // the low's cards when there is one
  } cases[] = {
      // A-2 from the hand with 3-4-5 from the board; the kings make a pair for the high.
      {"As 2h Kc Kd", "3c 4d 5s 9h Qc", 400 + 5, 54321, "As 2h 3c 4d 5s"},
      // 2-3 with A-4-5 beats 2-3 with A-4-7.
      {"2s 3h Kc Qd", "Ac 4d 5s 7h 8c", 400 + 5, 54321, "2s 3h Ac 4d 5s"},
      // Two aces at most: a pair, and every low pairs its aces.
      {"As Ah Ac Ad", "2c 3d 4s", 100 + 14, NO_LOW, ""},
      // One heart in the hand and four on the board make no flush.
      {"Ah 2c 9s 9d", "3h 7h Jh Kh 4d", 100 + 9, 74321, "Ah 2c 3h 7h 4d"},
      // Two hearts in the hand and three on the board do.
      {"Ah 2h 9s Ts", "3h 7h Jh Kc 8d", 500 + 14, 87321, "Ah 2h 3h 7h 8d"},
      // The worst low, and a nine that spoils it.
      {"8s 7h Kc Kd", "6c 5d 4s", 400 + 8, 87654, "8s 7h 6c 5d 4s"},
      {"9s 7h Kc Kd", "6c 5d 4s", 100 + 13, NO_LOW, ""},
      // Fewer than three board cards make nothing.
      {"As 2h 3c 4d", "5s 6h", 0, NO_LOW, ""},
  };
  for (const auto& [hole, board, high, low, lowCards] : cases) {
    const OmahaHand hand = Rank(Ids(hole), Ids(board), true);
    EXPECT_EQ(hand.high.HandRank(), high) << hole << " / " << board;
    EXPECT_EQ(hand.low.HandRankLow(), low) << hole << " / " << board;
    EXPECT_EQ(hand.low.GetListCardID(), Ids(lowCards)) << hole << " / " << board;
    // A high-only table never finds a low.
    EXPECT_EQ(Rank(Ids(hole), Ids(board), false).low.HandRankLow(), NO_LOW);
    if (low != NO_LOW) {
      EXPECT_EQ(LowText(hand.low), std::to_string(low));
    }
  }
}

// A valuation a step a frame: two steps to set up, one for each three combinations, one to pick.
TEST(OmahaHandRanker, SpreadsAValuationOverFrames) {
  const struct {
    const char* board;
    int steps;
  } cases[] = {{"3c 4d 5s", 5}, {"3c 4d 5s 9h", 11}, {"3c 4d 5s 9h Qc", 23}, {"3c 4d", 3}};
  for (const auto& [board, steps] : cases) {
    Evaluation evaluation(Ids("As 2h Kc Kd"), Ids(board), true);
    int taken = 1;
    while (!evaluation.Step()) ++taken;
    EXPECT_EQ(taken, steps) << board;
    EXPECT_TRUE(evaluation.Step()) << "a step past the end stays done";
  }
}

TEST(OmahaHandRanker, MatchesTheOddsOfRandomDeals) {
  std::mt19937 random(18);
  CardIds deck(Card::DECK_SIZE);
  std::iota(deck.begin(), deck.end(), 0);
  constexpr int DEALS = 40'000;
  int twoPair = 0;
  int lows = 0;
  for (int deal = 0; deal < DEALS; ++deal) {
    std::ranges::shuffle(deck, random);
    const CardIds hole(deck.begin(), deck.begin() + 4);
    const CardIds board(deck.begin() + 4, deck.begin() + 9);
    const OmahaHand hand = Rank(hole, board, true);
    twoPair += hand.high.HandRank() / 100 == 2;
    lows += hand.low.HandRankLow() != NO_LOW;
    // Both hands hold two of the hole cards and three of the board, and the quick values agree.
    for (const CardHand* made : {&hand.high, &hand.low}) {
      if (made->ListCard().empty()) continue;
      const CardIds cards = made->GetListCardID();
      ASSERT_EQ(cards.size(), 5u);
      EXPECT_EQ(std::ranges::count_if(cards, [&](int id) { return std::ranges::count(hole, id); }),
                2);
      EXPECT_EQ(std::ranges::count_if(cards, [&](int id) { return std::ranges::count(board, id); }),
                3);
    }
    const OmahaValues values = Values(hole, board, true);
    ASSERT_EQ(values.high, hand.high.HandRank());
    ASSERT_EQ(values.low, hand.low.HandRankLow());
  }
  EXPECT_NEAR(100.0 * twoPair / DEALS, 36.8, 1.2);
  EXPECT_NEAR(100.0 * lows / DEALS, 34.8, 1.2);
}

}  // namespace
}  // namespace quenby
