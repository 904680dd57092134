// Unpitched sounds, from two ingredients: a body that rings when struck, and filtered noise.
#pragma once

#include <initializer_list>

#include "wave.h"

namespace quenby::soundgen {

// One way in which a struck body vibrates. It falls to a third of its size in `decay` seconds.
struct Mode {
  double hertz, gain, decay;
};

// A band of noise that swells for `attack` seconds and is gone after `length`.
struct Rustle {
  double fromHertz, toHertz;
  double q = 0.8;
  double attack, length;
  double grain = 0;  // from 0, smooth as air, to 1, rough as paper on cloth
};

class Foley {
 public:
  Foley(Wave& wave, uint32_t seed) : _wave(wave), _dice(seed) {}

  // `tuning` scales every frequency: no two chips are quite alike.
  void Strike(double at, double gain, std::initializer_list<Mode> modes, double tuning = 1);
  void Rub(double at, double gain, const Rustle& rustle);

  void Click(double at, double gain, double hertz);
  void Thud(double at, double gain);  // something light lands on felt
  void Chip(double at, double gain);
  void Coin(double at, double gain);
  void Die(double at, double gain);
  void Bell(double at, double gain, double hertz);

  Dice& Chance() { return _dice; }

 private:
  Wave& _wave;
  Dice _dice;
};

}  // namespace quenby::soundgen
