// The trainer's home screen (TrainerMenu.qml): practice, the lessons, the tools and the sound.
#pragma once

#include "app/sound/sound_setting_panel.h"
#include "games/blackjack/trainer/panels/trainer_panel.h"

namespace quenby {

class BlackjackTrainerMenuPanel : public TrainerPanel {
 public:
  struct Panels {
    TrainerPanel& practice;
    TrainerPanel& chart;
    TrainerPanel& houseEdgeCalculator;
    TrainerPanel& statistics;
  };

  BlackjackTrainerMenuPanel(Node node, Panels panels);

  // While a drill lies on the table, Resume takes the place of Start practice.
  void SetCanResume(bool canResume) { _canResume = canResume; }
  void Show() override;

 private:
  bool _canResume = false;
  TrainerPanel _soundSettingObject;
  SoundSettingPanel _soundSettingPanel{_soundSettingObject.Find("soundSettings")};
};

}  // namespace quenby
