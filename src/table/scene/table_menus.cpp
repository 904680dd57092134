/*
 * Wires the top bar's buttons and chooses how the edition's news is shown: the app asks for it
 * once the configuration is checked, other editions as the bar is built. A novelty picked from
 * that news leads to its place in the table's settings.
 */
#include "table/scene/table_menus.h"

#include "app/catalogue/game_catalogue.h"
#include "app/menus/change_game_panel_isolate.h"
#include "app/menus/game_menu.h"
#include "services/cloud/remote_config.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {

TableMenus::TableMenus(Node frame, std::function<bool()> tableAtRest) : View(frame) {
  OnClick("rules", GameMenu::OpenRules);
  const Button menu =
      OnClick("gameMenu", [] { GameMenu::Open(RemoteConfig::ShowUltimateQuenby()); });
  if (Utility::IsQuenbyApp()) return;
  // The trainer opens the side menu from a menu of its own.
  menu.SetActive(Utility::GetCurrentGameType() != GameType::BLACKJACK_TRAINER);
  ChangeLogPanelIsolate::CheckAndShow(*this, std::move(tableAtRest), ShowNovelty);
}

void TableMenus::OnConfigChecked() {
  if (Utility::IsQuenbyApp()) {
    ChangeLogManager::CheckAndShow();
  } else if (!Utility::IsBaccaratIsolate()) {
    AfterIdle(2, [] { ChangeGamePanelIsolate::GetInstance().InitListGameInfo(); });
  }
}

void TableMenus::ShowNovelty(ChangeLogPanelIsolate::Novelty novelty) {
  using enum ChangeLogPanelIsolate::Novelty;
  BaseSettingPanel* settings = BaseSettingPanel::Instance.Get();
  // With no settings panel at the table, the novelty opens nothing.
  if (!settings) return;
  if (novelty == Settings) settings->Show();
  if (novelty == PayTables) settings->ShowPayTables();
  // Tabs count from zero, so 2 is the third.
  if (novelty == ThirdVariant) settings->OnClickGameVariants(2);
}

}  // namespace quenby
