// The two four-card scales. They differ only in where a straight and three of a kind stand.
#pragma once

#include <vector>

#include "cards/card_hand.h"

namespace quenby {

namespace CrazyFourPokerHandRank {
inline constexpr int HIGH_CARD_RANK = 0;
inline constexpr int ONE_PAIR_RANK = 100;
inline constexpr int TWO_PAIR_RANK = 200;
inline constexpr int STRAIGHT_RANK = 300;
inline constexpr int FLUSH_RANK = 400;
inline constexpr int THREE_OF_KIND_RANK = 500;
inline constexpr int STRAIGHT_FLUSH_RANK = 600;
inline constexpr int FOUR_OF_KIND = 700;
}  // namespace CrazyFourPokerHandRank

namespace NoFlopPineappleHandRank {
using CrazyFourPokerHandRank::FLUSH_RANK, CrazyFourPokerHandRank::FOUR_OF_KIND,
    CrazyFourPokerHandRank::HIGH_CARD_RANK, CrazyFourPokerHandRank::ONE_PAIR_RANK,
    CrazyFourPokerHandRank::STRAIGHT_FLUSH_RANK, CrazyFourPokerHandRank::TWO_PAIR_RANK;
inline constexpr int THREE_OF_KIND_RANK = 300;
inline constexpr int STRAIGHT_RANK = 500;
}  // namespace NoFlopPineappleHandRank

namespace CrazyFourPokerHandRanker {

// The hand, its cards in the same order, with the value of the first four.
[[nodiscard]] CardHand CalculateHandRank4Card(CardHand originHand);
[[nodiscard]] CardHand CalculateHandRank4CardNoFlopPineApple(CardHand originHand);

// The best four of the first five ids. Fewer are ranked as they are.
CardHand CalculateHand5Card(const CardIds& listCardID);
CardHand CalculateHand5CardNoFlopPineApple(const CardIds& listCardID);

// The best of ranked hands, the earliest among equals; an empty hand for an empty list.
CardHand GetHigherHandFromListHand(const std::vector<CardHand>& cardHands);

// Ascending with the ace low, in place.
void SortHandRank(CardHand& hand);
bool CheckIsStraight(const CardHand& hand);

}  // namespace CrazyFourPokerHandRanker
}  // namespace quenby
