/*
 * Derives a table's timings for another speed by multiplying the listed durations in a copy, the
 * source staying as it is.
 */
#include "games/poker_players/shared/poker_timing.h"

#include <initializer_list>

namespace quenby {

Stud5Constant Stud5Constant::Scaled(double speed) const {
  Stud5Constant scaled = *this;
  // A duration left out of this list keeps its normal value, so a new one has to be added here to
  // follow the speed.
  for (double Stud5Constant::*field :
       {&Stud5Constant::timeShowChipPot,
        &Stud5Constant::timeMoneyRun,
        &Stud5Constant::maxDelayBetweenChipShowPot,
        &Stud5Constant::timeDelayBetweenPotWin,
        &Stud5Constant::timeDelayConcludeRoundForLastPlayerActionUpdated,
        &Stud5Constant::timeAnimReturnStack,
        &Stud5Constant::timeCardMove,
        &Stud5Constant::timeCardShowUp,
        &Stud5Constant::timeWaitBetweenEachCardDeal,
        &Stud5Constant::timeShowRaisePanel,
        &Stud5Constant::timeHideRaisePanel,
        &Stud5Constant::timeShowListActionButtons,
        &Stud5Constant::timeHideListActionButtons,
        &Stud5Constant::SelectCardDuration,
        &Stud5Constant::timePotMoneyItemMoveFromPotToSeat,
        &Stud5Constant::timePotMoneyItemMoveFromSeatToPot,
        &Stud5Constant::timeFadeInShowActionItem,
        &Stud5Constant::timeFadeOutShowActionItem,
        &Stud5Constant::timeWaitShowdownEachPlayer,
        &Stud5Constant::timeWaitEndGameAfterShowdown,
        &Stud5Constant::emoticonLifeTime}) {
    // The factor stretches time: 0.5 turns a timeCardMove of 0.29 into 0.145, and 0 drops the
    // waits.
    scaled.*field = this->*field * speed;
  }
  return scaled;
}

}  // namespace quenby
