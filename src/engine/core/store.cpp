/*
 * Holds typed values by key and tracks which were set since the last successful flush. Set marks a
 * slot and lists it in _changed; Flush passes that list to Write and clears it only on success.
 * Adopt fills a slot without marking it. A deleted key keeps its slot with an empty entry, so the
 * deletion reaches Write as well.
 */
#include "engine/core/store.h"

#include <algorithm>

#include "engine/core/lasting.h"

namespace quenby {

Store& Store::GetInstance() {
  auto& store = Lasting<std::unique_ptr<Store>>();
  if (!store) store = std::make_unique<Store>();
  return *store;
}

void Store::Install(std::unique_ptr<Store> store) {
  // Destroys the former store, so references from an earlier GetInstance must not be kept across
  // this call.
  Lasting<std::unique_ptr<Store>>() = std::move(store);
}

namespace {

std::function<void(std::string_view, size_t)>& ReadWatcher() {
  static std::function<void(std::string_view, size_t)> watcher;
  return watcher;
}

std::function<void(const Store&)>& FlushWatcher() {
  static std::function<void(const Store&)> watcher;
  return watcher;
}

}  // namespace

void Store::WatchFlushes(std::function<void(const Store& store)> watcher) {
  FlushWatcher() = std::move(watcher);
}

void Store::WatchReads(std::function<void(std::string_view key, size_t kind)> watcher) {
  ReadWatcher() = std::move(watcher);
}

template <class T>
const T* Store::Get(std::string_view key) const {
  // Runs before the lookup, so that a value set by the watcher is found. The temporary Entry
  // serves only to get T's index, such as 2 for float.
  if (const auto& watcher = ReadWatcher()) watcher(key, Entry(std::in_place_type<T>).index());
  const auto found = _slots.find(key);
  // Nothing is converted: an int read as a float gives null, and so the fallback.
  return found == _slots.end() ? nullptr : std::get_if<T>(&found->second.entry);
}

int Store::GetInt(std::string_view key, int fallback) const {
  const int* value = Get<int>(key);
  return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
  const float* value = Get<float>(key);
  return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Get<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Store::HasKey(std::string_view key) const {
  return _slots.contains(key) && !Get<std::monostate>(key);
}

std::vector<std::string> Store::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, slot] : _slots) {
    if (HasKey(key)) keys.push_back(key);
  }
  std::ranges::sort(keys);
  return keys;
}

std::unique_ptr<Store> Store::Snapshot() const {
  auto copy = std::make_unique<Store>();
  for (const auto& [key, slot] : _slots) copy->Adopt(key, slot.entry);
  return copy;
}

void Store::Set(std::string_view key, Entry entry) {
  auto found = _slots.find(key);
  if (found == _slots.end()) found = _slots.emplace(key, Slot{}).first;
  Slot& slot = found->second;
  // Deleting an unknown key also ends here, as its new slot is already empty.
  if (slot.entry == entry) return;
  slot.entry = std::move(entry);
  // Listed once however often it is set before a flush. The pointer survives rehashing, because
  // unordered_map never moves its elements.
  if (!slot.changed) _changed.push_back(&*found);
  slot.changed = true;
}

void Store::Adopt(std::string key, Entry entry) {
  _slots[std::move(key)].entry = std::move(entry);
}

bool Store::Flush() {
  if (_changed.empty()) return true;
  if (const auto& watcher = FlushWatcher()) watcher(*this);
  std::vector<Change> changes;
  changes.reserve(_changed.size());
  // Borrows key and entry from the slot, so a Write that needs them later must copy them.
  for (const auto* item : _changed) changes.push_back({item->first, &item->second.entry});
  _lastFlushFailed = !Write(changes);
  if (_lastFlushFailed) return false;
  for (auto* item : _changed) item->second.changed = false;
  _changed.clear();
  return true;
}

}  // namespace quenby
