/*
 * Fills tabbed sheets with the rules of all listed games, the rules of the current game, or the
 * about text. Each constructor gives its pages to the base class, and the static openers go
 * through ShowSheet, which puts the sheet in front before showing it.
 */
#include "app/info/rule_panels.h"

#include "app/catalogue/game_catalogue.h"
#include "app/ports/ports.h"
#include "app/sound/sound_manager.h"
#include "engine/ui/scenes.h"

namespace quenby {
namespace {

template <class Sheet>
void ShowSheet() {
  SoundManager::PlayButtonTapSound();
  Sheet& sheet = Scenes::Popup<Sheet>("TabbedTextPanel");
  sheet.GetNode().BringToFront();
  sheet.Show();
}

}  // namespace

GameRulePanel::GameRulePanel(Node node) : TextPanelWithToggleTabItem(node) {
  std::vector<Group> groups;
  int playing = 0;
  for (const std::string& scene : Scenes::Names()) {
    const auto game = Utility::GetGameTypeFromSceneName(scene);
    if (!game) continue;
    // The group about to be added will have this index. Scenes without a game are skipped, so the
    // scene's own position would not do: after one such scene, the first game is still group 0.
    if (scene == Scenes::CurrentName()) playing = groups.size();
    groups.push_back({Utility::GetGameNameFromGameType(*game), LoadGamePages(*game)});
  }
  node.Set("title", "Rules");
  SetGroups(std::move(groups));
  node.Set("markedGroup", playing);
  // Must follow SetGroups, which resets the selected group.
  Init(0, {}, playing);
}

void GameRulePanel::AnimShow() {
  AnalyticsPort::Get().LogOpenStatPanel();
  ShowSheet<GameRulePanel>();
}

GameRuleIsolate::GameRuleIsolate(Node node) : TextPanelWithToggleTabItem(node) {
  node.Set("title", Utility::GetGameName());
  SetPages(LoadGamePages(Utility::GetCurrentGameType()));
}

void GameRuleIsolate::ShowRule() {
  ShowSheet<GameRuleIsolate>();
}

AboutPanel::AboutPanel(Node node) : TextPanelWithToggleTabItem(node) {
  node.Set("title", "About Quenby");
  node.Set("panelWidth", 1280);
  node.Set("fitsText", true);
  SetPages(Pages());
}

void AboutPanel::Open() {
  ShowSheet<AboutPanel>();
}

std::vector<TextPage> AboutPanel::Pages() {
  return LoadPages("app/info/about.md");
}

}  // namespace quenby
