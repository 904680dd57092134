// The three-card scale, where a straight beats a flush and three of a kind beats both.
#pragma once

#include <vector>

#include "cards/card_hand.h"

namespace quenby {

namespace ThreeCardHandRank {
inline constexpr int HIGH_CARD_RANK = 0;
inline constexpr int ONE_PAIR_RANK = 100;
inline constexpr int FLUSH_RANK = 400;
inline constexpr int STRAIGHT_RANK = 500;
inline constexpr int THREE_OF_KIND_RANK = 700;
inline constexpr int STRAIGHT_FLUSH_RANK = 800;
inline constexpr int ROYAL_FLUSH_RANK = 900;  // Suited A-K-Q, the mini royal, has the value 914.
}  // namespace ThreeCardHandRank

namespace ThreeCardPokerHandRanker {

// The hand, its cards in the same order, with the value of the first three. A-2-3 is the lowest
// straight; A-K-Q is the highest, or no straight at all when the ace is always low.
[[nodiscard]] CardHand CalculateHandRank(CardHand originHand, bool isAceAlwaysLow = false);

// The best three of up to five ids. More come back whole, with the value 0.
CardHand CalculateHandRankFromListCardID(const CardIds& listCardID);

CardHand FindHighestHandRankInListHandRank(const std::vector<CardHand>& listHandRank);

// Those of the hand's cards that make it, without kickers.
std::vector<Card> GetHighestCards(const std::vector<Card>& handCards, const CardHand& rank);

}  // namespace ThreeCardPokerHandRanker
}  // namespace quenby
