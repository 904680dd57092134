/*
 * Counts the hand as a round of its variant before passing its result to that variant's tally of
 * wins, losses or draws.
 */
#include "games/blackjack/shared/blackjack_hand_stats.h"

namespace quenby {

void ReportHandResult(StatReportBlackjack& stats, int variant, BlackjackResult result) {
  stats.ReportRound(variant);
  switch (result) {
    case BlackjackResult::WIN:
      return stats.ReportWin(variant);
    case BlackjackResult::LOSE:
      return stats.ReportLose(variant);
    case BlackjackResult::DRAW:
      return stats.ReportDraw(variant);
  }
}

}  // namespace quenby
