/*
 * Moves a table's speed level on by one with each tap, stores it under a key made for that game,
 * and then runs the given callback.
 */
#include "app/widgets/speed_panel_controller.h"

#include "app/catalogue/game_catalogue.h"
#include "app/store/my_player_data_saver.h"

namespace quenby {

SpeedPanelController::SpeedPanelController(Node node, GameType gameType,
                                           std::function<void()> onChanged)
    : View(node),
      _key(PlayerPrefKey::SpeedPanelCurrentSpeed + Utility::GetGameNameFromGameType(gameType)),
      _currentSpeedLevel(MyPlayerDataSaver::GetIndex(_key, TOP_LEVEL + 1, NORMAL_LEVEL)) {
  Button(node).OnClick(*this, [this, onChanged = std::move(onChanged)] {
    // Wraps past the top, 4 going to 5 % 5 = 0. Show sets the level that the next line stores, so
    // it comes first.
    Show((_currentSpeedLevel + 1) % (TOP_LEVEL + 1));
    MyPlayerDataSaver::SetInt(_key, _currentSpeedLevel);
    if (onChanged) onChanged();
  });
}

void SpeedPanelController::Show(int speed) {
  if (speed != -1) _currentSpeedLevel = speed;
  GetNode().Set("level", _currentSpeedLevel);
  SetActive(true);
}

}  // namespace quenby
