/*
 * Hands the shell's statistics calls on to the statistics code and keeps no state of its own.
 * Outcomes and named hands are filed under the variant that the table port gives at the moment of
 * the call, so a report has to come before the table changes variant.
 */
#include "stats/stats_adapter.h"

#include "app/catalogue/game_catalogue.h"
#include "app/ports/ports.h"
#include "stats/panels/stat_panel_controller.h"
#include "stats/panels/stat_panel_isolate_controller.h"
#include "stats/stat_controller.h"

namespace quenby {

void StatsAdapter::ReportOutcome(GameType game, HandOutcome outcome) {
  StatController::ReportOutcome(game, TablePort::Get().GetGameVariant(), outcome);
}

void StatsAdapter::ReportNamedHand(GameType game, NamedHand hand) {
  StatController::ReportNamedHand(game, TablePort::Get().GetGameVariant(), hand);
}

void StatsAdapter::ReportAcePlus(int outcome) {
  StatController::ThreeCardBlackjack().ReportAcePlus(outcome);
}

void StatsAdapter::OpenAllGames() {
  StatPanelController::GetInstance().OnClickShow(Utility::GetCurrentGameType());
}

bool StatsAdapter::ShowSingleGame(const Node& place, double countAfter) {
  return StatPanelIsolateController::ShowIn(place, countAfter);
}

}  // namespace quenby
