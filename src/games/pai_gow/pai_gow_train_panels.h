// What train mode shows: its verdict on each hand the player set, and its statistics page.
#pragma once

#include "app/widgets/base_ui_controller.h"
#include "engine/ui/controls.h"
#include "engine/ui/view.h"
#include "games/pai_gow/pai_gow_records.h"
#include "games/pai_gow/pai_gow_train_stats.h"
#include "stats/panels/stat_list.h"

namespace quenby {

// Its node is a PaiGowTrainVerdict.qml. It comes and goes at the table's pace.
class PaiGowTrainModeCardSubmitPanel : public BaseUiController {
 public:
  explicit PaiGowTrainModeCardSubmitPanel(Node node);

  // The player's setting and the rule's, each front then back, beside the seven as dealt.
  void Show(const PaiGowTrainVerdict& verdict, PaiGowAiType rule, const CardIds& dealt,
            const CardIds& yourFront, const CardIds& yourBack);
  void Dismiss(bool now);
};

// The 25 rows of a record, and the chips lost. Its node is a PaiGowTrainStats.qml.
class PaiGowPokerStatPanel : public View {
 public:
  PaiGowPokerStatPanel(Node node, const PaiGowPokerStatsController& statController);

  static void Open(const PaiGowPokerStatsController& statController);
  void Show();

 private:
  void ShowResult(const PaiGowPokerStatReporter& stats);
  void OnToggleChanged();

  const PaiGowPokerStatsController& _statController;
  StatList _statResult{Find("statList")};
  Dropdown _period = Find<Dropdown>("statPeriod");
  bool _isFirstShow = true;
};

}  // namespace quenby
