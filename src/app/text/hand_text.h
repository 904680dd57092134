// The names of poker hands as the player reads them.
#pragma once

#include <string>

#include "app/catalogue/game_type.h"
#include "cards/poker_hand_type.h"

namespace quenby::Utility {

// A hand value of the five-card scale or the three-card scale, such as "Pair of King".
std::string GetRankStringFromInt(int rank, bool is5Card = true);
std::string GetHandTypeString(PokerHandType handType, GameType gameType);

}  // namespace quenby::Utility
