// The key-value store behind every setting, the wallet and the statistics.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace quenby {

// Values live in memory; Flush hands the changed ones to a subclass that keeps them. This class
// by itself keeps nothing, which suits tests.
class Store {
 public:
  using Entry = std::variant<std::monostate, int, float, std::string>;  // monostate: deleted

  // The store in use: one in memory until Install gives another.
  static Store& GetInstance();
  static void Install(std::unique_ptr<Store> store);

  virtual ~Store() = default;

  // An absent key, or one that holds another kind of value, gives the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const;
  std::vector<std::string> Keys() const;
  // Hears every key that is read, present or not, and the kind of value asked for (its index in
  // Entry; 0 when only its presence is asked), for a test that wants to know what the app looks
  // for. The watcher may set the key, and the read then finds that. An empty function stops it.
  static void WatchReads(std::function<void(std::string_view key, size_t kind)> watcher);
  // Hears every flush that has something to write, just before it writes, for a test that wants to
  // know what a kill may leave. An empty function stops it.
  static void WatchFlushes(std::function<void(const Store& store)> watcher);
  // The same values in a store that keeps nothing.
  std::unique_ptr<Store> Snapshot() const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(std::string_view key) { Set(key, {}); }

  // Keeps all changes or none. After a failure they stay in memory for the next flush.
  bool Flush();
  bool LastFlushFailed() const { return _lastFlushFailed; }
  // Whether a change waits for the next flush.
  bool HasChanges() const { return !_changed.empty(); }

 protected:
  struct Change {
    std::string_view key;
    const Entry* entry;
  };

  virtual bool Write(const std::vector<Change>&) { return true; }
  // Takes in a value that is already kept.
  void Adopt(std::string key, Entry entry);

 private:
  struct Slot {
    Entry entry;
    bool changed = false;
  };
  struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  using Slots = std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>>;

  template <class T>
  const T* Get(std::string_view key) const;
  void Set(std::string_view key, Entry entry);

  Slots _slots;
  std::vector<Slots::value_type*> _changed;
  bool _lastFlushFailed = false;
};

}  // namespace quenby
