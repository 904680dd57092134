#include "games/scene_list.h"

#include "app/catalogue/scene_name.h"
#include "engine/ui/scenes.h"

namespace quenby {

void RegisterTables() {
  // Scenes::Register<Controller>(SceneName::X);
}

}  // namespace quenby
