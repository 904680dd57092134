/*
 * Checks hand values, the choice of the best five cards and the comparing of ranked hands, partly
 * on fixed examples and partly by setting different ways to the same answer against each other.
 * Ranked takes card text to a ranked hand, CountCategories tallies values over a whole deck, and
 * BestByComparing rebuilds the best five from the possible combinations. An ordinary value is a
 * category times 100 plus a rank, as in 614 for a full house of aces, and the tallies rely on that
 * split.
 */
#include "cards/card_hand_ranker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>

#include "cards/card_hand_comparer.h"
#include "cards/card_text.h"
#include "cards/card_utils.h"
#include "cards/poker_hand_counts.h"

namespace quenby {
namespace {

using namespace CardHandRanker;
using CardHandComparer::ComparePokerRank;
using enum CardHandCompareResult;

CardHand Ranked(const std::string& cards) {
  return CalculateHandRankFromListCardID(Ids(cards));
}

template <class Value>
std::map<int, int> CountCategories(size_t size, Value value) {
  // Values must lie from 0 to 999 here, since value / 100 is the index: 614 adds to counts[6]. An
  // array keeps this step cheap for the 133,784,560 seven-card hands.
  std::array<int, 10> counts{};
  ForEachHand(size, [&](const CardIds& ids) { ++counts[value(ids) / 100]; });
  std::map<int, int> byCategory;
  // All ten keys are written, even with a count of 0, because map equality compares keys as well
  // as counts.
  for (int category = 0; category < 10; ++category) byCategory[category] = counts[category];
  return byCategory;
}

TEST(CardHandRanker, FiveCardFrequenciesAreThePublishedOnes) {
  EXPECT_EQ(
      CountCategories(
          5, [](const CardIds& ids) { return CalculateHandRankFromListCardID(ids).HandRank(); }),
      FIVE_CARD_COUNTS.byCategory);
}

TEST(CardHandRanker, SixAndSevenCardFrequenciesAreThePublishedOnes) {
  const auto bestValue = [](const CardIds& ids) { return CalculateBestValue(ids); };
  EXPECT_EQ(CountCategories(6, bestValue), SIX_CARD_COUNTS.byCategory);
  EXPECT_EQ(CountCategories(7, bestValue), SEVEN_CARD_COUNTS.byCategory);
}

// The tables against the ranker that works the value out: every five of a deck, and random hands
// of up to seven from small parts of a deck or of a shoe, so that every category comes up.
TEST(CardHandRanker, ValuesFromTheTablesAreTheRankersOwn) {
  // ASSERT_EQ leaves only the lambda, so after a mismatch the walk still goes on to the next hand.
  ForEachHand(5, [](const CardIds& ids) {
    ASSERT_EQ(CalculateValue(ids), CalculateHandRank(CardHand(ids)).HandRank())
        << testing::PrintToString(ids);
  });

  std::mt19937 random(7);
  std::map<size_t, std::set<int>> categories;
  // Two pairs of routines must agree: CalculateBestValue with the full ranking of the hand, and
  // CalculateValue with CalculateValueOfAnyCards.
  const auto check = [&](const CardIds& ids) {
    const int exact = CalculateHandRankFromListCardID(ids).HandRank();
    ASSERT_EQ(CalculateBestValue(ids), exact) << testing::PrintToString(ids);
    ASSERT_EQ(CalculateValue(ids), CalculateValueOfAnyCards(ids)) << testing::PrintToString(ids);
    // The check after the loop expects exactly ten categories, 0 to 9, for a hand size, so special
    // values above them must stay out of the set.
    if (exact < CardHandRank::SUPER_ROYAL_FLUSH_RANK) categories[ids.size()].insert(exact / 100);
  };
  CardIds deck = CardUtils::GenerateRandomDeck(1);
  for (int round = 0; round < 300000; ++round) {
    // A few ranks or a few suits make the rare hands common.
    const size_t size = 1 + round % 7;
    const int ranks = 5 + static_cast<int>(random() % 9);
    const int suits = 1 + static_cast<int>(random() % 4);
    CardIds part;
    for (const int id : deck) {
      if (id / 4 < ranks && id % 4 < suits) part.push_back(id);
    }
    std::ranges::shuffle(part, random);
    // Five ranks of one suit give only 5 cards, too few for a hand of 6 or 7, so such a round is
    // dropped.
    if (part.size() < size) continue;
    check(CardIds(part.begin(), part.begin() + static_cast<std::ptrdiff_t>(size)));
    // A shoe repeats cards; the joker and ids that are no cards go to the ranker itself.
    CardIds shoe(size);
    // At most six different ids are drawn from, so a hand of seven must repeat at least one.
    for (int& id : shoe) id = part[random() % std::min<size_t>(part.size(), 6)];
    if (round % 50 == 0) shoe[random() % size] = random() % 2 ? Card::JOKER_CARD_ID : 60;
    check(shoe);
  }
  for (const size_t size : {5, 6, 7}) EXPECT_EQ(categories[size].size(), 10u) << size;
}

// Ks Kc 2d 2h As is 213: category 2 and the king of the higher pair, while the ace kicker does not
// show. The joker does not fill a straight, so Jo 2c 3d 4h 5s is worth 5, but it counts as a spade
// in the flush Jo 2s 4s 6s 9s, and two jokers pair with each other. Eight cards give 0.
TEST(CardHandRanker, ValuesIncludeShortHandsShoesAndTheJoker) {
  const std::pair<const char*, int> cases[]{{"As 2c 3d 4h 5s", 405},
                                            {"Ts Jc Qd Kh As", 414},
                                            {"Qs Kc Ad 2h 3s", 14},
                                            {"Ah 2h 3h 4h 5h", 805},
                                            {"9h Th Jh Qh Kh", 813},
                                            {"Th Jh Qh Kh Ah", 900},
                                            {"Ks Kc 2d 2h As", 213},
                                            {"As Ac 2d 2h Ks", 214},
                                            {"7d 5d 4d 3d 2d", 507},
                                            {"3s 3c 3d Ah As", 603},
                                            {"As Ac", 114},
                                            {"5s", 5},
                                            {"", 0},
                                            {"2s 3s 4s 5s", 5},
                                            {"As As Ac Ad Ah", 10000},
                                            {"Ks Ks Kc Kd Kh", 713},
                                            {"9s 9s 9s 4s 2s", 509},
                                            {"9s 9s 9s 4s 4s", 609},
                                            {"As Ac Ad Ah Jo", 714},
                                            {"Jo 2c 3d 4h 5s", 5},
                                            {"Jo 2s 4s 6s 9s", 509},
                                            {"Jo Jo 3d 3h 9s", 203},
                                            {"As Ks Qs Js Ts 2c 3c 4c", 0}};
  for (const auto& [cards, value] : cases) EXPECT_EQ(Ranked(cards).HandRank(), value) << cards;
}

TEST(CardHandRanker, IdsThatAreNoCardsAreWorthNothing) {
  EXPECT_EQ(CalculateValue(CardIds{999, 999, 999, 999, 999}), 0);
  // Two equal ids that are no cards make no pair; the 102 comes from 4 and 5, both twos.
  EXPECT_EQ(CalculateValue(CardIds{999, 999, 4, 5, 12}), 102);
  // Only 21, the six of clubs, is a card here, hence the value 6.
  EXPECT_EQ(CalculateHandRankFromListCardID({-400, 61, 2000000000, 70, 77, -9, 21}).HandRank(), 6);
}

// The best five found the long way: every five in turn, through the comparer.
CardHand BestByComparing(const CardIds& ids, int keptCount) {
  std::vector<CardHand> candidates;
  const auto add = [&](const CardIds& positions) {
    // Positions ascend, so finding keptCount - 1 at that very index means the first keptCount
    // cards are all included. For keptCount 2, positions[1] == 1 forces positions[0] == 0.
    if (keptCount > 0 && positions[keptCount - 1] != keptCount - 1) return;
    CardIds five;
    for (const int position : positions) five.push_back(ids[position]);
    candidates.push_back(CalculateHandRank(CardHand(five)));
  };
  // What is handed out here are positions in ids, not cards, so the limit is ids.size(). They come
  // in lexicographic order, which puts candidates with earlier cards first, and that order settles
  // ties.
  ForEachHand(5, add, ids.size());
  return FindHighestHandRankInListHandRank(candidates);
}

TEST(CardHandRanker, BestFiveHasTheCardsAndOrderThatComparingEveryFiveGives) {
  std::mt19937 random(1);
  // Drawing with replacement from a narrow range gives ties, repeated ids and rare hands.
  for (const auto& [firstId, idCount] : {std::pair(0, 53), {0, 24}, {32, 21}, {0, 7}}) {
    for (int round = 0; round < 10000; ++round) {
      CardIds ids(6 + round % 2);
      // {32, 21} gives ids 32 to 52, the nines to kings and the joker; {0, 7} leaves just the four
      // aces and three twos.
      for (int& id : ids) id = firstId + random() % idCount;
      ASSERT_EQ(CalculateHandRankFromListCardID(ids), BestByComparing(ids, 0))
          << testing::PrintToString(ids);
      ASSERT_EQ(CalculateHandRankAucklandVariant(ids), BestByComparing(ids, 2))
          << testing::PrintToString(ids);
    }
  }
}

TEST(CardHandRanker, BestFivePrefersHoleCardsAmongEquals) {
  EXPECT_EQ(Ranked("9h 2c Ks Kd 9s Ah Ac").GetListCardID(), Ids("9h Ks Kd Ah Ac"));
  EXPECT_EQ(Ranked("9h 2c 9s 8d 7s 6h 5c").GetListCardID(), Ids("5c 6h 7s 8d 9h"));
  // The royal flush lies in the last five cards, but 2c and 7d have to be played, which leaves ace
  // high.
  EXPECT_EQ(CalculateHandRankAucklandVariant(Ids("2c 7d As Ks Qs Js Ts")).HandRank(), 14);
}

TEST(CardHandRanker, HighestCardsLeaveOutTheKickers) {
  const std::pair<const char*, const char*> cases[]{{"9s Ac 4d 2h Js", "Ac"},
                                                    {"9s Ac 4d 2h 9h Js Qd", "9s 9h"},
                                                    {"Ks Kc 4d 4h 9s", "4d 4h Kc Ks"},
                                                    {"As 7c 7d 7h 2s", "7d 7h 7c"},
                                                    {"2s 7c 7d 7h 7s", "7c 7d 7h 7s"},
                                                    {"As 5c 4d 3h 2s", "2s 3h 4d 5c As"},
                                                    {"", ""}};
  for (const auto& [cards, made] : cases) {
    EXPECT_EQ(GetHighestCards(Ids(cards), Ranked(cards)), Ids(made)) << cards;
  }
  const CardHand acesUp = Ranked("4d As 9s 4h Ac");
  EXPECT_EQ(CardHand(GetHighestCards(acesUp.ListCard(), acesUp)).GetListCardID(),
            Ids("As Ac 4h 4d"));
}

TEST(CardHandRanker, TypesAndSimplifiedRanksCoverTheSpecialValues) {
  const std::tuple<int, PokerHandType, int> cases[]{
      {14, PokerHandType::Highcard, 0},        {102, PokerHandType::OnePair, 100},
      {614, PokerHandType::FullHouse, 600},    {900, PokerHandType::RoyalFlush, 900},
      {1900, PokerHandType::SuperRoyal, 1900}, {10000, PokerHandType::FiveAce, 0}};
  for (const auto& [value, type, simplified] : cases) {
    CardHand hand;
    // The value is set without giving the hand any cards, so the type and the simplified rank must
    // follow from the value alone.
    hand.SetHandRank(value);
    EXPECT_EQ(FindHandTypeFromHand(hand), type) << value;
    EXPECT_EQ(CardHandRank::SimplifiedHandRank(hand), simplified) << value;
  }
}

TEST(CardHand, SlicesKeepTheValueAndRepeatedIdsNeedTheirOwnCards) {
  const CardHand hand = Ranked("As Ac 3d 4h 9s");
  // The end comes before the start: 4 and 1 take positions 1 to 3. The slice keeps the value 114
  // although it holds a single ace.
  const CardHand slice(hand, 4, 1);
  EXPECT_EQ(slice.GetListCardID(), Ids("Ac 3d 4h"));
  EXPECT_EQ(slice.HandRank(), 114);
  // Order does not matter and part of the hand is enough, but the one As cannot stand for two.
  EXPECT_TRUE(hand.IsSameHand(Ids("9s As")));
  EXPECT_FALSE(hand.IsSameHand(Ids("As As")));
}

TEST(CardHandComparer, TellsExactly7462ClassesOfHandApart) {
  // std::set treats two hands as the same when neither loses to the other, so draws collapse into
  // one entry and the size counts the classes. This needs Lose to behave as a strict ordering.
  const auto loses = [](const CardHand& a, const CardHand& b) {
    return ComparePokerRank(a, b) == Lose;
  };
  std::set<CardHand, decltype(loses)> classes;
  ForEachHand(5, [&](const CardIds& ids) { classes.insert(CalculateHandRankFromListCardID(ids)); });
  EXPECT_EQ(classes.size(), 7462u);
}

TEST(CardHandComparer, BreaksTiesByTheRightCards) {
  const std::pair<const char*, const char*> firstWins[]{
      {"As Ac Kd 7h 3s", "Ad Ah Kc 7s 2s"}, {"As Ac Kd", "Ad Ah"},
      {"9s 9c 9d Ah Ks", "9s 9c 9d Ah Qs"}, {"Ks Kc Qd Qh 3s", "Kd Kh Qs Qc 2s"},
      {"Ks Kc Qd Qh 2s", "Kd Kh Js Jc As"}, {"As Js 9s 4s 3s", "Ah Jh 9h 4h 2h"},
      {"3s 3c 3d Kh Ks", "3s 3c 3d Qh Qs"}, {"7s 7c 7d 7h 3s", "7s 7c 7d 7h 2s"},
      {"2s 3c 4d 5h 6s", "As 2c 3d 4h 5s"}};
  for (const auto& [better, worse] : firstWins) {
    EXPECT_EQ(ComparePokerRank(Ranked(better), Ranked(worse)), Win) << better;
    EXPECT_EQ(ComparePokerRank(Ranked(worse), Ranked(better)), Lose) << better;
  }
  // The extra 9, 4 and 2 do not break this tie, whereas in the table above a king is enough to
  // lift As Ac Kd over a bare pair of aces.
  EXPECT_EQ(ComparePokerRank(Ranked("As Kc"), Ranked("Ad Kh 9s 4c 2d")), Draw);
  EXPECT_EQ(ComparePokerRank(CardHand(), CardHand()), Draw);
}

TEST(CardHandComparer, RoyalsTieUnseenExceptOnTheFourCardScales) {
  const CardHand royal = Ranked("Ts Js Qs Ks As");
  CardHand unseen(Ids("2c 3c 4c 5c 7c"));
  // The value now says royal while the cards stay low clubs, so a Draw shows that the cards did
  // not count. CompareCrazyFourPokerRank does let them count, and the ace-high hand wins.
  unseen.SetHandRank(royal.HandRank());
  CardHand miniRoyal(Ids("Ah Kh Qh"));
  miniRoyal.SetHandRank(914);
  EXPECT_EQ(ComparePokerRank(royal, unseen), Draw);
  EXPECT_EQ(ComparePokerRank(unseen, royal), Draw);
  EXPECT_EQ(ComparePokerRank(miniRoyal, royal), Draw);
  EXPECT_EQ(CardHandComparer::CompareCrazyFourPokerRank(royal, unseen), Win);
  EXPECT_EQ(CardHandComparer::CompareCrazyFourPokerRank(unseen, royal), Lose);
}

// Of equal values the first stays unless the cards beat it; a hand compared card by card comes back
// in ascending order, a royal and a pair as they were dealt.
TEST(CardHandRanker, TheBestOfEqualHandsIsTheFirst) {
  const auto best = [](const char* first, const char* second) {
    return FindHighestHandRankInListHandRank(
               {CalculateHandRank(CardHand(Ids(first))), CalculateHandRank(CardHand(Ids(second)))})
        .GetListCardID();
  };
  EXPECT_EQ(best("As Ks Qs Js Ts", "Th Jh Qh Kh Ah"), Ids("As Ks Qs Js Ts"));
  EXPECT_EQ(best("Ks Qs Js Ts 9s", "9h Th Jh Qh Kh"), Ids("9s Ts Js Qs Ks"));
  EXPECT_EQ(best("Ks Kc 9s 4d 2h", "Kd Kh 9c 4h 2s"), Ids("Ks Kc 9s 4d 2h"));
  // Both hands are king high with value 13; the queen beats the nine, so the second one is
  // returned.
  EXPECT_EQ(best("9s 2c 4d 7h Ks", "Kc Qd 2s 3h 4c"), Ids("2s 3h 4c Qd Kc"));
}

// By value the wheel, 405, is the lowest straight. With WheelOrder::SecondHighest it beats the
// king-high one at 413 and still loses to the ace-high one at 414.
TEST(CardHandComparer, TheWheelCanBeTheSecondHighestStraight) {
  const CardHand wheel = Ranked("As 2c 3d 4h 5s");
  const auto against = [&](const char* cards) {
    return ComparePokerRank(wheel, Ranked(cards), WheelOrder::SecondHighest);
  };
  EXPECT_EQ(against("9s Tc Jd Qh Ks"), Win);
  EXPECT_EQ(against("Ts Jc Qd Kh As"), Lose);
  EXPECT_EQ(against("Ah 2h 3s 4s 5d"), Draw);
  EXPECT_EQ(ComparePokerRank(Ranked("9s Tc Jd Qh Ks"), wheel, WheelOrder::SecondHighest), Lose);
}

}  // namespace
}  // namespace quenby
