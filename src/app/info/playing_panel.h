// The label that names the game being played.
#pragma once

#include <string_view>

#include "engine/ui/controls.h"

namespace quenby {

class PlayingPanel {
 public:
  // Starts with the name of the current game.
  explicit PlayingPanel(Node label);

  // For a table that plays a variant with a name of its own, which then stands alone.
  void SetNewGameName(std::string_view name);

 private:
  Text _playingText;
};

}  // namespace quenby
