// Decides between two ranked hands of one scale: by value, and between equal values by their cards.
// Suits never break a tie, and comparing changes neither hand.
#pragma once

#include "cards/card_hand.h"

namespace quenby {

// Seen from the first hand.
enum class CardHandCompareResult { Win, Lose, Draw };

// Where A-2-3-4-5 stands among the straights.
enum class WheelOrder { Lowest, SecondHighest };

namespace CardHandComparer {

// For the five-card and the three-card scale. The hands may differ in length.
CardHandCompareResult ComparePokerRank(const CardHand& rank0, const CardHand& rank1,
                                       WheelOrder wheel = WheelOrder::Lowest);
// For the four-card scales.
CardHandCompareResult CompareCrazyFourPokerRank(const CardHand& rank0, const CardHand& rank1);

// True for the five-high straight.
bool Is1234SecondHighestStraight(const CardHand& hand);

// Win when the first is the greater.
template <class T>
constexpr CardHandCompareResult CompareValues(const T& first, const T& second) {
  if (first == second) return CardHandCompareResult::Draw;
  return first > second ? CardHandCompareResult::Win : CardHandCompareResult::Lose;
}

// One step of a search for the best hand: `candidate` replaces `best` only when it wins.
void KeepBetter(CardHand& best, const CardHand& candidate);
// A best hand that met its own value in the search, in a category decided card by card, is
// handed out ascending; any other keeps the order in which it was dealt.
void ArrangeAfterTie(CardHand& best);

}  // namespace CardHandComparer
}  // namespace quenby
