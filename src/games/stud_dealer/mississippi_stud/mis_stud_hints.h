// The advice that train mode shows at each Mississippi Stud decision: simple rules of thumb on the
// cards seen so far, never the 2x raise. Big Raise has no advice.
#pragma once

#include "cards/card.h"
#include "games/stud_dealer/mississippi_stud/mis_stud_records.h"

namespace quenby {

enum class MisStudAction { Raise3X, Raise2X, Raise, Fold };

// `seen` holds the cards turned, in the order they were turned. `largestEarlierRaise` counts the
// antes of the largest Standard raise already laid. A phase that is no decision is a Fold.
MisStudAction GetHintAction(MisStudBettingPhase phase, const CardIds& seen,
                            int largestEarlierRaise);

// 2 points for a ten or better, 1 for a six to a nine, none below.
int GetHintTotalPointOfCard(const CardIds& cards);

}  // namespace quenby
