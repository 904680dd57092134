// What each Pai Gow side bet pays, one set of numbers for the engine and the pay panel. Fortune
// has four tables to choose among.
#pragma once

#include "games/pai_gow/pai_gow_records.h"
#include "table/settings/options.h"

namespace quenby {

const PayTable<PaigowEmperorChallengeWinType>& PaiGowEmperorPays();
const PayTable<PaigowLucky8sWinType>& PaiGowLucky8sPays();
const PayTable<PaigowInsurranceWinType>& PaiGowInsurancePays();
const PayTable<PaigowJokoloWinType>& PaiGowJokoloPays();
const PayTable<PaigowPushAceHighWinType>& PaiGowPushAceHighPays();
PayTableOption<PaigowFortuneWinType> PaiGowFortunePays();

}  // namespace quenby
