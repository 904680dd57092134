// The house-edge calculator (TrainerCalculatorPanel.qml). Nothing on it is stored.
#pragma once

#include <optional>

#include "games/blackjack/trainer/panels/blackjack_trainer_setting_panel.h"

namespace quenby {

class BlackjackTrainerHouseEdgeCalculatorPanel : public TrainerPanel {
 public:
  BlackjackTrainerHouseEdgeCalculatorPanel(Node node, BlackjackTrainerSettingPanel& settingPanel);

  // Makes the controls, the first time.
  void Show() override;

 private:
  // What the QML makes when the panel is first shown.
  struct Controls {
    explicit Controls(BlackjackTrainerHouseEdgeCalculatorPanel& panel);

    TrainerRuleSelectors selectors;
    Dropdown splits;
    Dropdown doubleRule;
    Dropdown blackjackPay;
    Toggle canResplitAce;
  };

  void Make();
  void Calculate();

  BlackjackTrainerSettingPanel& _settingPanel;
  std::optional<Controls> _controls;
};

}  // namespace quenby
