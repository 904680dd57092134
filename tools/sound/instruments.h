// The pitched instruments, each a sum of partials that fade at their own pace.
#pragma once

#include <vector>

#include "wave.h"

namespace quenby::soundgen {

struct Instrument {
  struct Partial {
    double ratio, gain;
    double decay;  // seconds to a third of its size, at middle C
  };

  std::vector<Partial> partials;
  double attack = 0.003, release = 0.08;
  double tremolo = 0;  // how far the loudness wavers
  double vibrato = 0;  // how far the pitch wavers

  // `pitch` is a MIDI note number. A higher `velocity`, up to 1, is louder and brighter.
  void Play(Wave& wave, double at, double length, int pitch, double velocity) const;
};

extern const Instrument PIANO, ELECTRIC_PIANO, VIBES, MARIMBA, CELESTA, GUITAR, BASS, FLUTE,
    CLARINET, ORGAN, STRINGS;

}  // namespace quenby::soundgen
