// Which prize of the aces jackpot a hand holds.
#pragma once

#include "cards/card.h"
#include "services/jackpot/jackpot_types.h"

namespace quenby {

// Of five aces or more, the first four count.
BlackjackJackPot GetJackpotType(CardIds listCard);

}  // namespace quenby
