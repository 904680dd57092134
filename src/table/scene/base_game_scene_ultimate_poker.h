// The base of the ante-and-play poker tables. Every spot table has all that they need.
#pragma once

#include "table/scene/spot_table_scene.h"

namespace quenby {

using BaseGameSceneUltimatePoker = SpotTableScene;

}  // namespace quenby
