// The options that many tables share. Their keys are those of the current game.
#pragma once

#include "table/settings/options.h"

namespace quenby::SharedOptions {

SwitchOption ShowHandRank();
SwitchOption ShowCardAfterFold();
SwitchOption Jackpot();
// One value for all tables in the multi-game edition.
SwitchOption AutoRebet();

SwitchOption Trainer();
SwitchOption SixCardBet();
SwitchOption ThreeCardBet();
SwitchOption SideBetOnly();
// Both are keyed by a hand's category base, as CardUtils::GetBareRank gives it.
PayTableOption<int> SixCardPays();
PayTableOption<int> ThreeCardPays();

}  // namespace quenby::SharedOptions
