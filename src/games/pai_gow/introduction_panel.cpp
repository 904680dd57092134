/*
 * Shows the Pai Gow introduction as a popup brought to the front, reading its pages again at each
 * Open and setting an empty page when none are found.
 */
#include "games/pai_gow/introduction_panel.h"

#include "engine/ui/scenes.h"

namespace quenby {

PaigowIntroductionPanel::PaigowIntroductionPanel(Node node) : ClosablePanel(node) {}

PaigowIntroductionPanel& PaigowIntroductionPanel::Open() {
  auto& panel = Scenes::Popup<PaigowIntroductionPanel>("PaiGowIntroduction");
  panel.GetNode().BringToFront();
  panel.Show();
  const std::vector<TextPage> pages = LoadGamePages(GameType::PAI_GOW_POKER, "introduction.md");
  panel._tabPanel.SetPage(pages.empty() ? TextPage{} : pages.front());
  return panel;
}

}  // namespace quenby
