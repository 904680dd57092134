// The advice on each of a hand's three decisions. `hand` is the player's, with the board so far.
#pragma once

#include "cards/card_hand.h"

namespace quenby {

enum class UltimateTexasHoldemAction { Raise, Call, Check, Fold };

UltimateTexasHoldemAction GetHintFlop(const CardIds& hole);
UltimateTexasHoldemAction GetHintTurn(const CardIds& hole, const CardHand& hand);
UltimateTexasHoldemAction GetHintRiver(const CardIds& hole, const CardHand& hand);

}  // namespace quenby
