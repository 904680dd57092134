// Which of the cards left in the deck would lift a player's cards above a straight.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "cards/card_lists.h"
#include "cards/poker_hand_type.h"

namespace quenby::CardUtils {

// Whether four or more of the ids share a suit.
bool CanHaveHigherFlush(const CardIds& ids);

// For each such suit (FlushClub, FlushDiamond, FlushHeart, FlushSpade, in that order), the cards
// left of it. Empty when there is none.
std::vector<std::pair<PokerHandType, CardIds>> GetListHigherFlush(const CardIds& ids,
                                                                  const CardIds& listCardLeft);

// For each rank held twice or more, the cards left of it. Nothing when that is just one pair.
std::optional<ByRank<CardIds>> GetListHigherFullHouse(const CardIds& ids,
                                                      const CardIds& listCardLeft);

// The cards left of the first rank held exactly three times.
CardIds GetListHigherFourOfKind(const CardIds& ids, const CardIds& listCardLeft);

}  // namespace quenby::CardUtils
