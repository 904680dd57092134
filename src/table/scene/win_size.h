// Which banner a won hand earns, read from its ledger: a jackpot, a big win, or an ordinary one.
#pragma once

#include "app/widgets/win_tier.h"
#include "table/rules/round.h"

namespace quenby {

// A win of at least this many times the hand's stakes, over and above them, is big.
inline constexpr int BIG_WIN_TIMES = 20;

WinTier SizeOfWin(const Round& round, bool wonJackpot);

}  // namespace quenby
