// The strategy chart beside its rules (TrainerChartPanel.qml). Those rules are the trainer's own:
// they are stored, and the practice settings start from them.
#pragma once

#include "games/blackjack/trainer/blackjack_trainer_correct_action_holder.h"
#include "games/blackjack/trainer/panels/trainer_panel.h"

namespace quenby {

class BlackjackTrainerSettingPanel : public TrainerPanel {
 public:
  BlackjackTrainerSettingPanel(Node node, BlackjackTrainerCorrectActionHolder& actionHolder,
                               std::function<void()> showPractice);
  ~BlackjackTrainerSettingPanel() override;

  void Show() override;
  void Dismiss() override;
  // Shows these rules, and closes into the practice settings.
  void ShowFromPracticeSettingPanel(const BlackjackTrainerRules& rules);

  const BlackjackTrainerRules& Rules() const { return _rules; }
  // The charts end at four decks, which stand for any more.
  void SetRules(const BlackjackTrainerRules& rules);

 private:
  void InitDataFromLocalSave();
  void SaveSetting() const;
  void UpdateTable();
  // The first filling gathers the cells first, under the spinner.
  Sequence AnimInit();
  // A grid a frame: hard, soft, then pairs.
  Sequence AnimUpdateTable();

  BlackjackTrainerCorrectActionHolder& _actionHolder;
  TrainerRuleSelectors _selectors;
  BlackjackTrainerRules _rules;
  bool _isFromPractice = false;
  bool _isInited = false;
  Task _filling;
};

}  // namespace quenby
