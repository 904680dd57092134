// The recipe of every sound effect.
#pragma once

#include <span>

#include "foley.h"

namespace quenby::soundgen {

struct Effect {
  const char* name;  // its path below Sounds/
  void (*perform)(Wave&, Foley&);
  double decibels;  // the level of its loudest tenth of a second
  double room = 0;  // how much of the room is heard
};

std::span<const Effect> Effects();
Wave Record(const Effect& effect);

}  // namespace quenby::soundgen
