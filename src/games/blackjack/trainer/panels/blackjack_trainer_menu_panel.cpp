/*
 * Wires the buttons of the trainer's menu to the panels, popups and links behind them. Resume and
 * Start practice put the menu away, while the chart, the calculator and the statistics open
 * without dismissing it. The sound settings are a separate panel that the menu opens and closes
 * itself.
 */
#include "games/blackjack/trainer/panels/blackjack_trainer_menu_panel.h"

#include "app/catalogue/game_catalogue.h"
#include "app/constants/url_define.h"
#include "app/dialogs/dialog_manager.h"
#include "app/info/rule_panels.h"
#include "app/menus/change_game_panel_isolate.h"
#include "app/menus/link_button.h"
#include "app/sound/sound_manager.h"
#include "engine/ui/scenes.h"

namespace quenby {
namespace {

class LessonPanel : public TextPanelWithToggleTabItem {
 public:
  explicit LessonPanel(Node node) : TextPanelWithToggleTabItem(node) {
    node.Set("title", "Lessons");
    SetPages(LoadGamePages(GameType::BLACKJACK_TRAINER, "lessons.md"));
  }
};

// A lesson tap comes as a node signal and not through OnTap, so the sound is played here.
void ShowLesson(int index) {
  SoundManager::PlayButtonTapSound();
  LessonPanel& lessons = Scenes::Popup<LessonPanel>("TabbedTextPanel");
  lessons.Init(index);
  lessons.Show();
}

void ShowAboutUs() {
  Utility::IsQuenbyApp() ? AboutPanel::Open() : ChangeGamePanelIsolate::GetInstance().OnClickShow();
}

}  // namespace

// _soundSettingObject is found through the parent, beside this node. It must stay declared before
// _soundSettingPanel, whose initializer searches it.
BlackjackTrainerMenuPanel::BlackjackTrainerMenuPanel(Node node, Panels panels)
    : TrainerPanel(node), _soundSettingObject(node.Parent().Find("soundPanel")) {
  OnTap(*this, "resume", [this] { Dismiss(); });
  // Binds the panel itself, not the Panels parameter, which is gone once the constructor returns.
  OnTap(*this, "startPractice", [this, &practice = panels.practice] {
    Dismiss();
    practice.Show();
  });
  OpenOnClick(*this, "strategyCharts", panels.chart);
  OpenOnClick(*this, "houseEdgeCalculator", panels.houseEdgeCalculator);
  OpenOnClick(*this, "statistics", panels.statistics);
  OnTap(*this, "cardCountingPractice",
        [] { DialogManager::Show("This feature is under development, please wait!", 5); });
  node.On("lessonTapped", *this,
          [](const Value::List& arguments) { ShowLesson(arguments[0].AsInt()); });
  OnClick("aboutUs", ShowAboutUs);
  BindLink(*this, "checkoutBlackjack", UrlDefine::ISOLATE_BLACKJACK);
  BindLink(*this, "checkoutSpanish21", UrlDefine::ISOLATE_SPANISH21);

  _soundSettingPanel.Init();
  OnTap(*this, "soundSetting", [this] {
    _soundSettingPanel.Show();
    _soundSettingObject.Show();
  });
  OnTap(_soundSettingObject, "close", [this] {
    _soundSettingPanel.OnClose();
    _soundSettingObject.Dismiss();
  });
}

void BlackjackTrainerMenuPanel::Show() {
  // The node gets the flag here, so a call to SetCanResume takes effect at the next Show.
  GetNode().Set("canResume", _canResume);
  TrainerPanel::Show();
}

}  // namespace quenby
