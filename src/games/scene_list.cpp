#include "games/scene_list.h"

#include "app/catalogue/scene_name.h"
#include "engine/ui/scenes.h"
#include "games/holdem_dealer/holdem_bonus/mv_scene_controller.h"

namespace quenby {

void RegisterTables() {
  Scenes::Register<MvSceneController>(SceneName::Morvane);
}

}  // namespace quenby
