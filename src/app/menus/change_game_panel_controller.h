// The multi-game edition's menu (ChangeGamePanel.qml): a tile for every table in the scene list.
#pragma once

#include "app/catalogue/game_type.h"
#include "engine/ui/view.h"

namespace quenby {

class ChangeGamePanelController : public View {
 public:
  static ChangeGamePanelController& GetInstance();
  explicit ChangeGamePanelController(Node node);

  void Show(bool showUltimate);
  void Hide();

 private:
  void OnClickTabItems(int index);
  void OnClickGame(GameType game);
  void SetGlowing(bool glowing);

  Dropdown _tabs = Find<Dropdown>("tabs");
  ScrollView _scrollBar = Find<ScrollView>("gameScroll");
  bool _showUltimate = false;
};

}  // namespace quenby
