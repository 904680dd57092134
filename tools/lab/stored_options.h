// Settings given on the command line, stored as a player's earlier visits would have left them.
#pragma once

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/store.h"
#include "launch/launch.h"

namespace quenby::lab {

template <class T>
std::optional<T> ParseAll(const std::string& text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A setting as written, with true and false as 1 and 0.
inline std::string SettingText(const std::string& text) {
  return text == "true" || text == "false" ? std::to_string(text == "true") : text;
}

// Stores a setting as a whole number where it reads as one, else as text.
inline void StoreGuessed(Store& store, const std::string& key, const std::string& written) {
  const std::string text = SettingText(written);
  const auto number = ParseAll<int>(text);
  number ? store.SetInt(key, *number) : store.SetString(key, text);
}

// Each setting is stored again, as the kind of value that the app asks for, the first time that
// it reads it (an amount is kept as text, a count as a whole number); a value of another kind is
// refused. `unread` keeps those never read: misspelt, or read only by another table.
struct StoredOptions {
  explicit StoredOptions(const std::vector<std::pair<std::string, std::string>>& settings) {
    for (const auto& [key, text] : settings) unread.emplace(key, text);
    Store::WatchReads([this](std::string_view key, size_t kind) {
      const auto found = unread.find(key);
      if (found == unread.end() || kind == ENTRY_KIND<std::monostate>) return;
      const auto [name, text] = *found;
      unread.erase(found);
      StoreAs(kind, name, SettingText(text));
    });
  }
  ~StoredOptions() { Store::WatchReads({}); }
  StoredOptions(const StoredOptions&) = delete;
  StoredOptions& operator=(const StoredOptions&) = delete;

  template <class T>
  static constexpr size_t ENTRY_KIND = Store::Entry(std::in_place_type<T>).index();

  static void StoreAs(size_t kind, const std::string& key, const std::string& text) {
    Store& store = Store::GetInstance();
    if (kind == ENTRY_KIND<std::string>) return store.SetString(key, text);
    if (kind == ENTRY_KIND<int>) {
      const auto number = ParseAll<int>(text);
      if (!number) throw UsageError(key + " takes a whole number, not \"" + text + "\"");
      return store.SetInt(key, *number);
    }
    const auto number = ParseAll<float>(text);
    if (!number || !std::isfinite(*number)) {
      throw UsageError(key + " takes a number, not \"" + text + "\"");
    }
    store.SetFloat(key, *number);
  }

  std::map<std::string, std::string, std::less<>> unread;
};

}  // namespace quenby::lab
