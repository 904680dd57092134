// The jackpot panel of the poker tables.
#pragma once

#include "table/jackpot/base_jackpot_panel_controller.h"

namespace quenby {

enum class GameType;

class MorvaneJackpotController : public BaseJackpotPanelController {
 public:
  MorvaneJackpotController(Node node, GameType game)
      : BaseJackpotPanelController(std::move(node)), _myGameType(game) {}

  // Takes effect at the next Init.
  void SetGameType(GameType game) { _myGameType = game; }
  void Init() override;

 private:
  GameType _myGameType;
};

}  // namespace quenby
