// The stored options of the Pai Gow table, and what a hand is played under.
#pragma once

#include "games/pai_gow/pai_gow_records.h"
#include "table/settings/options.h"

namespace quenby::PaiGowSettings {

ChoiceOption HouseWay();
ChoiceOption TrainModeRule();
RangeOption Commission();
SwitchOption TrainMode();
SwitchOption HouseWayTips();
SwitchOption Wheel12345();
SwitchOption Fortune();
SwitchOption PushAceHigh();
SwitchOption EmperorChallenge();
SwitchOption Insurance();
SwitchOption Lucky8s();
SwitchOption Jokolo();

// The options as they stand, for a hand of `variant`.
PaiGowOptions Current(PaiGowPokerVariant variant);

}  // namespace quenby::PaiGowSettings
