// The base of the ante-and-play poker tables, whose variants have titles of their own.
#pragma once

#include "app/info/playing_panel.h"
#include "table/scene/spot_table_scene.h"

namespace quenby {

class BaseGameSceneUltimatePoker : public SpotTableScene {
 protected:
  using SpotTableScene::SpotTableScene;

  PlayingPanel _playingPanel{Find("tableTitle")};
};

}  // namespace quenby
