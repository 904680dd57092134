// Every character that the app can show is one that its bundled fonts draw: a missing glyph shows
// as an empty box on every device.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QRawFont>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/ui/resources.h"
#include "support/app_test.h"

namespace quenby {
namespace {

namespace fs = std::filesystem;

// Decodes UTF-8, calling `take` with each code point and the byte where it began.
template <class Take>
void ForEachCodePoint(std::string_view text, Take take) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length, and the mask keeps its payload bits. For E2 82 AC the length
    // is 3 and the mask 0x0F, so the point grows from 0x2 to 0x82 to 0x20AC, the euro sign.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    // The second condition keeps a character cut off at the end of the text from reading past it.
    for (int k = 1; k < length && i + k < text.size(); ++k) {
      point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    take(point, i);
    i += length;
  }
}

// What code shows is in its string literals; its comments are never shown.
std::string ShownText(const fs::path& path, const std::string& content) {
  const std::string extension = path.extension().string();
  // Documents are shown whole, so they skip the search for literals.
  if (extension == ".md" || extension == ".txt") return content;
  std::string shown;
  std::istringstream lines(content);
  for (std::string line; std::getline(lines, line);) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
      // Outside a literal two slashes start a comment, and the rest of the line is dropped. Inside
      // one, as in a web address, they are text.
      if (!quoted && line.compare(i, 2, "//") == 0) break;
      // Skips the escaped character as well, so an escaped quote does not end the literal.
      if (line[i] == '\\' && quoted) {
        ++i;
      } else if (line[i] == '"') {
        quoted = !quoted;
      } else if (quoted) {
        shown += line[i];
      }
    }
    shown += '\n';
  }
  return shown;
}

bool IsDrawnWithoutAGlyph(char32_t point) {
  // Control characters, the zero-width joiner and the variation selectors steer how their
  // neighbours are drawn and need no glyph themselves.
  return point < 0x20 || point == 0x200D || (point >= 0xFE00 && point <= 0xFE0F);
}

TEST(Glyphs, TheBundledFontsDrawEveryTextOfTheApp) {
  // Qt allows one application object in a process, and the platform setting is process-wide too.
  InOwnProcess([] {
    // Must be set before the application is constructed, which is when Qt picks its platform; this
    // one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps referring to argc and argv, so they are declared first and outlive the application.
    int argc = 1;
    char name[] = "glyphs";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);

    std::vector<QRawFont> fonts;
    for (const std::string& path : Resources::List("fonts")) {
      const std::string_view bytes = *Resources::Bytes(path);
      // The size of 20 pixels has no bearing on which characters a font supports.
      fonts.emplace_back(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), 20);
      ASSERT_TRUE(fonts.back().isValid()) << path;
    }
    ASSERT_FALSE(fonts.empty());
    const auto drawn = [&](char32_t point) {
      // One font that has the character is enough.
      return std::ranges::any_of(fonts, [&](const QRawFont& font) {
        return font.supportsCharacter(static_cast<uint>(point));
      });
    };

    std::map<char32_t, std::string> missing;  // each character, and one place that shows it
    const fs::path root(QUENBY_SOURCE_DIR);
    for (const char* folder : {"src", "art"}) {
      for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        static const std::set<std::string> TEXT_FILES{".cpp", ".h", ".qml", ".md", ".txt"};
        if (!entry.is_regular_file() || !TEXT_FILES.contains(entry.path().extension())) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(file), {}};
        ForEachCodePoint(ShownText(entry.path(), content), [&](char32_t point, size_t) {
          if (!IsDrawnWithoutAGlyph(point) && !drawn(point)) {
            // Keeps the first place found and ignores later ones, so a character is reported once
            // however often it occurs.
            missing.try_emplace(point, fs::relative(entry.path(), root).string());
          }
        });
      }
    }
    for (const auto& [point, where] : missing) {
      ADD_FAILURE() << "U+" << std::hex << std::uppercase << static_cast<uint32_t>(point) << " in "
                    << where << " has no glyph in the bundled fonts";
    }
  });
}

}  // namespace
}  // namespace quenby
