/*
 * Turns the small Markdown into pages of blocks, and a page into the value a panel shows. The
 * loaders first put shared files in place, then ParsePages walks the trimmed lines, starting a
 * page at each title and giving other text to AddLine. Bold marks are replaced last, once wrapped
 * lines have been joined.
 */
#include "app/info/text_page.h"

#include <algorithm>

#include "app/catalogue/game_catalogue.h"
#include "engine/ui/resources.h"

namespace quenby {
namespace {

using Kind = TextBlock::Kind;

// Strips carriage returns as well as spaces, so files with Windows line ends parse alike. The
// early return matters because substr throws when it starts at npos.
std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \r");
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(" \r") - first + 1);
}

// The trimmed pieces of `text`, each ended by `mark` or by the end.
std::vector<std::string_view> Split(std::string_view text, char mark) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const size_t end = std::min(text.find(mark), text.size());
    pieces.push_back(Trim(text.substr(0, end)));
    // The last piece may have no mark after it, hence the bound. A closing mark adds no empty
    // piece: " Hand | Pays |" gives "Hand" and "Pays".
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

void MarkBold(std::string& text) {
  bool open = false;
  // Marks open and close in turn, so "a **b** c" becomes "a <b>b</b> c". A replacement holds no
  // "**", so the loop ends.
  for (size_t at; (at = text.find("**")) != text.npos; open = !open) {
    text.replace(at, 2, open ? "</b>" : "<b>");
  }
}

// `continues` says that the line before was part of the last block.
void AddLine(std::vector<TextBlock>& blocks, std::string_view line, bool continues) {
  const auto follows = [&](Kind one, Kind other) {
    // `continues` is tested first because back() needs a block, and a new page has none.
    return continues && (blocks.back().kind == one || blocks.back().kind == other);
  };
  if (line.starts_with("## ")) {
    blocks.push_back({Kind::Heading, {std::string(line.substr(3))}});
  } else if (line.starts_with("- ")) {
    blocks.push_back({Kind::Bullet, {std::string(line.substr(2))}});
  } else if (line.starts_with('|')) {
    // A line such as |---|---| adds no block, so the head stays last and the next line becomes a
    // row.
    if (line.find_first_not_of("|-: ") == line.npos) return;
    const auto cells = Split(line.substr(1), '|');
    const Kind kind = follows(Kind::TableHead, Kind::TableRow) ? Kind::TableRow : Kind::TableHead;
    blocks.push_back({kind, {cells.begin(), cells.end()}});
  } else if (follows(Kind::Paragraph, Kind::Bullet)) {
    blocks.back().cells[0].append(" ").append(line);
  } else {
    blocks.push_back({Kind::Paragraph, {std::string(line)}});
  }
}

// Puts the text of each file named on a line of its own after "<< " in that line's place.
std::string WithShared(std::string_view markdown) {
  std::string text;
  for (const std::string_view line : Split(markdown, '\n')) {
    // Goes one level deep: a "<< " line inside the shared text is not followed.
    text.append(line.starts_with("<< ") ? Resources::Text(line.substr(3)) : std::string(line));
    text.append("\n");
  }
  return text;
}

}  // namespace

std::vector<TextPage> ParsePages(std::string_view markdown) {
  std::vector<TextPage> pages;
  bool continues = false;
  for (const std::string_view line : Split(markdown, '\n')) {
    if (line.empty()) {
      continues = false;
    } else if (line.starts_with("# ")) {
      pages.push_back({std::string(line.substr(2))});
      continues = false;
    } else {
      if (pages.empty()) pages.emplace_back();
      AddLine(pages.back().blocks, line, continues);
      continues = !pages.back().blocks.empty();
    }
  }
  for (TextPage& page : pages) {
    // Works on joined text, so a bold span may start on one line and end on the next, but not
    // cross into another cell.
    for (TextBlock& block : page.blocks) std::ranges::for_each(block.cells, MarkBold);
  }
  return pages;
}

std::vector<TextPage> LoadPages(std::string_view path) {
  return ParsePages(WithShared(Resources::Text(path)));
}

std::vector<TextPage> LoadGamePages(GameType game, std::string_view file) {
  const std::string folder = "Games/" + Utility::GetGameSceneNameFromGameType(game) + "/";
  return ParsePages(WithShared(Resources::Bytes(folder + std::string(file)).value_or("")));
}

Value ToValue(const TextPage& page) {
  // Indexed by TextBlock::Kind, so the order must match the enum: TableRow is 4 and gives "row".
  constexpr const char* KIND_NAMES[] = {"paragraph", "heading", "bullet", "head", "row"};
  Value::List blocks;
  for (const TextBlock& block : page.blocks) {
    blocks.push_back(
        Value::Map{{"kind", KIND_NAMES[static_cast<int>(block.kind)]}, {"cells", block.cells}});
  }
  return blocks;
}

}  // namespace quenby
