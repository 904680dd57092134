#include "games/pai_gow/introduction_panel.h"

#include "app/sound/sound_manager.h"
#include "app/util/panel_anim.h"
#include "engine/ui/scenes.h"

namespace quenby {

PaigowIntroductionPanel::PaigowIntroductionPanel(Node node) : View(node) {
  SetActive(false);
  OnClick("close", [this] {
    SoundManager::PlayButtonTapSound();
    Dissmiss();
  });
}

PaigowIntroductionPanel& PaigowIntroductionPanel::Open() {
  auto& panel = Scenes::Popup<PaigowIntroductionPanel>("PaiGowIntroduction");
  panel.GetNode().BringToFront();
  panel.Show();
  const std::vector<TextPage> pages = LoadGamePages(GameType::PAI_GOW_POKER, "introduction.md");
  panel._tabPanel.SetPage(pages.empty() ? TextPage{} : pages.front());
  return panel;
}

void PaigowIntroductionPanel::Show() {
  Utility::AnimShow(*this);
}

void PaigowIntroductionPanel::Dissmiss(bool isNow) {
  isNow ? SetActive(false) : Utility::AnimHide(*this);
}

}  // namespace quenby
