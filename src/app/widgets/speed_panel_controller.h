// The chooser of a table's pace, kept for each game. Its node is a SpeedPanel.qml.
#pragma once

#include <functional>
#include <string>

#include "app/catalogue/game_type.h"
#include "engine/ui/view.h"

namespace quenby {

class SpeedPanelController : public View {
 public:
  static constexpr int NORMAL_LEVEL = 2;
  static constexpr int TOP_LEVEL = 4;

  // Starts at the game's stored level. `onChanged` runs after each tap.
  SpeedPanelController(Node node, GameType gameType, std::function<void()> onChanged = {});

  // -1 keeps the level.
  void Show(int speed = -1);
  void Dissmiss() { SetActive(false); }

  int GetCurrentSpeed() const { return _currentSpeedLevel; }
  // The factor on the table's durations: from 1.55 at level 0 to 0.45 at the top.
  // The factor that a table's waits are multiplied by at a level: 1 at the normal one.
  static constexpr double FactorAt(int level) { return 1 - 0.275 * (level - NORMAL_LEVEL); }
  double SpeedFactor() const { return FactorAt(_currentSpeedLevel); }

 private:
  std::string _key;
  int _currentSpeedLevel;
};

}  // namespace quenby
