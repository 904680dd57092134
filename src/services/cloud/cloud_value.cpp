/*
 * Reads a value leniently by turning it into text first and parsing that, so numbers, flags and
 * text share one set of rules.
 */
#include "services/cloud/cloud_value.h"

#include <charconv>
#include <iterator>

#include "app/text/parse.h"

namespace quenby {

const CloudValue& CloudValue::Field(const std::string& key) const {
  // Shared and lasting, so a reference to it stays valid and Field calls can be chained through
  // missing records.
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
    // Gives the shortest digits that read back as the same double, at most 24 characters.
    return {digits, std::to_chars(digits, std::end(digits), *real).ptr};
  }
  return {};
}

int64_t CloudValue::ToLong() const {
  return Utility::ParseLong(ToText());
}

int CloudValue::ToInt() const {
  return Utility::ParseInt(ToText());
}

bool CloudValue::ToBool() const {
  return Utility::ParseBool(ToText());
}

const char* CloudValue::KindName() const {
  constexpr const char* NAMES[] = {"nothing", "boolean", "whole number", "floating number",
                                   "text",    "list",    "record"};
  // Checks the count only; the names must also follow the order of the variant's types.
  static_assert(std::size(NAMES) == std::variant_size_v<decltype(_data)>);
  return NAMES[_data.index()];
}

bool CloudValue::operator==(const CloudValue& other) const {
  // The kind counts as well: whole 1 and real 1.0 are not equal.
  return _data == other._data;
}

}  // namespace quenby
