// What the next drill is to be (TrainerPracticePanel.qml): its rules, its hands and its time limit.
#pragma once

#include <optional>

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

  // Makes the controls the first time, and starts from the chart's rules and the hands of the last
  // drill.
  void Show() override;

 private:
  // What the QML makes when the panel is first shown.
  struct Controls {
    explicit Controls(BlackjackTrainerPracticeSettingPanel& panel)
        : selectors(panel.Find("ruleLists")), timeSlider(panel.Find<Slider>("timeSlider")) {}

    TrainerRuleSelectors selectors;
    Slider timeSlider;
  };

  void Make();
  void StepTime(double seconds);
  double Time() const;
  void UpdateTextTime();
  void OnClickStartPractice();

  BlackjackTrainerSettingPanel& _settingPanel;
  Exits _exits;
  std::optional<Controls> _controls;
  // Those of the last drill started: a choice left without a start is not kept.
  bool _practiceHardHand = true;
  bool _practiceSoftHand = true;
  bool _practicePairHand = true;
};

}  // namespace quenby
