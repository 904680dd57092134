/*
 * Renders pitched notes by adding sines to a wave. Play first works out one envelope and one pitch
 * bend for the whole note, then runs each partial through both with a fade of its own. The
 * instruments are constant tables that Play only reads, so several threads can use them at once,
 * each on its own wave.
 */
#include "instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quenby::soundgen {
namespace {

// Long enough to seem steady: at middle C such a partial still has 92 percent of its size after a
// second.
constexpr double HELD = 12;  // the decay of a partial that is blown or bowed
constexpr double WAVER_HERTZ = 5.1;

// The sine of a phase in which 2^32 is a whole turn.
float Sine(uint32_t phase) {
  constexpr int BITS = 14;
  // Built on first use. The language makes other threads wait for a static local to be ready,
  // which matters because main records in parallel.
  static const auto TABLE = [] {
    std::array<float, 1 << BITS> table;
    for (size_t i = 0; i < table.size(); ++i) table[i] = std::sin(TAU * i / table.size());
    return table;
  }();
  // The top 14 bits pick one of 16384 entries, and a phase that overflows simply starts the next
  // turn.
  return TABLE[phase >> (32 - BITS)];
}

}  // namespace

void Instrument::Play(Wave& wave, double at, double length, int pitch, double velocity) const {
  constexpr double TURN = 4294967296.0;
  const size_t count = wave.Index(length + release);
  std::vector<float> envelope(count), bend(count);
  for (size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / wave.rate;
    // The waver follows the time in the wave, not in the note, so the notes of a chord waver
    // together. The wide cast holds many turns and Sine's parameter keeps just the fraction; `at`
    // must not be negative.
    const double waver = Sine(static_cast<uint64_t>((at + time) * WAVER_HERTZ * TURN));
    // Stays at 1 until `length`, then falls to 0 over `release`, and is squared below. A VIBES
    // note held for 0.12 lasts 0.57 seconds and is at a quarter halfway through its release.
    const double damper = std::min(1.0, (length + release - time) / release);
    envelope[i] = std::min(1.0, time / attack) * damper * damper * (1 + tremolo * waver);
    // Vibrato grows in over the first 0.45 seconds, so short notes stay nearly straight.
    bend[i] = 1 + vibrato * waver * std::min(1.0, time / 0.45);
  }

  const double hertz = 440 * std::exp2((pitch - 69) / 12.0);
  // Doubles every decay for each 30 semitones below middle C: pitch 30 rings twice as long, pitch
  // 90 half as long.
  const double sustain = std::exp2((60 - pitch) / 30.0);  // low notes ring longer
  float* out = wave.Reach(at, count);
  for (const Partial& partial : partials) {
    const double cycles = hertz * partial.ratio / wave.rate;
    // Stops short of half the sample rate, which leaves room for vibrato. At 48000 the limit is
    // 20160 Hz, so VIBES at pitch 96 loses its top partial, which would lie near 21035 Hz.
    if (cycles > 0.42) continue;
    const double fade = std::exp(-1 / (partial.decay * sustain * wave.rate));
    // Higher partials lose more when a note is soft. At velocity 0.5 the first partial is scaled
    // by 0.5 but one at ratio 4 by 0.35.
    double size = partial.gain * std::pow(velocity, 1 + 0.25 * std::log2(partial.ratio));
    uint32_t phase = 0;
    // A partial only ever shrinks, so once it is too faint to hear the rest of it can be skipped.
    for (size_t i = 0; i < count && size > 2e-5; ++i, size *= fade) {
      out[i] += size * envelope[i] * Sine(phase);
      phase += static_cast<uint32_t>(cycles * bend[i] * TURN);
    }
  }
}

// Stiff strings run slightly sharp in their upper partials, and a note's strings beat together.
const Instrument PIANO{.partials = {{1, 0.6, 0.55},
                                    {1.0012, 0.4, 2.2},
                                    {2.001, 0.34, 0.5},
                                    {2.003, 0.18, 1.5},
                                    {3.005, 0.26, 0.7},
                                    {4.012, 0.17, 0.55},
                                    {5.024, 0.11, 0.42},
                                    {6.04, 0.07, 0.33},
                                    {7.065, 0.03, 0.25},
                                    {9.14, 0.025, 0.15}},
                       .release = 0.16};

