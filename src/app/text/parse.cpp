/*
 * Reads numbers and flags from text without throwing on malformed integers. Both integer readers
 * share one template, which trims, parses and accepts the result only if nothing is left over.
 */
#include "app/text/parse.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace quenby::Utility {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view SPACES = " \t\r\n";
  // For text of spaces alone the search gives npos; the minimum turns that into removing
  // everything.
  text.remove_prefix(std::min(text.find_first_not_of(SPACES), text.size()));
  return text.substr(0, text.find_last_not_of(SPACES) + 1);
}

template <class Integer>
Integer ParseInteger(std::string_view input, Integer fallback) {
  std::string_view text = Trim(input);
  // from_chars rejects a leading plus, so one is dropped here. "+-5" keeps its plus and therefore
  // fails instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const char* end = text.data() + text.size();
  Integer value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Overflow sets the error, and "12abc" stops before the end; both give the fallback.
  return error == std::errc() && stop == end ? value : fallback;
}

}  // namespace

bool ParseBool(std::string_view input) {
  return std::ranges::equal(input, std::string_view("true"), {},
                            [](unsigned char c) { return std::tolower(c); });
}

int ParseInt(std::string_view input, int fallback) {
  return ParseInteger(input, fallback);
}

int64_t ParseLong(std::string_view input, int64_t fallback) {
  return ParseInteger(input, fallback);
}

Decimal ParseDecimal(std::string_view input) {
  std::string text(Trim(input));
  // Commas go wherever they stand: "1,234.5" is read as 1234.5.
  std::erase(text, ',');
  return Decimal::Parse(text).value_or(0);
}

}  // namespace quenby::Utility
