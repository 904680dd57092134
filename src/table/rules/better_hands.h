// The search behind the offer of one more card.
#pragma once

#include <utility>
#include <vector>

#include "cards/card.h"
#include "cards/poker_hand_type.h"

namespace quenby {

// Each hand above a straight, with those of the unseen cards that would make it.
std::vector<std::pair<PokerHandType, CardIds>> GetHaveHigherRankThanStraight(
    const CardIds& listCardID, const CardIds& listCardLeft);

}  // namespace quenby
