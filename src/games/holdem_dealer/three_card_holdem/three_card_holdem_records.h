// The bets of Three Card Hold'em.
#pragma once

#include "table/rules/three_card_holdem_bets.h"

namespace quenby {

// The two bets before the deal, then the two that are decisions.
enum class ThreeCardHoldemBettingPhase { Ante, Pair, FlopBet, RiverBet };

}  // namespace quenby
