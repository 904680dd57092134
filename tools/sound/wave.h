// A mono recording, and the studio tools that shape one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <numbers>
#include <vector>

namespace quenby::soundgen {

inline constexpr double TAU = 2 * std::numbers::pi;

// Repeatable chance, so that every build makes the same sounds.
class Dice {
 public:
  explicit Dice(uint32_t seed) : _state(seed) {}

  double Between(double low, double high) {
    _state = _state * 6364136223846793005u + 1442695040888963407u;
    return low + (high - low) * static_cast<double>(_state >> 40) / (1 << 24);
  }
  // A factor within `amount` of 1.
  double Vary(double amount) { return Between(1 - amount, 1 + amount); }

 private:
  uint64_t _state;
};

// A state-variable filter, which stays stable while its frequency moves.
class Filter {
 public:
  struct Bands {
    double low, band, high;
  };

  Filter(int rate, double hertz, double q) : _rate(rate), _damping(1 / q) { Tune(hertz); }
  void Tune(double hertz);
  Bands Step(double input);

 private:
  int _rate;
  double _damping, _gain = 0, _first = 0, _second = 0;
};

struct Wave {
  int rate;
  std::vector<float> samples;

  size_t Index(double seconds) const;
  // The `count` samples from time `at` on; the wave grows to hold them.
  float* Reach(double at, size_t count);
  void Mix(const Wave& other, double gain);

  // Adds a room whose echo dies away in `decay` seconds.
  void Reverberate(double decay, double wet);
  void CutRumble();
  // Lays whatever rings on after `seconds` over the start, so that the end leads into the start.
  void FoldIntoLoop(double seconds);
  // Drops the inaudible end and fades what is left to silence.
  void TrimTail();

  // The root mean square of the loudest stretch of `window` seconds.
  double Loudness(double window) const;
  // Brings that loudness to `decibels`, and rounds off any peak that would then clip.
  void Level(double window, double decibels);

  // Writes 16-bit PCM. Throws when it cannot.
  void Save(const std::filesystem::path& file) const;
};

}  // namespace quenby::soundgen
