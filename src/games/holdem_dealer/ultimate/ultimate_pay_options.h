// The pay tables that the player chooses among.
#pragma once

#include <utility>

#include "games/holdem_dealer/ultimate/ultimate_pay_tables.h"
#include "table/settings/options.h"

namespace quenby::UltimatePayOptions {

// A category, and whether a wild card is in the hand.
using DjWildHand = std::pair<DjWildHandRank, bool>;

PayTableOption<int> Trips();
PayTableOption<DjWildHand> DjWildTrips();
PayTableOption<int> BadBeat();
PayTableOption<int> SixCard();
PayTableOption<HoleCardWinType> HoleCard();

// The stored choices, as they apply in a variant.
UltimatePays Chosen(UltimateTexasHoldemVariant variant);

}  // namespace quenby::UltimatePayOptions
