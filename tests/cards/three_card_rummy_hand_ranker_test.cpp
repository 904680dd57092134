#include "cards/three_card_rummy_hand_ranker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cards/card_text.h"

namespace quenby {
namespace {

TEST(ThreeCardRummyHandRanker, CountsTheDeadwood) {
  const std::pair<const char*, int> cases[] = {
      {"As 2s 3s", 0},  {"9h Th Jh", 0},  {"7c 7d 7h", 0},  // melds of three
      {"7s 7h Kd", 10}, {"5s 5h 6s", 6},                    // a pair counts before a run
      {"5s 6s 9h", 9},  {"4s 6s 7s", 4},                    // a flush with a run of two
      {"Ks As 5h", 5},                                      // king-ace is a run
      {"As 2s Ks", 10},                                     // and ace-two comes first
      {"Qs Ks As", 1},  {"Qs Ks Ah", 1},                    // the ace stays out either way
      {"5s 6h 7d", 18}, {"Ts Jc Qd", 30}, {"As 2c 4d", 7},  // no suited run, no meld
  };
  for (const auto& [cards, points] : cases) {
    EXPECT_EQ(ThreeCardRummyHandRanker::CalculateHandRank(Ids(cards)), points) << cards;
  }
}

TEST(ThreeCardRummyHandRanker, IgnoresTheOrderOfTheCards) {
  ForEachHand(3, [](const CardIds& hand) {
    CardIds order = hand;
    const int points = ThreeCardRummyHandRanker::CalculateHandRank(hand);
    ASSERT_GE(points, ThreeCardRummyHandRanker::BEST_POINTS);
    ASSERT_LE(points, ThreeCardRummyHandRanker::WORST_POINTS);
    while (std::ranges::next_permutation(order).found) {
      ASSERT_EQ(ThreeCardRummyHandRanker::CalculateHandRank(order), points)
          << Card::GetName(hand[0]);
    }
  });
}

}  // namespace
}  // namespace quenby
