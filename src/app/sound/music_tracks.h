// The lounge music. A stored playlist refers to a track by its place here, and `tools/sound` writes
// track N to Sounds/Music/trackN.wav.
#pragma once

#include <array>

namespace quenby {

struct MusicTrack {
  const char* title;
  const char* style;
};

inline constexpr std::array<MusicTrack, 10> MUSIC_TRACKS{{
    {"Velvet Hour", "Swing, with vibraphone"},
    {"Harbour Lanterns", "Bossa nova, with flute"},
    {"Last Call", "Ballad for piano and strings"},
    {"Palm Court", "Rumba, with marimba"},
    {"Chandelier Waltz", "Jazz waltz, with celesta"},
    {"Midnight Marquee", "Slow groove, with electric piano"},
    {"Green Baize Blues", "Shuffle for guitar and organ"},
    {"Riviera Terrace", "Cha-cha, with flute"},
    {"Top Hat Stroll", "Two-step, with clarinet"},
    {"First Light", "Nocturne, with guitar"},
}};

}  // namespace quenby
