/*
 * Turns a small tag markup into plain words or HTML. Scan walks the text once, handing each tag
 * that ReadTag recognises to one callback and each other byte to a second; Strip and ToHtml differ
 * only in those callbacks. Malformed tags come through as ordinary characters.
 */
#include "engine/core/rich_text.h"

#include <algorithm>
#include <optional>

namespace quenby::RichText {
namespace {

// Invisible, and no tag starts with it.
constexpr std::string_view WORD_JOINER = "\u2060";

struct Tag {
  size_t length;
  std::string style;  // empty for a closing tag
};

bool ConsistsOf(std::string_view text, std::string_view allowed) {
  return !text.empty() && text.find_first_not_of(allowed) == std::string_view::npos;
}

// The tag that `text` starts with.
std::optional<Tag> ReadTag(std::string_view text) {
  if (!text.starts_with('<')) return std::nullopt;
  // Looks at 18 bytes at most, the longest tag's 17 and one for the literal's null, so a lone '<'
  // never sets off a search of the whole text.
  const size_t end = text.substr(0, sizeof "<color=#RRGGBBAA>").find('>');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view body = text.substr(1, end - 1);
  const size_t length = end + 1;

  if (body == "/b" || body == "/size" || body == "/color") return Tag{length, ""};
  if (body == "b") return Tag{length, "font-weight:700"};
  if (body.starts_with("size=")) {
    const std::string size(body.substr(5));
    // The length check comes before stoi, which therefore cannot overflow. Sizes 0 and 1000 are
    // refused and stay visible as text.
    if (size.size() <= 3 && ConsistsOf(size, "0123456789") && std::stoi(size) > 0) {
      return Tag{length, "font-size:" + size + "px"};
    }
  }
  if (body.starts_with("color=#")) {
    const std::string hex(body.substr(7));
    if ((hex.size() == 6 || hex.size() == 8) && ConsistsOf(hex, "0123456789abcdefABCDEF")) {
      // 11223380 becomes #80112233; with six digits the first part is empty.
      return Tag{length, "color:#" + hex.substr(6) + hex.substr(0, 6)};  // Qt puts alpha first
    }
  }
  return std::nullopt;
}

template <class OnTag, class OnChar>
void Scan(std::string_view text, OnTag onTag, OnChar onChar) {
  while (!text.empty()) {
    const auto tag = ReadTag(text);
    tag ? onTag(*tag) : onChar(text[0]);
    text.remove_prefix(tag ? tag->length : 1);
  }
}

}  // namespace

bool HasTags(std::string_view text) {
  return text.find('<') != std::string_view::npos && Strip(text).size() != text.size();
}

std::string Strip(std::string_view text) {
  std::string words;
  Scan(
      text, [](const Tag&) {}, [&](char c) { words += c; });
  return words;
}

std::string Escape(std::string_view text) {
  std::string safe;
  for (const char c : text) {
    safe += c;
    // The joiner breaks up anything that ReadTag would match, and Strip leaves it in place.
    if (c == '<') safe += WORD_JOINER;
  }
  return safe;
}

std::string ToHtml(std::string_view text) {
  std::string html = "<span style=\"white-space:pre-wrap\">";
  int open = 0;
  const auto onTag = [&](const Tag& tag) {
    if (!tag.style.empty()) {
      html += "<span style=\"" + tag.style + "\">";
      ++open;
    } else if (open > 0) {
      // Closes the innermost span, whichever closing tag was read. With none open the tag is
      // dropped, which protects the outer wrapper.
      html += "</span>";
      --open;
    }
  };
  const auto onChar = [&](char c) {
    html += c == '<' ? "&lt;" : c == '&' ? "&amp;" : c == '\n' ? "<br>" : std::string(1, c);
  };
  Scan(text, onTag, onChar);
  // Runs down to zero inclusive, since `open` leaves out the wrapper: two unclosed tags give three
  // closings.
  for (; open >= 0; --open) html += "</span>";
  return html;
}

}  // namespace quenby::RichText
