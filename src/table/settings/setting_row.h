// One entry of a settings panel, and how each kind of option becomes one.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "table/settings/options.h"

namespace quenby {

// A pay table option with its pays as text.
struct PayGrid {
  ChoiceOption choice;
  std::vector<std::string> hands;
  std::vector<std::vector<std::string>> columns;
};

// A button that opens something else.
struct SettingLink {
  std::string name;
  std::string note;
  std::function<void()> open;
  std::string action = "Change";
  // What is chosen there now, shown beside the button. Without it the row shows nothing.
  std::function<std::string()> value = {};
  // With it, arrows beside the value step to the choice before (-1) or after (1) without opening
  // anything.
  std::function<void(int)> step = {};
};

struct SettingRow {
  std::variant<SwitchOption, RangeOption, ChoiceOption, PayGrid, SettingLink> option;
  // Asked anew after every change of an option or the variant. Without it the row always shows.
  std::function<bool()> shownWhen = {};

  bool IsShown() const { return !shownWhen || shownWhen(); }
};

template <class Key>
PayGrid ToPayGrid(const PayTableOption<Key>& option) {
  PayGrid grid{option.AsChoice(), {}, {}};
  grid.columns.resize(grid.choice.choices.size());
  for (const auto& line : option.lines) {
    grid.hands.push_back(line.name);
    for (size_t i = 0; i < grid.columns.size(); ++i) {
      grid.columns[i].push_back(line.pays.at(i) == 0 ? "–" : line.pays[i].ToString());
    }
  }
  return grid;
}

}  // namespace quenby
