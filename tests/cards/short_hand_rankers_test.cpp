/*
 * Tests the three-card and four-card rankers in two ways: by counting the categories over every
 * hand of a deck, and by fixed hands with known values. A hand's value is its category in the
 * hundreds plus a rank below it, with the ace as 14 when high. Kickers are not in that number, so
 * hands of equal value need the comparer to separate them.
 */
#include <gtest/gtest.h>

#include <map>

#include "cards/card_hand_comparer.h"
#include "cards/card_text.h"
#include "cards/crazy_four_poker_hand_ranker.h"
#include "cards/three_card_poker_hand_ranker.h"

namespace quenby {
namespace {

using Counts = std::map<int, int>;

// Dividing and multiplying by 100 drops the rank, so 914 counts under 900. A category that never
// comes up has no key, so comparing whole maps also catches a category that should not exist.
Counts CountCategories(size_t size, CardHand (*rank)(const CardIds&)) {
  Counts counts;
  ForEachHand(size, [&](const CardIds& ids) { ++counts[rank(ids).HandRank() / 100 * 100]; });
  return counts;
}

TEST(ThreeCardPokerHandRanker, FrequenciesAreThePublishedOnes) {
  // The counts add up to 22,100, the number of three-card hands in a deck. The 4 at 900 are the
  // suited A-K-Q, kept apart from the 44 other straight flushes.
  const Counts published{{900, 4},    {800, 44},   {700, 52}, {500, 720},
                         {400, 1096}, {100, 3744}, {0, 16440}};
  EXPECT_EQ(CountCategories(3, ThreeCardPokerHandRanker::CalculateHandRankFromListCardID),
            published);
}

TEST(ThreeCardPokerHandRanker, TheAceEndsAStraightEitherWayUnlessAlwaysLow) {
  // The last number is the value with the ace always low. A-K-Q suited then falls from 914 to 414:
  // the straight is gone, but the ace still ranks as 14 in the flush. K-A-2 is no straight in
  // either case.
  const std::tuple<const char*, int, int> cases[]{{"Ah Kh Qh", 914, 414}, {"Ah Kc Qh", 514, 14},
                                                  {"Ah 2h 3h", 803, 803}, {"Ah 2c 3h", 503, 503},
                                                  {"Kh Ac 2h", 14, 14},   {"Ah Ac Ad", 714, 714},
                                                  {"5h Kc 5d", 105, 105}, {"5h Kh 5h", 413, 413},
                                                  {"Qh Qc Qd", 712, 712}, {"2h 3h 4h", 804, 804}};
  for (const auto& [cards, value, withAceLow] : cases) {
    const CardHand hand(Ids(cards));
    EXPECT_EQ(ThreeCardPokerHandRanker::CalculateHandRank(hand).HandRank(), value) << cards;
    EXPECT_EQ(ThreeCardPokerHandRanker::CalculateHandRank(hand, true).HandRank(), withAceLow)
        << cards;
  }
}

TEST(ThreeCardPokerHandRanker, PicksTheBestThreeAndTheCardsThatMakeThem) {
  using namespace ThreeCardPokerHandRanker;
  EXPECT_EQ(CalculateHandRankFromListCardID(Ids("9s 9c 8d 7h 2s")).GetListCardID(),
            Ids("7h 8d 9s"));
  // Six cards are valued at 0 even with three nines among them.
  EXPECT_EQ(CalculateHandRankFromListCardID(Ids("9s 9c 9d 7h 2s 3s")).HandRank(), 0);
  const CardHand kings = CalculateHandRankFromListCardID(Ids("Ks 2d 4h Kc"));
  // The four is the better kicker, and the chosen cards keep the order they came in.
  // GetHighestCards then leaves out the kicker.
  EXPECT_EQ(kings.GetListCardID(), Ids("Ks 4h Kc"));
  EXPECT_EQ(CardHand(GetHighestCards(kings.ListCard(), kings)).GetListCardID(), Ids("Ks Kc"));
}

TEST(CrazyFourPokerHandRanker, BestFourOfFiveFrequenciesAreThePublishedOnes) {
  const Counts published{{700, 624},    {600, 2072},   {500, 58656},   {400, 114616},
                         {300, 101808}, {200, 123552}, {100, 1047552}, {0, 1150080}};
  EXPECT_EQ(CountCategories(5, CrazyFourPokerHandRanker::CalculateHand5Card), published);
}

TEST(CrazyFourPokerHandRanker, TheScalesSwapStraightsAndThreeOfAKind) {
  using namespace CrazyFourPokerHandRanker;
  // The first value puts three of a kind at 500 and a straight at 300, the second the reverse,
  // with the flush at 400 in both. That is why three sevens of one suit with a suited king are 507
  // on one scale and 413 on the other.
  const std::tuple<const char*, int, int> cases[]{
      {"Ks Kc Kd Kh", 713, 713}, {"As Ks Qs Js", 614, 614},
      {"As 2s 3s 4s", 604, 604}, {"5s 4s 3s 2s", 605, 605},
      {"As 2c 3s 4s", 304, 504}, {"7s 7c 7d Kh", 507, 307},
      {"7s 7s 7s Ks", 507, 413}, {"As Ac Kd Kh", 214, 214},
      {"4s 9c 9d Qh", 109, 109}, {"", 0, 0}};
  for (const auto& [cards, crazy, pineapple] : cases) {
    EXPECT_EQ(CalculateHand5Card(Ids(cards)).HandRank(), crazy) << cards;
    EXPECT_EQ(CalculateHand5CardNoFlopPineApple(Ids(cards)).HandRank(), pineapple) << cards;
  }
}

TEST(CrazyFourPokerHandRanker, KickersDecideAndTheEarlierOfEqualHandsStays) {
  using namespace CrazyFourPokerHandRanker;
  const CardHand kingKicker = CalculateHand5Card(Ids("7s 7c 7d 2h Kh"));
  const CardHand queenKicker = CalculateHand5Card(Ids("7s 7c 7d Qh 2h"));
  EXPECT_EQ(CardHandComparer::CompareCrazyFourPokerRank(queenKicker, kingKicker),
            CardHandCompareResult::Lose);
  // Both hands are worth 507, so only the king against the queen decides, although the weaker hand
  // comes first in the list.
  EXPECT_EQ(GetHigherHandFromListHand({queenKicker, kingKicker}), kingKicker);
  // Either eight makes the same straight, and the one given first is kept.
  EXPECT_EQ(CalculateHand5Card(Ids("8s 7c 6d 5h 8h")).GetListCardID(), Ids("8s 7c 6d 5h"));
}

}  // namespace
}  // namespace quenby
