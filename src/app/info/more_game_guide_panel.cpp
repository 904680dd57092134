/*
 * Pops up a pointer and stores the time; OK then sends the pointer to the menu button and destroys
 * the panel.
 */
#include "app/info/more_game_guide_panel.h"

#include "app/constants/resource_define.h"
#include "app/store/my_player_data_saver.h"
#include "app/util/date_time.h"
#include "app/util/panel_anim.h"
#include "engine/ui/scenes.h"

namespace quenby {

MoreGameGuidePanel::MoreGameGuidePanel(Node node) : View(node) {
  OnClick("ok", [this] { OnClickOK(); });
  Utility::AnimShowSimpleFade(*this, node);
  Utility::AnimShow(*this, _panelGuide);
}

void MoreGameGuidePanel::OnClickOK() {
  constexpr double FLIGHT = 0.65;
  _panelGuide.SetEnabled(false);
  Move(_panelGuide, _panelMoreGameButton.Position(), FLIGHT);
  // Move and shrink start together and both last 0.65, so destroying the node when the shrink ends
  // does not cut the move short.
  Scale(_panelGuide, 0.3, FLIGHT).Then([this] { GetNode().Destroy(); });
}

void Utility::ShowMoreGameGuide() {
  Scenes::Popup<MoreGameGuidePanel>(ResourceDefine::MORE_GAME_GUIDE_PATH);
  MyPlayerDataSaver::SetLong(PlayerPrefKey::LastTimeShowMoreGame, VietnamNow().ticks);
}

}  // namespace quenby
