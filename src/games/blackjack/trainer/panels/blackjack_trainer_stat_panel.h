// The trainer's statistics on screen: the totals, and the result of one drill.
#pragma once

#include "games/blackjack/trainer/blackjack_trainer_stats.h"
#include "games/blackjack/trainer/panels/trainer_panel.h"
#include "stats/panels/stat_list.h"

namespace quenby {

// Its node is a TrainerStatResult.qml, which must be on screen.
class BlackjackTrainerStatResult : public View {
 public:
  using View::View;

  void ShowResult(const BlackjackTrainerStatReporter& stats);

 private:
  StatList _list{Find("statList")};
};

class BlackjackTrainerStatPanel : public TrainerPanel {
 public:
  BlackjackTrainerStatPanel(Node node, const BlackjackTrainerStatsController& statController);

  void Show() override;

 private:
  void UpdateData();

  const BlackjackTrainerStatsController& _statController;
  BlackjackTrainerStatResult _statResult{Find("totals")};
  Dropdown _period = Find<Dropdown>("statPeriod");
};

class BlackjackTrainerDrillResultPanel : public View {
 public:
  BlackjackTrainerDrillResultPanel(Node node, std::function<void()> onDismiss);

  void Show(const BlackjackTrainerStatReporter& stats);

 private:
  BlackjackTrainerStatResult _statResult{Find("drillResult")};
};

}  // namespace quenby
