#include "score.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace quenby::soundgen {
namespace {

// The third, the fifth and two notes of colour. Most leave the root to the bass.
const std::map<std::string, std::array<int, 4>> QUALITIES{
    {"maj7", {4, 7, 11, 0}}, {"maj9", {4, 7, 11, 2}}, {"6", {4, 7, 9, 0}},
    {"69", {4, 7, 9, 2}},    {"7", {4, 7, 10, 0}},    {"9", {4, 7, 10, 2}},
    {"7b9", {4, 7, 10, 1}},  {"sus", {5, 7, 10, 2}},  {"m7", {3, 7, 10, 0}},
    {"m9", {3, 7, 10, 2}},   {"m6", {3, 7, 9, 0}},    {"m7b5", {3, 6, 10, 0}},
    {"dim", {3, 6, 9, 0}}};

std::vector<std::vector<std::string>> Bars(std::string_view text) {
  std::vector<std::vector<std::string>> bars(1);
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    if (word == "|") {
      bars.emplace_back();
    } else {
      bars.back().push_back(word);
    }
  }
  return bars;
}

// Takes a letter and its accidental off the front of `word`.
int TakeNoteName(std::string& word) {
  const int natural = std::string_view("C D EF G A B").find(word[0]);
  const int shift = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
  word.erase(0, shift == 0 ? 1 : 2);
  return natural + shift;
}

}  // namespace

int FoldInto(int pitch, int lowest) {
  return lowest + ((pitch - lowest) % 12 + 12) % 12;
}

std::vector<Note> ReadMelody(std::string_view text, int barLength) {
  std::vector<Note> notes;
  int time = 0;
  for (const auto& bar : Bars(text)) {
    const int end = time + barLength;
    for (std::string word : bar) {
      const size_t colon = word.find(':');
      const int length = colon == word.npos ? 1 : std::stoi(word.substr(colon + 1));
      if (word[0] != '-') {
        const int name = TakeNoteName(word);
        notes.push_back({time, length, name + 12 * (std::stoi(word) + 1)});
      }
      time += length;
    }
    if (time != end) {
      throw std::runtime_error("bar " + std::to_string(end / barLength) + " does not add up in " +
                               std::string(text));
    }
  }
  return notes;
}

std::vector<Chord> ReadChords(std::string_view text, int barLength) {
  std::vector<Chord> chords;
  int time = 0;
  for (const auto& bar : Bars(text)) {
    const int length = barLength / bar.size();
    for (std::string word : bar) {
      const int root = TakeNoteName(word);
      const auto& intervals = QUALITIES.at(word);
      Chord chord{time, length, root, intervals[0], intervals[1]};
      // Keeping every chord in one octave moves each voice by the shortest step.
      std::ranges::transform(intervals, chord.voicing.begin(),
                             [&](int interval) { return FoldInto(root + interval, 54); });
      std::ranges::sort(chord.voicing);
      // A semitone at the bottom is mud, so its upper note goes on top.
      if (chord.voicing[1] - chord.voicing[0] == 1) chord.voicing[1] += 12;
      std::ranges::sort(chord.voicing);
      chords.push_back(chord);
      time += length;
    }
  }
  return chords;
}

}  // namespace quenby::soundgen