const Instrument ELECTRIC_PIANO{.partials = {{1, 1, 1.6},
                                             {2, 0.36, 0.8},
                                             {3, 0.17, 0.45},
                                             {4, 0.07, 0.3},
                                             {5, 0.04, 0.2},
                                             {7.02, 0.09, 0.07},
                                             {14.1, 0.03, 0.025}},
                                .release = 0.12,
                                .tremolo = 0.12};

const Instrument VIBES{.partials = {{1, 1, 2}, {4, 0.3, 0.45}, {10.05, 0.08, 0.08}},
                       .attack = 0.002,
                       .release = 0.45,
                       .tremolo = 0.25};

// The release outlasts the decay of the first partial, so even a note held for 0.05 rings out by
// itself.
const Instrument MARIMBA{.partials = {{1, 1, 0.42}, {3.99, 0.36, 0.09}, {9.9, 0.1, 0.025}},
                         .attack = 0.0015,
                         .release = 0.5};

const Instrument CELESTA{
    .partials = {{1, 1, 1.1}, {2, 0.2, 0.6}, {3, 0.06, 0.3}, {4.02, 0.12, 0.2}, {6.27, 0.05, 0.07}},
    .attack = 0.0015,
    .release = 0.5};

// Plucked a fifth of the way along, which all but leaves out the fifth partial.
const Instrument GUITAR{.partials = {{1, 1, 0.95},
                                     {2, 0.62, 0.6},
                                     {3, 0.4, 0.38},
                                     {4, 0.18, 0.26},
                                     {5, 0.03, 0.2},
                                     {6, 0.09, 0.14},
                                     {7, 0.1, 0.1},
                                     {8, 0.07, 0.07},
                                     {11, 0.03, 0.04}},
                        .release = 0.1};

// Rich in the second and third partials, so that a small speaker still carries the line.
const Instrument BASS{.partials = {{1, 1, 0.55},
                                   {2, 0.75, 0.3},
                                   {3, 0.42, 0.18},
                                   {4, 0.22, 0.11},
                                   {5, 0.12, 0.07},
                                   {7, 0.06, 0.035},
                                   {10, 0.03, 0.015}},
                      .attack = 0.007,
                      .release = 0.06};

// The fifth partial is gone almost at once and gives the note a breathy start; the others fade
// slowly and leave a purer tone.
const Instrument FLUTE{
    .partials = {{1, 1, HELD}, {2, 0.26, 3}, {3, 0.12, 2}, {4, 0.03, 1}, {5, 0.03, 0.1}},
    .attack = 0.05,
    .release = 0.11,
    .tremolo = 0.07,
    .vibrato = 0.004};

// The odd partials dominate, which makes the tone hollow.
const Instrument CLARINET{
    .partials =
        {{1, 1, HELD}, {2, 0.05, 4}, {3, 0.42, 4}, {4, 0.05, 3}, {5, 0.17, 2}, {7, 0.05, 1}},
    .attack = 0.035,
    .release = 0.09,
    .vibrato = 0.0025};

// The third partial appears twice: one is held, the other dies within a fraction of a second and
// marks the start of the note.
const Instrument ORGAN{
    .partials = {{1, 1, HELD}, {2, 0.55, HELD}, {3, 0.22, HELD}, {3, 0.3, 0.16}, {4, 0.12, HELD}},
    .attack = 0.008,
    .release = 0.05,
    .tremolo = 0.14,
    .vibrato = 0.002};

// Pairs on either side of a harmonic beat slowly, like several players. The slow attack means that
// a note held for 0.2 seconds only gets to about half its level.
const Instrument STRINGS{.partials = {{0.998, 0.6, HELD},
                                      {1.002, 0.35, HELD},
                                      {1.995, 0.2, HELD},
                                      {2.004, 0.3, HELD},
                                      {2.994, 0.18, HELD},
                                      {3.008, 0.1, HELD},
                                      {4.005, 0.11, HELD},
                                      {4.99, 0.07, HELD},
                                      {6.01, 0.04, HELD}},
                         .attack = 0.4,
                         .release = 0.6,
                         .vibrato = 0.002};

}  // namespace quenby::soundgen
