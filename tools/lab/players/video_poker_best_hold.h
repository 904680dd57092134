// The hold that returns the most for a Video Poker deal, over every card that could come for
// each of the 32 holds.
#pragma once

#include <vector>

#include "cards/card.h"

namespace quenby::lab {

struct BestHold {
  std::vector<int> positions;  // Of the dealt five, rising.
  double credits;              // Returned for each credit staked, on average.
};

// Rates every five-card hand once, on first use.
BestHold FindBestHold(const CardIds& dealt, int creditsPerHand);
// The same by drawing out every fill of every hold, which is slow.
double BestHoldByDrawing(const CardIds& dealt, int creditsPerHand);
// What the best holds return for each credit, over every deal.
double BestHoldReturn(int creditsPerHand);

}  // namespace quenby::lab
