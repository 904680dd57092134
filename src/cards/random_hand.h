// Hands made to order, for the developer test mode of a table.
#pragma once

#include "cards/card.h"
#include "cards/poker_hand_type.h"

namespace quenby::CardUtils {

// Takes `cardCount` ids out of the deck whose best five are of `handType`; when `minRank` is not
// None, of a random type stronger than that. If twenty tries fail, the last one is what is taken.
CardIds GetRandomHand(CardIds& deck, PokerHandType handType, int cardCount, int deckCount,
                      PokerHandType minRank);

}  // namespace quenby::CardUtils
