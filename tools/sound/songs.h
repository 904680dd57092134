// The lounge music, in the order of the titles in src/app/sound/music_tracks.h.
#pragma once

#include <span>

#include "band.h"

namespace quenby::soundgen {

std::span<const Song> Songs();

}  // namespace quenby::soundgen
