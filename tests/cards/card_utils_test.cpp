/*
 * Checks the helpers that read single card ids, search card lists for pairs, flushes and
 * straights, pick or remove cards, and draw random hands of a wanted type. Most cases write cards
 * as text, pass them through Ids and compare the returned lists, so the expected order matters as
 * much as the cards. Some helpers change the list they are given, and those tests keep it in a
 * named variable to look at it afterwards.
 */
#include "cards/card_utils.h"

#include <gtest/gtest.h>

#include "cards/card_hand_ranker.h"
#include "cards/card_lists.h"
#include "cards/card_pickers.h"
#include "cards/card_runs.h"
#include "cards/card_text.h"
#include "cards/higher_hands.h"
#include "cards/random_hand.h"
#include "engine/core/random.h"

namespace quenby {
namespace {

using namespace CardUtils;

std::vector<CardIds> Lists(std::initializer_list<const char*> texts) {
  std::vector<CardIds> lists;
  for (const char* text : texts) lists.push_back(Ids(text));
  return lists;
}

// An ace has rank 14 but counts 1. Id -1 still reads as an ace, in keeping with C++ division,
// where -1 / 4 is 0, while -4 / 4 is -1 and gives no rank.
TEST(CardUtils, ReadsAndNamesAnyId) {
  const std::tuple<int, int, int, const char*, const char*> cases[]{
      {0, 14, 1, "Ace_Spades", "0_Ace_Spades"},  {39, 10, 10, "10_Heart", "39_10_Hearts"},
      {51, 13, 10, "King_Heart", "51_K_Hearts"}, {52, 0, 0, "Joker_Spades", "52_none_Spades"},
      {999, 0, 0, "_Heart", "999_none_NULL"},    {-1, 14, 1, "Ace_s", "-1_Ace_Spades"},
      {-4, 0, 0, "_Spades", "-4_none_Spades"}};
  for (const auto& [id, rank, count, name, logName] : cases) {
    EXPECT_EQ(GetCardRankNumber(id), rank) << id;
    EXPECT_EQ(GetCardRankValue(id), count) << id;
    EXPECT_EQ(GetCardRankNameAndSuit(id), name);
    EXPECT_EQ(Card::GetName(id), logName);
  }
  for (const int id : GenerateRandomDeck(1)) {
    EXPECT_EQ(GetCardIdFromRankAndSuit(GetCardRankNumber(id), GetCardSuit(id)), id);
  }
  const std::pair<int, const char*> names[]{
      {1, ""}, {15, ""}, {114, "Pair"}, {900, "Royal Flush"}, {1900, ""}, {-3, ""}};
  for (const auto& [value, name] : names) EXPECT_EQ(GetCardNameFromRank(value), name) << value;
}

TEST(CardUtils, SortsByExchangeSoEqualRanksMayChangePlaces) {
  EXPECT_EQ(CardHandRanker::Sorted(Ids("5s 5c 2d As Jo")), Ids("Jo 2d 5s 5c As"));
  // The 2 changes places with the first five, 5s, which thereby lands behind 5c; a stable sort
  // would give 2d 5s 5c.
  EXPECT_EQ(CardHandRanker::Sorted(Ids("5s 5c 2d")), Ids("2d 5c 5s"));
}

TEST(CardUtils, OnlyExactlyTwoOfARankAreAPair) {
  const CardIds ids = Ids("3c 3s 2c 2s Js Jc Jd");
  EXPECT_EQ(FindListPair(ids, false), Lists({"3c 3s", "2c 2s"}));
  EXPECT_EQ(FindListPair(ids, true), Lists({"2c 2s", "3c 3s"}));
  EXPECT_EQ(std::pair(CountPair(ids), CountThreeOfKind(ids)), std::pair(2, 1));
  EXPECT_FALSE(HasPair(Ids("Js Jc Jd Jh")));
}

TEST(CardUtils, TheHighestFlushLooksAtTheTopCardOnly) {
  // Both suits are topped by a king, and the hearts come back even though the queen of spades
  // beats their 2. The lone ace of diamonds makes no flush.
  EXPECT_EQ(FindListHighestFlush(Ids("Ks Qs Kh 2h Ad")), Ids("Kh 2h"));
  EXPECT_EQ(FindListHighestFlush(Ids("As 2s Kc Qc")), Ids("As 2s"));
}

TEST(CardUtils, FindsStraightsAndTheirGaps) {
  const std::pair<const char*, bool> straights[]{
      {"3s 5s 4s", true},  {"As 2s 3s", true}, {"Qs Ks As", true}, {"Ks As 2s", false},
      {"5s 5c 6s", false}, {"5s", false},      {"", false}};
  for (const auto& [cards, isStraight] : straights) {
    CardIds ids = Ids(cards);
    EXPECT_EQ(CheckIsStraight(ids), isStraight) << cards;
  }
  CardIds ids = Ids("3s 6s 2s");
  // 4 and 5 are missing between 3 and 6, so the gap is 2, and the list itself is left sorted.
  EXPECT_EQ(FindStraightGap(ids, true), 2);
  EXPECT_EQ(ids, Ids("2s 3s 6s"));
  // The result is the id of the card just below the gap, here the 4 before the missing 5.
  EXPECT_EQ(FindGapItem(Ids("3s 4s 6s 7s")), Ids("4s")[0]);
  EXPECT_EQ(FindGapItem(Ids("As 3s 4s 5s")), Ids("As")[0]);
  EXPECT_EQ(FindGapItem(Ids("Jo 2s 3s 4s")), 5);
}

TEST(CardUtils, FindsRuns) {
  // The ace serves twice, opening one run below the 2 and closing the other above the king.
  EXPECT_EQ(FindListStraight(Ids("As 2s 3s Qs Ks"), false), Lists({"As 2s 3s", "Qs Ks As"}));
  EXPECT_EQ(FindListStraight(Ids("5s 6s 6c 7s Jo"), false).at(0).size(), 3u);
  // With the flag set a run must stay in one suit, so the step from 6s to 7c splits it.
  EXPECT_EQ(FindListStraight(Ids("As 5s 6s 7c 8c"), true), Lists({"7c 8c", "5s 6s"}));

  EXPECT_EQ(FindListHighestStraight(Ids("6s 5s 4s 3s 2s As"), false), Ids("As 2s 3s 4s 5s 6s"));
  EXPECT_EQ(FindListHighestStraight(Ids("2s 3s 4s 9s Ts Js"), false), Ids("9s Ts Js"));
  // The ace counts as the highest card even at the low end, so A 2 3 is preferred to 9 T J.
  EXPECT_EQ(FindListHighestStraight(Ids("As 2s 3s 9s Ts Js"), false), Ids("As 2s 3s"));
  EXPECT_EQ(FindListHighestStraight(Ids("2s 3c"), true), Ids(""));

  const auto withOneGap = [](const char* cards) {
    return FindListPossibleStraight(Ids(cards), 1, true, false);
  };
  EXPECT_EQ(withOneGap("5s 6s 8s 9s"), Lists({"5s 6s 8s 9s"}));
  // The missing 7 uses up the one gap allowed; the missing 9 would be a second, so the ten is left
  // off.
  EXPECT_EQ(withOneGap("5s 6s 8s Ts"), Lists({"5s 6s 8s"}));
  EXPECT_EQ(withOneGap("5s 6s 6c 7s"), Lists({"5s 6s", "6c 7s"}));
  EXPECT_EQ(withOneGap("As 3s Qs"), Lists({"As 3s", "Qs As"}));
}

TEST(CardUtils, PicksTheMadeCardsBeforeTheKickers) {
  const std::tuple<const char*, int, const char*> cases[]{
      {"2d 4d 9c Ks Kc", 2, "Ks Kc"}, {"2d 4d 4c 9s Kc", 3, "4d 4c Kc"},
      {"As Qc 9d 4h 2s", 2, "Qc As"}, {"4d 4c 9s", 5, "4d 4c 9s"},
      {"Ks 2c", 3, "Ks 2c"},          {"4d 4c 9s", -1, ""}};
  // Made cards are taken first, then the highest kickers. A count above the size of the list
  // returns the whole list, and a negative one returns nothing.
  for (const auto& [cards, n, picked] : cases) {
    EXPECT_EQ(FindFirstNCardHighest(Ids(cards), n), Ids(picked)) << cards;
  }
}

TEST(CardUtils, RemovesEachListedCardOnce) {
  CardIds shoe = Ids("As 5c As 5d 5h");
  CardIds leaving = Ids("As Kd");
  RemoveCards(shoe, leaving);
  // One As is already gone; now the first two fives, 5c and 5d, go and 5h stays. No nine is there
  // for the next call to remove.
  RemoveCardWithRank(shoe, 5, 2);
  RemoveCardWithRank(shoe, 9, 1);
  EXPECT_EQ(shoe, Ids("As 5h"));
  // The list of cards to remove is emptied, even of Kd, which the shoe did not hold.
  EXPECT_TRUE(leaving.empty());
}

TEST(CardUtils, ListsTheCardsThatWouldBeatAStraight) {
  const CardIds left = Ids("9s 9h Kh 2d");
  const auto flushes = GetListHigherFlush(Ids("2s 3s 4s 7s 2h 3h 4h"), left);
  ASSERT_EQ(flushes.size(), 1u);
  EXPECT_EQ(flushes[0], std::pair(PokerHandType::FlushSpade, Ids("9s")));

  // A single pair yields no result at all, unlike the empty map expected below for a hand without
  // a pair.
  EXPECT_FALSE(GetListHigherFullHouse(Ids("9c 9d 3s"), left));
  EXPECT_EQ(GetListHigherFullHouse(Ids("Ks 9c 9d Kc"), left),
            (ByRank<CardIds>{{13, Ids("Kh")}, {9, Ids("9s 9h")}}));
  // The nines would need two more cards for four of a kind, so only the fourth king is listed.
  EXPECT_EQ(GetListHigherFourOfKind(Ids("9c 9d Ks Kc Kd"), left), Ids("Kh"));

  // Every suit of four or more is a draw, clubs first; a set alone draws to a full house, and a
  // hand without a pair has no rank to draw to but is no single pair either.
  const auto twoFlushes = GetListHigherFlush(Ids("2h 3h 4h 7h 2c 3c 4c 7c"), Ids("9h 5c 9d"));
  ASSERT_EQ(twoFlushes.size(), 2u);
  EXPECT_EQ(twoFlushes[0], std::pair(PokerHandType::FlushClub, Ids("5c")));
  EXPECT_EQ(twoFlushes[1], std::pair(PokerHandType::FlushHeart, Ids("9h")));
  EXPECT_FALSE(CanHaveHigherFlush(Ids("2h 3h 4h")));
  EXPECT_EQ(GetListHigherFullHouse(Ids("2c 2s 2h Ks"), left), (ByRank<CardIds>{{2, Ids("2d")}}));
  EXPECT_EQ(GetListHigherFullHouse(Ids("9c 2d 4h Ks"), left), ByRank<CardIds>{});
}

TEST(CardUtils, DrawsAHandOfTheWantedTypeOutOfTheDeck) {
  using enum PokerHandType;
  Random::Seed(1);
  const auto draw = [](PokerHandType type, PokerHandType minRank) {
    CardIds deck = GenerateRandomDeck(1);
    const CardIds hand = GetRandomHand(deck, type, 7, 1, minRank);
    // Seven of the 52 cards must have left the deck, and the next check makes sure that none of
    // them is still among the rest.
    EXPECT_EQ(deck.size(), 45u);
    EXPECT_EQ(GetListCardNotInListHighest(hand, deck), deck);
    return CardHandRanker::FindHandTypeFromHand(
        CardHandRanker::CalculateHandRankFromListCardID(hand));
  };
  for (const auto type : {RoyalFlush, StraightFlush, FourOfKind, FullHouse, Flush, Straight,
                          ThreeOfKind, TwoPair, OnePair, Highcard}) {
    EXPECT_EQ(draw(type, None), type);
    // The result must be strictly below OnePair in the enum's order, so a pair is not enough even
    // when OnePair or Highcard was asked for.
    EXPECT_LT(draw(type, OnePair), OnePair);
  }
}

}  // namespace
}  // namespace quenby
