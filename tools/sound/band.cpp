/*
 * Turns a Song into one mixed wave. Record makes a Band, which reads the chords once and then
 * plays each part into a wave of its own: the melody from its notes, and the chords, bass and
 * drums from the groove's pattern strings. Positions are counted in eighths and become seconds
 * only in Time and Loosely. The parts share one Dice, so the order in which Record asks for them
 * is part of the result.
 */
#include "band.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "foley.h"
#include "score.h"

namespace quenby::soundgen {
namespace {

constexpr int RATE = 24000;
constexpr int LOWEST_BASS_NOTE = 35;

// Ties one of the groove's pattern strings to the way its hits sound, so a new drum needs only a
// new entry in DRUMS.
struct Drum {
  std::string_view Groove::*pattern;
  void (*hit)(Foley&, double at, double gain);
};

constexpr Drum DRUMS[] = {
    {&Groove::kick,
     [](Foley& foley, double at, double gain) {
       foley.Strike(at, gain, {{62, 0.5, 0.06}, {118, 0.22, 0.025}});
     }},
    {&Groove::brush,
     [](Foley& foley, double at, double gain) {
       foley.Rub(
           at - 0.012, gain * 0.55,
           {.fromHertz = 3600, .toHertz = 2400, .attack = 0.018, .length = 0.3, .grain = 0.2});
     }},
    {&Groove::ride,
     [](Foley& foley, double at, double gain) {
       foley.Rub(at, gain * 0.26,
                 {.fromHertz = 7600, .toHertz = 6600, .q = 2, .attack = 0.001, .length = 0.7});
       foley.Strike(at, gain * 0.014,
                    {{3170, 1, 0.2}, {4410, 1, 0.16}, {5230, 1, 0.2}, {6890, 1, 0.12}});
     }},
    {&Groove::hat,
     [](Foley& foley, double at, double gain) {
       foley.Rub(at, gain * 0.5,
                 {.fromHertz = 7500, .toHertz = 7500, .q = 1.5, .attack = 0.002, .length = 0.07});
     }},
    {&Groove::rim,
     [](Foley& foley, double at, double gain) {
       foley.Strike(at, gain, {{470, 0.22, 0.012}, {1240, 0.3, 0.009}, {2300, 0.14, 0.005}});
       foley.Click(at, gain * 0.3, 3000);
     }},
    {&Groove::shaker,
     [](Foley& foley, double at, double gain) {
       // Starts ahead of the hit. Loosely makes each hit at least 0.022 s late, so even at step 0
       // this begins at 0.002 s or later; a larger lead would need a larger lateness.
       foley.Rub(at - 0.02, gain * 0.36,
                 {.fromHertz = 5600,
                  .toHertz = 7000,
                  .q = 1.6,
                  .attack = 0.026,
                  .length = 0.12,
                  .grain = 0.4});
     }},
    {&Groove::conga,
     [](Foley& foley, double at, double gain) {
       // Drums passes about 1 for an x and about 0.5 for other symbols, so 0.7 tells the strong
       // hits from the soft ones.
       foley.Strike(at, gain, {{205, 0.4, 0.06}, {322, 0.16, 0.035}, {455, 0.1, 0.02}},
                    gain > 0.7 ? 1 : 1.33);
       foley.Click(at, gain * 0.25, 1800);
     }},
};

class Band {
 public:
  explicit Band(const Song& song)
      : _song(song),
        _groove(song.groove),
        _chords(ReadChords(song.chords, _groove.barLength)),
        _length(_chords.back().start + _chords.back().length) {}

  double Seconds() const { return Time(_length); }

  Wave Lead() {
    Wave wave{RATE};
    for (const Note& note : ReadMelody(_song.melody, _groove.barLength)) {
      // Only the start is checked: a last note may ring on past the end, and Record folds the wave
      // afterwards.
      if (note.start >= _length) throw std::runtime_error("a melody outlasts its chords");
      const double stress = note.length > 1 ? 0.85 : 0.72;
      Play(wave, _song.lead, note.start, note.length, note.pitch, stress);
    }
    return wave;
  }

  Wave Accompaniment() {
    Wave wave{RATE};
    ForEachNote(_groove.chords, [&](char symbol, int step, int length) {
      // A chord held across a change from the eighth before it is the coming one, played early.
      const Chord& chord = ChordAt(symbol == 'x' && length > 1 ? step + 1 : step);
      if (symbol != 'x') {
        // Rings for four eighths at most and never into the next chord: at step 14 of a chord that
        // covers 8 to 15, it gets 2.
        const int ringing = std::min(4, chord.start + chord.length - step);
        Play(wave, _song.accompaniment, step, ringing, chord.voicing[symbol - '1'], 0.6);
        return;
      }
      double roll = 0;
      // The chord is rolled: each pitch enters 7 ms after the one before, so a fourth would come
      // 21 ms after the first.
      for (int pitch : chord.voicing) {
        Play(wave, _song.accompaniment, step, length, pitch, 0.55, roll);
        roll += 0.007;
      }
    });
    return wave;
  }

