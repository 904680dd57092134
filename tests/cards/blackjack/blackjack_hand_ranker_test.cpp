/*
 * Checks how blackjack hands are totalled, when a 21 is a natural and how two ranked hands
 * compare. Card text goes through Ids to GetHandInfo or CalculateRank, whose flags switch the
 * rules for aces and naturals, and CompareHand then works on the results. IsSoft17 is asked
 * directly about the cards.
 */
#include "cards/blackjack/blackjack_hand_ranker.h"

#include <gtest/gtest.h>

#include "cards/card_text.h"

namespace quenby {
namespace {

using namespace BlackjackHandRanker;
using enum BJHandRank;

// One ace stays at 11 while the total allows it: As Ac 9d is 11 + 1 + 9 = 21, but As 5c 6d would
// be 22 and falls to 12.
TEST(BlackjackHandRanker, CountsAcesAsHighAsTheHandAllows) {
  const struct {
    const char* cards;
    int point;
    BJHandRank rank;
    int pointWithAcesAtOne;
  } cases[]{{"", 0, none, 0},
            {"As", 11, none, 11},
            {"As 2c", 13, none, 3},
            {"As 5c", 16, License, 6},
            {"As Ac", 12, License, 2},
            {"As Kc", 21, License, 21},
            {"As 5c 6d", 12, none, 12},
            {"As Ac 9d", 21, License, 11},
            {"As Ac Ad 8h", 21, License, 11},
            {"As Ac Kd Kh", 22, Burst, 22},
            {"Ts Jc 2d", 22, Burst, 22}};
  for (const auto& [cards, point, rank, pointWithAcesAtOne] : cases) {
    const BlackjackHandRank hand = GetHandInfo(Ids(cards));
    EXPECT_EQ(hand.point, point) << cards;
    EXPECT_EQ(hand.handRank, rank) << cards;
    // Going through std::string compares the text; two char pointers would compare addresses.
    EXPECT_EQ(hand.isBlackjack, std::string(cards) == "As Kc") << cards;
    // With the third argument set, aces count 1, except that a lone ace keeps 11 and ace with king
    // keeps 21.
    EXPECT_EQ(GetHandInfo(Ids(cards), false, true).point, pointWithAcesAtOne) << cards;
  }
}

TEST(BlackjackHandRanker, Soft17NeedsAnAceAtEleven) {
  EXPECT_TRUE(IsSoft17(Ids("As 6c")));
  EXPECT_TRUE(IsSoft17(Ids("As Ac 5d")));
  EXPECT_FALSE(IsSoft17(Ids("As 6c Kd")));
  EXPECT_FALSE(IsSoft17(Ids("3s 4c")));
}

TEST(BlackjackHandRanker, WhatIsANaturalDependsOnTheGame) {
  EXPECT_TRUE(GetHandInfo(Ids("As Ac"), true).isBlackjack);

  // The second argument keeps the 21 but denies the natural; the third holds the ace at 1, so the
  // same cards make 11.
  const BlackjackHandRank split = CalculateRank(Ids("As Kc"), true);
  EXPECT_EQ(std::pair(split.point, split.isBlackjack), std::pair(21, false));
  const BlackjackHandRank caribbean = CalculateRank(Ids("As Kc"), false, true);
  EXPECT_EQ(std::pair(caribbean.point, caribbean.isBlackjack), std::pair(11, false));
  EXPECT_FALSE(CalculateRank(Ids("7s 7c 7d"), false, true).isCaribbean21);
}

TEST(BlackjackHandRanker, ComparesNaturalsFirstAndBustsAlike) {
  const BlackjackHandRank ascending[]{GetHandInfo(Ids("Ks Qs 2s")),
                                      GetHandInfo(Ids("2s 2c")),
                                      GetHandInfo(Ids("Ks 7s")),
                                      GetHandInfo(Ids("7s 7c 7d")),
                                      CalculateRank(Ids("Ks Ts As"), false, true),
                                      GetHandInfo(Ids("As Ks"))};
  for (const auto& hand : ascending) {
    for (const auto& other : ascending) {
      using enum BlackjackResult;
      // Both references point into one array, so comparing addresses compares positions: a later
      // entry must win, an earlier one lose, and an entry must tie with itself.
      EXPECT_EQ(CompareHand(hand, other), &hand == &other ? DRAW : &hand > &other ? WIN : LOSE);
    }
  }
  EXPECT_EQ(CompareHand(ascending[0], GetHandInfo(Ids("Ks Qs 3s"))), BlackjackResult::DRAW);
}

}  // namespace
}  // namespace quenby
