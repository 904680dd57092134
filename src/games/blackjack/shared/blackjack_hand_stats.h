// How the blackjack tables that play several hands in a round count them: each hand is a round of
// its own, won, lost or pushed, so that a split or a second hand never counts more hands after a
// split than hands played.
#pragma once

#include "cards/blackjack/blackjack_hand_ranker.h"
#include "stats/reporters/blackjack_reporters.h"

namespace quenby {

void ReportHandResult(StatReportBlackjack& stats, int variant, BlackjackResult result);

}  // namespace quenby
