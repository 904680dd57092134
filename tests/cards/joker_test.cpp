#include "cards/joker.h"

#include <gtest/gtest.h>

#include "cards/card_lists.h"
#include "cards/card_text.h"

namespace quenby {
namespace {

TEST(Joker, PlaysAsTheCardThatMakesTheBestHand) {
  const std::tuple<const char*, const char*, int> cases[]{
      // A straight that a gap of one rank hides from the runs.
      {"3s 4c 6d 8h 9s Tc", "7s", 410},
      // A straight flush inside a flush.
      {"6h 8h Th Jh Qh 2c", "9h", 812},
      // The highest heart that is missing when the ace is held.
      {"Ah 9h 5h 2h Ks 7c", "Kh", 514},
      // Nothing to complete: the first ace that is not held.
      {"As 3c 5d 8h Ts Qc", "Ac", 114},
      // Three aces become four, even with the ace of spades among them.
      {"As Ac Ad 9h 7c 3d", "As", 714},
      // With the ace of spades, one more ace and another pair it is the ace of spades again: a full
      // house.
      {"As Ad 7h 7c 9s 3c", "As", 614},
      // Four aces make five.
      {"As Ac Ad Ah 7c 3d", "As", 10000},
  };
  for (const auto& [others, card, value] : cases) {
    CardIds hand = Ids(others);
    hand.push_back(Card::JOKER_CARD_ID);
    int playedAs = -1;
    Joker::Transform(hand, &playedAs);
    EXPECT_EQ(playedAs, Ids(card)[0]) << others;
    EXPECT_EQ(Joker::Rank(hand).HandRank(), value) << others;
  }
}

TEST(Joker, PrefersASevenCardStraightFlushToAHigherFive) {
  const CardIds played = Joker::Transform(Ids("Jo 2h 4h 5h 6h 7h 8h"));
  EXPECT_EQ(played.back(), Ids("3h")[0]);
  EXPECT_TRUE(Joker::IsSevenCardStraightFlush(played));
  EXPECT_FALSE(Joker::IsSevenCardStraightFlush(Ids("2h 3h 4h 5h 6h 7h 9h")));
  EXPECT_TRUE(Joker::IsSevenCardStraightFlush(Ids("As 2s 3s 4s 5s 6s 7s")));
}

// Every six cards of one suit beside the joker, and every seven of one suit.
TEST(Joker, CountsTheSevenCardStraightFlushes) {
  int wild = 0;
  int natural = 0;
  ForEachHand(
      6,
      [&](const CardIds& ranks) {
        for (int suit = 0; suit < 4; ++suit) {
          CardIds hand;
          for (const int rank : ranks) hand.push_back(rank * 4 + suit);
          hand.push_back(Card::JOKER_CARD_ID);
          wild += Joker::IsSevenCardStraightFlush(Joker::Transform(hand));
        }
      },
      13);
  ForEachHand(
      7,
      [&](const CardIds& ranks) {
        for (int suit = 0; suit < 4; ++suit) {
          CardIds hand;
          for (const int rank : ranks) hand.push_back(rank * 4 + suit);
          natural += Joker::IsSevenCardStraightFlush(hand);
        }
      },
      13);
  EXPECT_EQ(wild, 196);
  EXPECT_EQ(natural, 32);
}

}  // namespace
}  // namespace quenby
