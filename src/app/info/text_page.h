// Pages of prose, written in a small part of Markdown:
//
//   # Title              starts a page, which a panel shows as a tab
//   ## Heading
//   A paragraph, with **bold** words. It runs on to the next empty line.
//   - A point of a list.
//   | Hand | Pays |      a table; its first row is its head, and |---| rows are skipped
//   << path/file.md      where a file is loaded, the text of another .md file below src/
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/catalogue/game_type.h"
#include "engine/ui/value.h"

namespace quenby {

struct TextBlock {
  enum class Kind { Paragraph, Heading, Bullet, TableHead, TableRow };

  Kind kind;
  std::vector<std::string> cells;  // rich text; only the rows of a table have more than one

  friend bool operator==(const TextBlock&, const TextBlock&) = default;
};

struct TextPage {
  std::string title;
  std::vector<TextBlock> blocks;
};

// Text before the first title makes a page without one.
std::vector<TextPage> ParsePages(std::string_view markdown);
// From a .md file, by its path below src/.
std::vector<TextPage> LoadPages(std::string_view path);
// From a file beside the game's scene. Empty when there is none.
std::vector<TextPage> LoadGamePages(GameType game, std::string_view file = "rules.md");

// The `blocks` of a `PageText` item.
Value ToValue(const TextPage& page);

}  // namespace quenby
