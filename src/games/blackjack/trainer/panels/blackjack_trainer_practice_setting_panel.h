// What the next drill is to be (TrainerPracticePanel.qml): its rules, its hands and its time limit.
#pragma once

#include "games/blackjack/trainer/blackjack_trainer_server.h"
#include "games/blackjack/trainer/panels/blackjack_trainer_setting_panel.h"

namespace quenby {

class BlackjackTrainerPracticeSettingPanel : public TrainerPanel {
 public:
  struct Exits {
    std::function<void(const BlackjackTrainerDrill&)> onStart;
    std::function<void()> onBack;
  };

  BlackjackTrainerPracticeSettingPanel(Node node, BlackjackTrainerSettingPanel& settingPanel,
                                       Exits exits);

  void Show() override;

 private:
  double Time() const;
  void UpdateTextTime();
  void OnClickStartPractice();

  BlackjackTrainerSettingPanel& _settingPanel;
  Exits _exits;
  TrainerRuleSelectors _selectors{Find("ruleLists")};
  Slider _timeSlider = Find<Slider>("timeSlider");
};

}  // namespace quenby
