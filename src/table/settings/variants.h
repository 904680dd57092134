// The variants on offer at a table. A table's own are the pages of the variants.md beside its
// scene: a page's title is the variant's name, and its position the variant's number.
#pragma once

#include <string>
#include <vector>

#include "app/catalogue/game_type.h"
#include "app/info/text_page.h"

namespace quenby {

struct Variant {
  GameType table;  // where it is played
  int number;      // what that table calls it
  int stored;      // what the store calls it
  TextPage page;

  bool IsSameAs(const Variant& other) const {
    return table == other.table && number == other.number;
  }
};

struct VariantGroup {
  std::string name;
  std::vector<Variant> variants;
  int id = 0;
  // The chooser names even a lone variant in a tab of its own.
  bool namesLoneVariant = false;
};

struct TableVariants {
  // The variants of `table`. Without a variants.md that is one, named `soleName`.
  static std::vector<Variant> Of(GameType table, std::string soleName = "Standard");
  // The current table's own variants, stored for it alone.
  static TableVariants OfThisTable();

  // The stored choice if it is played at the current table, and otherwise that table's first.
  Variant Starting() const;

  std::string key;
  // By number, for the statistics.
  std::vector<std::string> names;
  // What the chooser shows, less any variant whose table is not in this build.
  std::vector<VariantGroup> groups;
  // Where the chosen group's id is stored, if it is.
  std::string groupKey = {};
};

// The variants of all the ante-and-play poker tables, grouped by game and stored under one key.
TableVariants CrossGameVariants();

}  // namespace quenby
