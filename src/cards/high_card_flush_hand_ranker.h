// The flush games rank a hand by its longest flush, and equal lengths by their high cards.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"

namespace quenby {

// Any number of cards and, once ranked, the highest flush among them.
class HighCardFlushCardHand : public CardHand {
 public:
  using CardHand::CardHand;

  const std::vector<Card>& HighestFlush() const { return _highestFlush; }
  void SetHighestFlush(std::vector<Card> cards) { _highestFlush = std::move(cards); }

 private:
  std::vector<Card> _highestFlush;
};

enum class FlushColor { Any, Red, Black };

namespace HighCardFlushHandRanker {

// The hand with its highest flush of that colour, which may be empty. Of equal flushes the first in
// the order clubs, diamonds, hearts, spades is taken.
[[nodiscard]] HighCardFlushCardHand CalculateHandRank(HighCardFlushCardHand originHand,
                                                      FlushColor color = FlushColor::Any);

CardHandCompareResult CompareHand(const HighCardFlushCardHand& hand0,
                                  const HighCardFlushCardHand& hand1);
CardHandCompareResult CompareHand(const CardIds& hand0, const CardIds& hand1);

// Whether the highest flush holds a nine or better.
bool IsNineHigh(const HighCardFlushCardHand& hand);

CardIds GetListOfSameSuit(CardSuit suit, const CardIds& cards);
std::vector<Card> GetListOfSameSuit(CardSuit suit, std::vector<Card> cards);
// Clubs, diamonds, hearts, spades.
std::array<CardIds, 4> FindListFlush(const CardIds& cards);

// The longest run of two or more ranks among three or more ids, from its top down; an ace-low run
// wins a tie with an ace-high one. With `isMultiDeck` a repeated rank does not end a run.
CardIds FindHighestStraight(const CardIds& listOriginCard, bool isMultiDeck);

// The longest such run in one suit, looking at spades, hearts, diamonds and clubs in that order.
CardIds CalculateStraightFlushHand(const CardIds& originHand);
// The run in one suit that CardUtils::FindListHighestStraight finds, from its bottom up.
CardIds CalculateStraightFlushHand(const HighCardFlushCardHand& originHand);

// `rank` is a rank index, 0 for the ace.
bool HasCardRank(const std::vector<Card>& cards, int rank);
bool HasCardRank(const CardIds& cards, int rank);

}  // namespace HighCardFlushHandRanker
}  // namespace quenby
