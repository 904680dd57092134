/*
 * Adds unpitched sounds to a wave it shares with its caller. Strike sums decaying sines, Rub
 * shapes filtered noise, Click is a very short Rub, and the other methods layer Strike with one of
 * those two. Noise and random tuning draw on the same dice, so a change to the length or order of
 * one sound also alters the random values that later sounds get.
 */
#include "foley.h"

#include <cmath>
#include <complex>

namespace quenby::soundgen {

void Foley::Strike(double at, double gain, std::initializer_list<Mode> modes, double tuning) {
  for (const Mode& mode : modes) {
    const double hertz = mode.hertz * tuning;
    // Near half the sample rate a mode would fold back as a false lower tone. At 48000 the limit
    // is 21600 Hz.
    if (hertz > _wave.rate * 0.45) continue;
    // After eight decay times a mode is down to e^-8, about 0.03 percent, so the cut makes no
    // click.
    const size_t count = _wave.Index(mode.decay * 8);
    const auto turn =
        std::polar(std::exp(-1 / (mode.decay * _wave.rate)), TAU * hertz / _wave.rate);
    // A real starting value has no imaginary part, so each mode begins at zero and not with a
    // jump.
    std::complex<double> swing = gain * mode.gain;
    float* out = _wave.Reach(at, count);
    for (size_t i = 0; i < count; ++i, swing *= turn) out[i] += swing.imag();
  }
}

void Foley::Rub(double at, double gain, const Rustle& rustle) {
  const size_t count = _wave.Index(rustle.length);
  const size_t grainSize = _wave.Index(0.0012);
  float* out = _wave.Reach(at, count);
  Filter filter(_wave.rate, rustle.fromHertz, rustle.q);
  Filter soften(_wave.rate, 2.5 * std::max(rustle.fromHertz, rustle.toHertz), 0.7);
  double roughness = 1;
  for (size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / _wave.rate;
    if (i % grainSize == 0) {
      filter.Tune(std::lerp(rustle.fromHertz, rustle.toHertz, time / rustle.length));
      // If the draws are spread evenly, three times their square averages 1, so `grain` changes
      // the texture and hardly the level. At 0.45 the factor runs from 0.55 to 1.9.
      roughness = std::lerp(1.0, 3 * std::pow(_dice.Between(0, 1), 2), rustle.grain);
    }
    const double envelope =
        time < rustle.attack
            ? std::pow(time / rustle.attack, 1.5)
            : std::pow((rustle.length - time) / (rustle.length - rustle.attack), 3);
    const double noise = filter.Step(_dice.Between(-1, 1) * roughness).band;
    out[i] += gain * envelope * soften.Step(noise).low;
  }
}

void Foley::Click(double at, double gain, double hertz) {
  Rub(at, gain, {.fromHertz = hertz, .toHertz = hertz, .attack = 0.0003, .length = 0.008});
}

void Foley::Thud(double at, double gain) {
  Strike(at, gain, {{135, 0.35, 0.012}, {235, 0.3, 0.009}, {410, 0.2, 0.005}}, _dice.Vary(0.08));
  Rub(at, gain * 2, {.fromHertz = 700, .toHertz = 400, .attack = 0.001, .length = 0.04});
}

// Clay is hard and dead: high modes that are over in a few milliseconds.
void Foley::Chip(double at, double gain) {
  const auto some = [&](double size) { return size * _dice.Vary(0.5); };
  Strike(at, gain,
         {{1180, some(0.14), 0.0025},
          {2650, some(0.34), 0.0045},
          {4150, some(0.5), 0.007},
          {5480, some(0.36), 0.0055},
          {7350, some(0.24), 0.004},
          {9900, some(0.14), 0.0025}},
         _dice.Vary(0.07));
  Click(at, gain * 1.3, 4500);
}

// The modes of a free metal disc; the first is split in two, which makes it shimmer.
void Foley::Coin(double at, double gain) {
  Strike(at, gain,
         {{3320, 0.4, 0.06},
          {3347, 0.25, 0.07},
          {5740, 0.32, 0.045},
          {7730, 0.24, 0.035},
          {12980, 0.08, 0.018}},
         _dice.Vary(0.14));
  Click(at, gain * 0.8, 6500);
}

void Foley::Die(double at, double gain) {
  Strike(at, gain, {{1750, 0.4, 0.004}, {2900, 0.45, 0.0035}, {4700, 0.3, 0.002}}, _dice.Vary(0.2));
  // Left at its own tuning, so the cup keeps its pitch while the dice vary.
  Strike(at, gain, {{430, 0.22, 0.012}, {820, 0.26, 0.009}});  // the cup
  Click(at, gain, 3000);
}

void Foley::Bell(double at, double gain, double hertz) {
  // These are ratios, not hertz: the pitch goes in as the tuning. At 2093 Hz the first two beat
  // about six times a second.
  Strike(at, gain,
         {{1, 0.6, 0.24},
          {1.003, 0.25, 0.26},
          {2.01, 0.12, 0.14},
          {2.76, 0.22, 0.1},
          {5.4, 0.08, 0.04}},
         hertz);
  Click(at, gain * 0.4, 5000);
}

}  // namespace quenby::soundgen
