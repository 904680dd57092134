// The waits and tween times of the poker tables against computer players, at normal speed. A
// table that has a speed setting scales them all, the time to choose a card to show among them,
// but for the eases and the extra wait before the card-choice panel comes up.
#pragma once

#include "engine/core/ease.h"

namespace quenby {

struct Stud5Constant {
  double timeShowChipPot = 1;
  double timeMoneyRun = 0.7;
  double maxDelayBetweenChipShowPot = 0.2;
  Ease easeTypeChipPot = Ease::InCirc;
  Ease easeInShowActionItem = Ease::Linear;
  Ease easeOutShowActionItem = Ease::Linear;
  double timeWaitShowChooseCardPanelAfterDealCard = 0;
  double timeDelayBetweenPotWin = 0.3;
  double timeDelayConcludeRoundForLastPlayerActionUpdated = 1;
  double timeAnimReturnStack = 1;
  double timeCardMove = 0.29;
  double timeCardShowUp = 0.29;
  double timeWaitBetweenEachCardDeal = 0.1;
  double timeShowRaisePanel = 0.25;
  double timeHideRaisePanel = 0.25;
  double timeShowListActionButtons = 0.2;
  double timeHideListActionButtons = 0.2;
  double SelectCardDuration = 6.5;
  double timePotMoneyItemMoveFromPotToSeat = 0.36;
  double timePotMoneyItemMoveFromSeatToPot = 0.36;
  double timeFadeInShowActionItem = 0.25;
  double timeFadeOutShowActionItem = 0.25;
  double timeWaitShowdownEachPlayer = 0.5;
  double timeWaitEndGameAfterShowdown = 1.5;
  double emoticonLifeTime = 2;

  // Every duration times `speed`, the time to choose a card included; the eases and the wait
  // before the card-choice panel as they are.
  Stud5Constant Scaled(double speed) const;
};

}  // namespace quenby
