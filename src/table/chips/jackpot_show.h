// How much of a show each jackpot win makes. Times are at normal speed.
#pragma once

#include "engine/core/decimal.h"
#include "table/rules/jackpot_hand.h"

namespace quenby {

struct JackpotShow {
  double share = 0;     // Of the places for winnings that get a stack.
  double interval = 0;  // Between those stacks.
  double pause = 0;     // While they lie there.
  double chipTime = 0;  // For their way to the player.
};

JackpotShow GetJackpotShow(JackpotHand hand, Decimal winMoney);

}  // namespace quenby
