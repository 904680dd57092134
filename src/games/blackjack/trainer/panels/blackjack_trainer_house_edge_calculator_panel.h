// The house-edge calculator (TrainerCalculatorPanel.qml). Nothing on it is stored.
#pragma once

#include "games/blackjack/trainer/panels/blackjack_trainer_setting_panel.h"

namespace quenby {

class BlackjackTrainerHouseEdgeCalculatorPanel : public TrainerPanel {
 public:
  BlackjackTrainerHouseEdgeCalculatorPanel(Node node, BlackjackTrainerSettingPanel& settingPanel);

 private:
  void Calculate();

  TrainerRuleSelectors _selectors{Find("ruleLists"), [this] { Calculate(); }};
  Dropdown _splits = OnPick(*this, "splits", [this] { Calculate(); });
  Dropdown _doubleRule = OnPick(*this, "doubling", [this] { Calculate(); });
  Dropdown _blackjackPay = Find<Dropdown>("blackjackPay");
  Toggle _canResplitAceToggle = Find<Toggle>("resplitAces");
};

}  // namespace quenby
