// Three cards counted by their deadwood: the points of the cards outside a meld. Three of a kind
// and a straight flush are melds of three; a pair, or two cards of one suit in sequence, a meld of
// two. Aces count 1, picture cards 10; 0 is the best hand and 30 the worst.
#pragma once

#include "cards/card.h"

namespace quenby::ThreeCardRummyHandRanker {

inline constexpr int BEST_POINTS = 0;
inline constexpr int WORST_POINTS = 30;

// The points of one card alone.
int GetPointOfCard(int cardID);

// The hand's deadwood. A pair counts before a run, even where the run would leave fewer points.
// Of two runs, the one with the ace low counts first, and king-ace is a run.
int CalculateHandRank(const CardIds& hand);

}  // namespace quenby::ThreeCardRummyHandRanker
