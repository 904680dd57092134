// The one sort of the card model. It is an exchange sort, which is not stable; which of two cards
// of equal rank comes first decides what the pickers take, so std::sort cannot stand in for it.
#pragma once

#include <vector>

#include "cards/card.h"
#include "cards/card_hand.h"

namespace quenby::CardHandRanker {

// Ascending, in place. With the ace low the joker follows the kings; with it high it comes first.
void SortHandRank(CardHand& hand, bool aceHigh);
// Ascending, in place. The joker always comes first.
void SortHandRank(CardIds& listCard, bool aceHigh);
void SortHandRankBackward(CardIds& listCard, bool isAceHigh);

// A copy in the order of SortHandRank.
CardIds Sorted(CardIds listCard, bool aceHigh = true);

}  // namespace quenby::CardHandRanker
