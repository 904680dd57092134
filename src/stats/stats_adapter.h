// The statistics as the shell sees them.
#pragma once

#include "app/ports/stats_port.h"

namespace quenby {

class StatsAdapter : public StatsPort {
 public:
  void ReportOutcome(GameType game, HandOutcome outcome) override;
  void ReportNamedHand(GameType game, NamedHand hand) override;
  void ReportAcePlus(int outcome) override;
  void OpenAllGames() override;
  bool ShowSingleGame(const Node& place, double countAfter) override;
};

}  // namespace quenby
