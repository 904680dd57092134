/*
 * Ranks four cards on one of two scales and picks the best four out of five. Each hand is reduced
 * to a CardTally, which Value turns into a category base in hundreds plus a deciding rank. Values
 * compare only within one scale: the 300s are straights on one and three of a kind on the other.
 */
#include "cards/crazy_four_poker_hand_ranker.h"

#include <algorithm>

#include "cards/card_hand_comparer.h"
#include "cards/card_sort.h"
#include "cards/card_tally.h"

namespace quenby::CrazyFourPokerHandRanker {
namespace {

using namespace CrazyFourPokerHandRank;

constexpr int FOUR = 4;

struct Scale {
  int straight;
  int threeOfKind;
};
constexpr Scale CRAZY_FOUR{STRAIGHT_RANK, THREE_OF_KIND_RANK};
constexpr Scale PINEAPPLE{NoFlopPineappleHandRank::STRAIGHT_RANK,
                          NoFlopPineappleHandRank::THREE_OF_KIND_RANK};

int Value(CardTally tally, Scale scale) {
  const bool isFlush = tally.IsFlush(FOUR);
  if (tally.IsStraight(FOUR)) {
    // Four consecutive ranks leave no room for a pair, so only the flush still matters. Ace to
    // four has 4 as its top, which gives 304 on the crazy four scale.
    return (isFlush ? STRAIGHT_FLUSH_RANK : scale.straight) + tally.StraightTop(FOUR);
  }
  // Categories can overlap, so the largest value wins, not the first match. Kings and fives of
  // mixed suits start at 13 and rise to 213.
  int value = (isFlush ? FLUSH_RANK : HIGH_CARD_RANK) + CardTally::Highest(tally.All());
  const auto consider = [&](CardTally::Ranks ranks, int base) {
    if (ranks) value = std::max(value, base + CardTally::Highest(ranks));
  };
  consider(tally.FoursOrFives(), FOUR_OF_KIND);
  consider(tally.Threes(), scale.threeOfKind);
  consider(tally.Pairs(), CardTally::HasSeveral(tally.Pairs()) ? TWO_PAIR_RANK : ONE_PAIR_RANK);
  return value;
}

CardHand Ranked(CardHand hand, Scale scale) {
  hand.SetHandRank(Value(CardTally::Of<Card>(hand.ListCard(), FOUR), scale));
  return hand;
}

CardHand BestFour(const CardIds& ids, Scale scale) {
  // The rows leave out positions 4, 0, 3, 2 and 1 in turn. Their order matters, as the earliest of
  // equal fours is kept.
  static constexpr int SUBSETS[][FOUR]{
      {0, 1, 2, 3}, {1, 2, 3, 4}, {0, 1, 2, 4}, {0, 1, 3, 4}, {0, 3, 2, 4}};
  if (ids.size() <= FOUR) return Ranked(CardHand(ids), scale);
  CardHand best;
  for (const auto& [a, b, c, d] : SUBSETS) {
    const CardIds four{ids[a], ids[b], ids[c], ids[d]};
    CardHandComparer::KeepBetter(best, Ranked(CardHand(four), scale));
  }
  return best;
}

}  // namespace

CardHand CalculateHandRank4Card(CardHand originHand) {
  return Ranked(std::move(originHand), CRAZY_FOUR);
}

CardHand CalculateHandRank4CardNoFlopPineApple(CardHand originHand) {
  return Ranked(std::move(originHand), PINEAPPLE);
}

CardHand CalculateHand5Card(const CardIds& listCardID) {
  return BestFour(listCardID, CRAZY_FOUR);
}

CardHand CalculateHand5CardNoFlopPineApple(const CardIds& listCardID) {
  return BestFour(listCardID, PINEAPPLE);
}

CardHand GetHigherHandFromListHand(const std::vector<CardHand>& cardHands) {
  CardHand best = cardHands.empty() ? CardHand() : cardHands.front();
  for (const CardHand& hand : cardHands) CardHandComparer::KeepBetter(best, hand);
  return best;
}

void SortHandRank(CardHand& hand) {
  CardHandRanker::SortHandRank(hand, false);
}

bool CheckIsStraight(const CardHand& hand) {
  return CardTally::Of<Card>(hand.ListCard(), FOUR).IsStraight(FOUR);
}

}  // namespace quenby::CrazyFourPokerHandRanker
