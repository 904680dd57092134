// A text as the letters that a reader sees, for effects that work letter by letter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/rich_text.h"

namespace quenby {

// Without its markup, and with the bytes of each UTF-8 character kept together.
inline std::vector<std::string> SplitLetters(std::string_view text) {
  std::vector<std::string> letters;
  for (const char byte : RichText::Strip(text)) {
    const bool continues = (byte & 0xC0) == 0x80;
    if (!continues || letters.empty()) letters.emplace_back();
    letters.back() += byte;
  }
  return letters;
}

}  // namespace quenby
