/*
 * Gathers the rules, hand kinds and time limit of a drill and hands them to onStart. Show fills
 * the controls from the chart panel's rules and the remembered hand choices, and the start button
 * reads them back into one drill. The slider keeps its raw value, while the text and the drill use
 * Time.
 */
#include "games/blackjack/trainer/panels/blackjack_trainer_practice_setting_panel.h"

#include <algorithm>

#include "app/dialogs/dialog_manager.h"
#include "app/menus/game_menu.h"
#include "app/text/money_text.h"

namespace quenby {
namespace {

constexpr double TIME_STEP = 0.5;
constexpr double FIRST_TIME = 2;
constexpr double LONGEST_TIME = 10;

}  // namespace

BlackjackTrainerPracticeSettingPanel::BlackjackTrainerPracticeSettingPanel(
    Node node, BlackjackTrainerSettingPanel& settingPanel, Exits exits)
    : TrainerPanel(node), _settingPanel(settingPanel), _exits(std::move(exits)) {
  OnClick("practiceHelp", GameMenu::OpenRules);
  OnTap(*this, "close", [this] {
    Dismiss();
    _exits.onBack();
  });
}

void BlackjackTrainerPracticeSettingPanel::Show() {
  if (!_controls) Make();
  // The slider comes back at the time in force, cut down to its half second.
  _controls->timeSlider.SetValue(Time());
  // Read anew at each show, so rules changed on the chart meanwhile appear here too.
  _controls->selectors.SetRules(_settingPanel.Rules());
  Find<Toggle>("hardHands").SetOn(_practiceHardHand);
  Find<Toggle>("softHands").SetOn(_practiceSoftHand);
  Find<Toggle>("pairHands").SetOn(_practicePairHand);
  TrainerPanel::Show();
}

void BlackjackTrainerPracticeSettingPanel::Make() {
  // Brings the control nodes into being before Controls searches for them.
  GetNode().Set("made", true);
  _controls.emplace(*this);
  Slider& timeSlider = _controls->timeSlider;
  // The slider moves freely; the time is its value cut down to a half second.
  timeSlider.SetRange(0, LONGEST_TIME);
  // The text is written from this handler alone, so it is attached before the first value is set.
  timeSlider.OnChanged(*this, [this](double) { UpdateTextTime(); });
  timeSlider.SetValue(FIRST_TIME);
  OnTap(*this, "lessTime", [this] { StepTime(-TIME_STEP); });
  OnTap(*this, "moreTime", [this] { StepTime(TIME_STEP); });

  OnTap(*this, "resetRules",
        [this] { _controls->selectors.SetRules(TrainerRuleSelectors::COMMON); });
  OnTap(*this, "viewChart",
        [this] { _settingPanel.ShowFromPracticeSettingPanel(_controls->selectors.Rules()); });
  OnTap(*this, "confirmPractice", [this] { OnClickStartPractice(); });
}

// Steps the raw value, not the rounded time: 3.3 goes to 3.8, and the time from 3 to 3.5. The
// clamp holds the ends, so 9.8 goes to 10.
void BlackjackTrainerPracticeSettingPanel::StepTime(double seconds) {
  const Slider& slider = _controls->timeSlider;
  slider.SetValue(std::clamp(slider.GetValue() + seconds, 0.0, LONGEST_TIME));
}

double BlackjackTrainerPracticeSettingPanel::Time() const {
  return Utility::GetRoundedValue(_controls->timeSlider.GetValue(), TIME_STEP);
}

void BlackjackTrainerPracticeSettingPanel::UpdateTextTime() {
  // A value below half a second is cut to 0, so 0.4 already reads Off.
  Find<Text>("timeText").SetText(Time() > 0 ? Utility::NumberText(Time()) : "Off");
}

void BlackjackTrainerPracticeSettingPanel::OnClickStartPractice() {
  const BlackjackTrainerDrill drill{.rules = _controls->selectors.Rules(),
                                    .hardHandEnable = Find<Toggle>("hardHands").IsOn(),
                                    .softHandEnable = Find<Toggle>("softHands").IsOn(),
                                    .pairHandEnable = Find<Toggle>("pairHands").IsOn(),
                                    .timePerRound = Time()};
  _practiceHardHand = drill.hardHandEnable;
  _practiceSoftHand = drill.softHandEnable;
  _practicePairHand = drill.pairHandEnable;
  // With no hand kind picked the panel stays open and no drill starts.
  if (!drill.hardHandEnable && !drill.softHandEnable && !drill.pairHandEnable) {
    return DialogManager::Show("Please select at least a hand type", 5);
  }
  Dismiss();
  // The chart panel takes over the drill's rules, and the next show starts from them.
  _settingPanel.SetRules(drill.rules);
  // The drill is a local passed by reference, so onStart must copy what it keeps.
  _exits.onStart(drill);
}

}  // namespace quenby