  Wave Bass() {
    Wave wave{RATE};
    ForEachNote(_groove.bass, [&](char symbol, int step, int length) {
      Play(wave, BASS, step, length, BassPitch(symbol, step, length), symbol == 'R' ? 0.9 : 0.78);
    });
    return wave;
  }

  Wave Drums() {
    Wave wave{RATE};
    Foley foley(wave, 11);
    for (const Drum& drum : DRUMS) {
      ForEachNote(_groove.*drum.pattern, [&](char symbol, int step, int) {
        drum.hit(foley, Loosely(step), (symbol == 'x' ? 1 : 0.5) * _dice.Vary(0.15));
      });
    }
    return wave;
  }

 private:
  // Two steps make a beat, and swing places the odd one within it. At tempo 120 with a swing of
  // 0.6, step 3 falls at (1 + 0.6) * 60 / 120 = 0.8 s and step 4 at 1 s.
  double Time(int step) const { return (step / 2 + step % 2 * _groove.swing) * 60 / _song.tempo; }

  // Nobody plays exactly on the beat. Everything is a little late, so nothing precedes the start.
  double Loosely(int step) { return Time(step) + _dice.Between(0.022, 0.032); }

  void Play(Wave& wave, const Instrument& instrument, int step, int length, int pitch,
            double velocity, double delay = 0) {
    // The length comes from the exact grid, so the looseness moves a note without stretching it.
    // The 0.92 leaves a short gap before the next.
    instrument.Play(wave, Loosely(step) + delay, (Time(step + length) - Time(step)) * 0.92, pitch,
                    velocity * _dice.Vary(0.1));
  }

  // Steps past the end wrap round to the first chord. A match is always found, since the last
  // chord ends at _length.
  const Chord& ChordAt(int step) const {
    return *std::ranges::find_if(
        _chords, [&](const Chord& chord) { return step % _length < chord.start + chord.length; });
  }

  // A chord's first step gets the root whatever the symbol. A symbol other than R, 3 and 5 leads
  // into the next note's chord from a semitone below its root: 42 before a root of 43. At the
  // song's end that is the first chord again.
  int BassPitch(char symbol, int step, int length) const {
    const Chord& chord = ChordAt(step);
    const int root = FoldInto(chord.root, LOWEST_BASS_NOTE);
    if (symbol == 'R' || step == chord.start) return root;
    if (symbol == '3') return root + chord.third;
    if (symbol == '5') return FoldInto(root + chord.fifth, LOWEST_BASS_NOTE + 3);
    return FoldInto(ChordAt(step + length).root, LOWEST_BASS_NOTE) - 1;
  }

  // A dot is a rest and a dash holds the note before it, so "x--." gives one visit with a length
  // of 3. The pattern repeats until the chords end.
  template <class Visit>
  void ForEachNote(std::string_view pattern, Visit visit) const {
    const auto at = [&](int step) { return pattern[step % pattern.size()]; };
    for (int step = 0; step < _length; ++step) {
      if (at(step) == '.' || at(step) == '-') continue;
      int length = 1;
      while (at(step + length) == '-') ++length;
      visit(at(step), step, length);
    }
  }

  const Song& _song;
  const Groove& _groove;
  // Members are initialised in the order declared here: _chords needs _groove, and _length needs
  // _chords.
  const std::vector<Chord> _chords;
  const int _length;
  Dice _dice{3};
};

}  // namespace

Wave Record(const Song& song) {
  Band band(song);
  const double seconds = band.Seconds();
  Wave mix{RATE};
  // Each player is levelled alone, so the balance is the same whatever the instruments.
  const auto add = [&](const Wave& part, double decibels) {
    // Dividing by the part's own loudness comes first, then the decibels set the balance: -12
    // gives a factor of about 0.25.
    mix.Mix(part, std::pow(10, decibels / 20) / part.Loudness(seconds));
  };
  add(band.Lead(), 0);
  add(band.Accompaniment(), -3.5);
  add(band.Drums(), -12);
  // The bass is added after this line, so it stays out of the reverberation.
  mix.Reverberate(1.6, 0.38);
  add(band.Bass(), -1.5);
  mix.CutRumble();
  // Has to follow the reverberation, so that its tail is folded in too. Levelling comes last, as
  // each step before it can change the loudness.
  mix.FoldIntoLoop(seconds);
  mix.Level(seconds, -25);
  return mix;
}

}  // namespace quenby::soundgen
