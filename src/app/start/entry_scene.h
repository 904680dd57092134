// The first screen of either edition, which gives way to the first table.
#pragma once

#include <optional>

#include "app/catalogue/game_type.h"
#include "engine/ui/view.h"

namespace quenby {

class EntryScene : public View {
 public:
  // Starts the single-game edition of `isolateGame`, or with nothing the multi-game edition.
  static void Load(std::optional<GameType> isolateGame);

  explicit EntryScene(Node node);
};

}  // namespace quenby
