// Decisions that name card positions, as "hold034" or "switch12".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quenby::lab {

// Every name of `word` followed by rising positions below `count`, the bare word first.
inline std::vector<std::string> PositionDecisions(const std::string& word, int count) {
  std::vector<std::string> names;
  for (int mask = 0; mask < (1 << count); ++mask) {
    std::string name = word;
    for (int position = 0; position < count; ++position) {
      if ((mask & (1 << position)) != 0) name += static_cast<char>('0' + position);
    }
    names.push_back(name);
  }
  return names;
}

// The positions that a decision of `word` names, or none when it is another decision.
inline std::optional<std::vector<int>> PositionsOf(const std::string& decision,
                                                   const std::string& word) {
  if (!decision.starts_with(word)) return std::nullopt;
  std::vector<int> positions;
  for (const char digit : decision.substr(word.size())) positions.push_back(digit - '0');
  return positions;
}

}  // namespace quenby::lab
