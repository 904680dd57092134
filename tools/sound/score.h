// Reads lead sheets. Bars are parted by "|" and time is counted in eighth notes.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace quenby::soundgen {

struct Note {
  int start, length, pitch;
};

struct Chord {
  int start, length;
  int root;                    // 0 is C
  int third, fifth;            // semitones above the root
  std::array<int, 4> voicing;  // pitches around middle C, lowest first
};

// "E5:3 Bb4 -:4 | ...": a pitch or a rest, and its length unless that is 1. Throws on a bar that
// does not add up.
std::vector<Note> ReadMelody(std::string_view text, int barLength);

// "Fmaj9 | Gm7 C9 | ...": the chords of a bar share it equally.
std::vector<Chord> ReadChords(std::string_view text, int barLength);

// The pitch of that name in the octave that starts at `lowest`.
int FoldInto(int pitch, int lowest);

}  // namespace quenby::soundgen
