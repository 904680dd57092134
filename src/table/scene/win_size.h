// Which banner a won hand earns, read from its ledger: a big win or an ordinary one. The jackpot's
// own news is the only banner drawn in the jackpot's style; the hand's result that follows it in
// the same round is sized by its own figure.
#pragma once

#include "app/widgets/win_tier.h"
#include "table/rules/round.h"

namespace quenby {

// A win of at least this many times the hand's stakes, over and above them, is big.
inline constexpr int BIG_WIN_TIMES = 20;

// `shown` is the figure on the banner. A big win is said only over a figure that is itself at
// least that big, so that "Big win" never stands over a small amount when the rest of the round's
// winnings were shown earlier, in a side bet's reveal.
WinTier SizeOfWin(const Round& round, Decimal shown);

}  // namespace quenby
