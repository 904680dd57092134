// The kinds of option that a table offers. Each describes one stored value and its row in the
// settings panel, and reads the store when asked, so it also serves where there is no panel.
// A stored value that is not on offer reads as the default, unless the option says otherwise.
#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cards/pay_table.h"

namespace quenby {

struct SwitchOption {
  std::string key;
  std::string name;
  std::string note = {};
  bool defaultValue = true;
  // The open panel keeps the player's presses and stores the switch only as it closes; until then
  // the store, and so a restart, has it as it was.
  bool storedOnClose = false;

  // As stored.
  bool IsOn() const;
};

// A whole number on a slider.
struct RangeOption {
  std::string key;
  std::string name;
  int from;
  int to;
  int defaultValue;
  int step = 1;
  // The words for a value, when the number alone won't do.
  std::function<std::string(int)> describe = {};
  // Where the top of the range means something else, such as no limit: the number stored for it.
  // It reads back as the top of the range, as does the top itself.
  int storedAtTop = 0;
  // Where the top of the slider follows the table, such as the most that the bankroll can stake.
  // It stands between `from` and `to`, and may fall between two values: a value above it reads as
  // the whole value below it.
  std::function<double()> top = {};
  // A value between two steps falls to the step below it, rather than to the nearer one.
  bool cutsDown = false;
  // Each value that the player slides it to sounds a chip moving, in place of a tap.
  bool soundsChips = false;
  // Slides without a sound of its own.
  bool silent = false;
  // A minus and a plus beside the slider move it a step down or up, each tap sounding.
  bool stepButtons = false;
  // The open panel keeps where the player leaves the slider and stores it only as it closes.
  bool storedOnClose = false;
  // The panel keeps where the player leaves the slider, open or closed, for as long as the table
  // stays open, and stores it only as the table is left.
  bool storedWithTable = false;
  // Written at the slider's top end: the most the table ever offers, where the slider itself may
  // stop short of it.
  std::string topText = {};
  // A stored value outside the range reads as the nearer end of it, where it would read as the
  // default.
  bool clampsStored = false;
  // Kept in the store as a long number is, in text; a plain whole number stored before still
  // reads until the slider is stored again.
  bool storedAsLong = false;

  // As stored.
  int Value() const;
  // Puts a value of the slider in the store, in the form the store keeps for it.
  void Keep(int value) const;
  // Where the player has left the slider, if he has, else as stored.
  int Value(std::optional<int> left) const;
  double Top() const;
  // The highest value that the slider offers.
  int WholeTop() const { return static_cast<int>(std::floor(Top())); }
  // The value that a slider at `position` chooses.
  int Snap(double position) const;
  // What the store keeps for a value on the slider.
  int Stored(int value) const { return storedAtTop != 0 && value >= to ? storedAtTop : value; }
  // Where the player's slide waits on the panel before it is stored.
  bool IsHeld() const { return storedOnClose || storedWithTable; }
};

// One of a few named choices. They are stored as firstValue, firstValue + 1 and so on.
struct ChoiceOption {
  std::string key;
  std::string name;
  std::vector<std::string> choices;
  int defaultValue = 0;
  int firstValue = 0;
  // Offered in a drop-down list, for names too long to stand side by side. The list opens over the
  // rows below, so it belongs near the top of a page.
  bool listed = false;
  // The panel keeps the player's choice for as long as the table stays open, and stores it only as
  // the table is left.
  bool storedWithTable = false;
  // A stored value outside the choices reads as the nearer end of them, as on a slider.
  bool clampsStored = false;
  // A stored value outside the choices reads as this choice, where it would read as the default.
  std::optional<int> strayReadsAs = {};

  int Value() const;
  int Index() const { return Value() - firstValue; }
  // The index of a choice that waits to be stored, if there is one, else as stored.
  int Index(std::optional<int> held) const { return held ? *held - firstValue : Index(); }
};

// One of several pay tables for a bet, written as the panel shows them: a column for each table.
template <class Key>
struct PayTableOption {
  struct Line {
    Key key;
    std::string name;
    std::vector<Decimal> pays;  // 0 leaves the line out of that table.
  };

  std::string key;
  std::string name;
  std::vector<Line> lines;
  int defaultValue = 0;
  int firstValue = 0;
  // A stored table outside those offered reads as this one, where it would read as the default.
  std::optional<int> strayReadsAs = {};

  ChoiceOption AsChoice() const {
    std::vector<std::string> titles;
    while (titles.size() < lines.front().pays.size()) {
      titles.push_back("Table " + std::to_string(titles.size() + 1));
    }
    return {.key = key,
            .name = name,
            .choices = titles,
            .defaultValue = defaultValue,
            .firstValue = firstValue,
            .strayReadsAs = strayReadsAs};
  }

  PayTable<Key> Chosen() const { return Column(AsChoice().Index()); }

  // The table of one column, whichever is chosen.
  PayTable<Key> Column(size_t column) const {
    std::vector<typename PayTable<Key>::Row> rows;
    for (const Line& line : lines) {
      if (line.pays.at(column) != 0) rows.push_back({line.key, line.pays[column]});
    }
    return PayTable<Key>(std::move(rows));
  }
};

}  // namespace quenby
