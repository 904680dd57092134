// The names that the table shows for the house ways: the regions they come from, or casinos'
// names that the cloud configuration can switch on. The cloud's names are kept in the store, so
// they are read again only when the configuration changes.
#pragma once

#include <string>

#include "engine/core/owner.h"

namespace quenby::PaiGowHouseWayNames {

// Learns the names once the app has checked its configuration's version; every name asked for
// later follows them. A failed read keeps what was stored.
Sequence Load(Owner& owner);

// The short name, "Great Britain" or the cloud's; a way past the list is "Minesota".
std::string Get(int way);
// Whether the cloud's names are in use and loaded.
bool UseOnlineConfig();
// Where the way is played, for the title of its rules: "casinos in Atlantic City", or with the
// cloud's names the casino itself.
std::string Detailed(int way);

}  // namespace quenby::PaiGowHouseWayNames
