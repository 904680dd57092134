#include "services/cloud/cloud_value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace quenby {

const CloudValue& CloudValue::Field(const std::string& key) const {
  static const CloudValue NOTHING;
  const auto* record = As<Record>();
  return record && record->contains(key) ? record->at(key) : NOTHING;
}

std::string CloudValue::ToText() const {
  if (const auto* text = As<std::string>()) return *text;
  if (const auto* whole = As<int64_t>()) return std::to_string(*whole);
  if (const auto* flag = As<bool>()) return *flag ? "true" : "false";
  if (const auto* real = As<double>()) {
    char digits[32];
    return {digits, std::to_chars(digits, std::end(digits), *real).ptr};
  }
  return {};
}

int64_t CloudValue::ToLong() const {
  const std::string text = ToText();
  const char* end = text.data() + text.size();
  int64_t whole = 0;
  return std::from_chars(text.data(), end, whole).ptr == end ? whole : 0;
}

int CloudValue::ToInt() const {
  const int64_t whole = ToLong();
  return std::in_range<int>(whole) ? static_cast<int>(whole) : 0;
}

bool CloudValue::ToBool() const {
  return std::ranges::equal(ToText(), std::string_view("true"),
                            [](unsigned char a, char b) { return std::tolower(a) == b; });
}

bool CloudValue::operator==(const CloudValue& other) const {
  return _data == other._data;
}

}  // namespace quenby
