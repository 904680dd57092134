// A four-piece band that plays a lead sheet in a groove, as a loop without a seam.
#pragma once

#include <string_view>

#include "instruments.h"

namespace quenby::soundgen {

// Each part is a pattern with a character for each eighth note, repeated to the end. In all of
// them "." is silence and "-" holds the note before.
struct Groove {
  int barLength = 8;
  double swing = 0.5;       // the share of a beat that its first eighth takes
  std::string_view bass;    // R root, 3 third, 5 fifth, > a step toward the next chord
  std::string_view chords;  // x the whole chord, 1 to 4 one of its notes, left to ring
  // For the drums "x" is a stroke and "o" a light one.
  std::string_view kick = ".", brush = ".", ride = ".", hat = ".", rim = ".", shaker = ".",
                   conga = ".";
};

struct Song {
  double tempo;  // beats a minute
  const Groove& groove;
  const Instrument& lead;
  const Instrument& accompaniment;
  std::string_view chords, melody;
};

Wave Record(const Song& song);

}  // namespace quenby::soundgen
