// The version gate of the remote configuration, and the switch for Ultimate Texas Hold'em. A
// failed read changes nothing that is stored.
#pragma once

#include <cstdint>

#include "engine/core/owner.h"

namespace quenby::RemoteConfig {

// Sets GameSetting::HaveNewConfig to whether the cloud's version differs from the stored one, and
// stores it. Every table runs this as it opens.
Sequence CheckConfigVersion(Owner& owner);
// The version last stored, 1 before any.
int64_t StoredVersion();
// Whether that has ended at least once in this run.
bool FinishCheckConfigVersion();

// Asks the cloud, once a run, whether the multi-game edition lists Ultimate Texas Hold'em.
Sequence CheckShowUltimatePokerQuenby(Owner& owner);
bool ShowUltimateQuenby();

}  // namespace quenby::RemoteConfig
