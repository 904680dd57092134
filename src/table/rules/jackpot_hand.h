// A hand that may win from the progressive jackpot, at a poker or at a blackjack table.
#pragma once

#include <variant>

#include "services/jackpot/jackpot_types.h"

namespace quenby {

using JackpotHand = std::variant<PokerJackpotType, BlackjackJackPot>;

}  // namespace quenby
