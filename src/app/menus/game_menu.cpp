/*
 * Sends the menu and rules buttons to the shared panels when Utility::IsQuenbyApp() holds and to
 * the single-game ones otherwise; `showUltimate` has no effect in the second case.
 */
#include "app/menus/game_menu.h"

#include "app/catalogue/game_catalogue.h"
#include "app/info/rule_panels.h"
#include "app/menus/change_game_panel_controller.h"
#include "app/menus/change_game_panel_isolate.h"

namespace quenby::GameMenu {

void Open(bool showUltimate) {
  if (Utility::IsQuenbyApp()) {
    ChangeGamePanelController::GetInstance().Show(showUltimate);
  } else {
    ChangeGamePanelIsolate::GetInstance().OnClickShow();
  }
}

void OpenRules() {
  Utility::IsQuenbyApp() ? GameRulePanel::AnimShow() : GameRuleIsolate::ShowRule();
}

}  // namespace quenby::GameMenu
