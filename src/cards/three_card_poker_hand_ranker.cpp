/*
 * Scores a hand as one number, a base for its kind plus a card rank, so that a higher kind
 * outweighs any card. Value works the number out from a tally of the first three cards, and
 * CalculateHandRank stores it in its own copy of the hand. Given four or five ids, the id version
 * scores each choice of three and keeps the better hand as it goes.
 */
#include "cards/three_card_poker_hand_ranker.h"

#include "cards/card_hand_comparer.h"
#include "cards/card_hand_ranker.h"
#include "cards/card_tally.h"

namespace quenby::ThreeCardPokerHandRanker {
namespace {

using namespace ThreeCardHandRank;

constexpr int THREE = CardHand::THREE_CARD_HAND_LIMIT;

int Value(CardTally tally, bool isAceAlwaysLow) {
  const bool isFlush = tally.IsFlush(THREE);
  const int top = tally.StraightTop(THREE);
  const bool isAceHigh = top == CardRankNumber::Ace;
  // With the ace always low, A-K-Q falls through to the tests below, where it counts as a flush or
  // a high card.
  if (tally.IsStraight(THREE) && !(isAceHigh && isAceAlwaysLow)) {
    if (!isFlush) return STRAIGHT_RANK + top;
    return (isAceHigh ? ROYAL_FLUSH_RANK : STRAIGHT_FLUSH_RANK) + top;
  }
  const int highest = CardTally::Highest(tally.All());
  // Comes before the flush, as three copies of one card from several decks are both.
  if (tally.Threes()) return THREE_OF_KIND_RANK + highest;
  if (isFlush) return FLUSH_RANK + highest;
  // The kicker is not in the number, so hands with the same pair tie here.
  return tally.Pairs() ? ONE_PAIR_RANK + CardTally::Highest(tally.Pairs()) : highest;
}

}  // namespace

CardHand CalculateHandRank(CardHand originHand, bool isAceAlwaysLow) {
  originHand.SetHandRank(Value(CardTally::Of<Card>(originHand.ListCard(), THREE), isAceAlwaysLow));
  return originHand;
}

CardHand CalculateHandRankFromListCardID(const CardIds& listCardID) {
  const size_t size = listCardID.size();
  if (size <= THREE) return CalculateHandRank(CardHand(listCardID));
  if (size > CardHand::HAND_LIMIT) return CardHand(listCardID);
  CardHand best;
  for (size_t a = 0; a < size; ++a) {
    for (size_t b = a + 1; b < size; ++b) {
      for (size_t c = b + 1; c < size; ++c) {
        const CardIds three{listCardID[a], listCardID[b], listCardID[c]};
        CardHandComparer::KeepBetter(best, CalculateHandRank(CardHand(three)));
      }
    }
  }
  return best;
}

CardHand FindHighestHandRankInListHandRank(const std::vector<CardHand>& listHandRank) {
  return CardHandRanker::FindHighestHandRankInListHandRank(listHandRank);
}

// Only a high card and a pair leave cards out, and the five-card scale numbers those alike.
std::vector<Card> GetHighestCards(const std::vector<Card>& handCards, const CardHand& rank) {
  if (rank.HandRank() >= FLUSH_RANK) return handCards;
  return CardHandRanker::GetHighestCards(handCards, rank);
}

}  // namespace quenby::ThreeCardPokerHandRanker
