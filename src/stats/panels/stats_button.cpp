/*
 * Ties a table's statistics button to the layout that serves its game. Construction also schedules
 * the wipe of old figures and listens for a newly played game, whose rules it then opens in the
 * multi-game app.
 */
#include "stats/panels/stats_button.h"

#include "app/catalogue/game_catalogue.h"
#include "app/constants/messenger_define.h"
#include "app/menus/game_menu.h"
#include "app/sound/sound_manager.h"
#include "stats/panels/stat_panel_controller.h"
#include "stats/panels/stats_panel_v2.h"
#include "stats/stat_controller.h"

namespace quenby {

StatsButton::StatsButton(Node button, std::vector<std::string> variantNames)
    : View(button), _variantNames(std::move(variantNames)) {
  const GameType game = Utility::GetCurrentGameType();
  SetActive(Utility::IsQuenbyApp() || StatController::KeepsStatistics(game));
  Button(button).OnClick(*this, [this] { Open(); });
  // The lambda holds only a copy of the game, not this view, so it does not depend on the button's
  // members.
  After(0.3, [game] { StatController::GetStatReporterFromGameType(game).CheckResetOldValue(); });
  Listen(MessengerDefine::OnReceiveNewGamePlayed, [game] {
    if (!Utility::IsQuenbyApp()) return;
    StatPanelController::GetInstance().OnClickShow(game, StatPanelController::Page::Rules);
  });
}

void StatsButton::Open() {
  SoundManager::PlayButtonTapSound();
  const GameType game = Utility::GetCurrentGameType();
  // Tested first, so a game of the second layout opens that window in the multi-game app too.
  if (StatController::HasSecondLayout(game)) {
    StatsPanelV2& panel = StatsPanelV2::GetInstance();
    panel.InitListVariant(game, _variantNames);
    panel.OnClickOpenPanel();
  } else if (Utility::IsQuenbyApp()) {
    StatPanelController::GetInstance().OnClickShow(game);
  } else {
    GameMenu::Open(false);  // the side menu holds this game's page
  }
}

}  // namespace quenby
