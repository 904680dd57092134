#include "engine/core/file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/core/log.h"

namespace quenby {
namespace {

namespace fs = std::filesystem;
using Cell = Database::Cell;

[[noreturn]] void Refuse(const std::string& folder, const std::string& reason) {
  throw StoreError("Quenby cannot keep your chips in " + folder + ": " + reason + ".");
}

Cell ToCell(const Store::Entry& entry) {
  if (const auto* whole = std::get_if<int>(&entry)) return int64_t{*whole};
  if (const auto* real = std::get_if<float>(&entry)) return double{*real};
  if (const auto* text = std::get_if<std::string>(&entry)) return *text;
  return {};
}

Store::Entry ToEntry(const Cell& cell) {
  if (const auto* whole = std::get_if<int64_t>(&cell)) {
    if (*whole == static_cast<int>(*whole)) return static_cast<int>(*whole);
  }
  if (const auto* real = std::get_if<double>(&cell)) return static_cast<float>(*real);
  if (const auto* text = std::get_if<std::string>(&cell)) return *text;
  return {};
}

}  // namespace

FileStore::FolderLock::FolderLock(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Refuse(folder, error.message());
  _descriptor = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (_descriptor < 0) Refuse(folder, std::strerror(errno));
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
    close(_descriptor);
    throw StoreError("Quenby is already running with the data in " + folder + ".");
  }
}

FileStore::FolderLock::~FolderLock() {
  close(_descriptor);
}

FileStore::FileStore(const std::string& folder)
    : _lock(folder), _copyPath(folder + "/" + COPY_NAME) {
  const std::string path = folder + "/" + FILE_NAME;
  bool wasEmpty = false;
  if (Load(path, &wasEmpty)) {
    // A file emptied from outside reads as a new one, and one whose journal was lost or broken
    // reads as an older state: the copy tells that it once held more.
    if (wasEmpty ? !fs::exists(_copyPath) : CopyGeneration() <= _generation) return;
    Log::Error(wasEmpty ? "the saved data is empty"
                        : "the saved data is older than its last good copy");
    _database->KeepFileAsItIs();
  } else if (_database->IsDamaged()) {
    Log::Error("the saved data is damaged: " + _database->LastError());
  } else {
    // Out of reach rather than damaged, like a full or failing disk: the file may hold every chip,
    // and the copy may lag behind it, so neither is touched.
    Refuse(folder, _database->LastError());
  }
  SetAside(path);
  if (RecoverFromCopy(path)) return;
  if (!Load(path)) Refuse(folder, _database->LastError());
}

std::optional<int64_t> FileStore::CopyGeneration() const {
  if (!fs::exists(_copyPath)) return std::nullopt;
  Database copy(_copyPath, Database::Access::ReadOnly);
  int64_t generation = 0;
  if (!ReadGeneration(copy, generation)) return std::nullopt;
  return generation;
}

// Files of older versions counted their flushes in the header's user version, which holds 32 bits
// and so would wrap; the count has a table of its own since.
bool FileStore::ReadGeneration(Database& database, int64_t& generation) {
  bool counted = false;
  return database.Run("PRAGMA user_version", {},
                      [&](std::span<const Cell> row) {
                        generation = static_cast<uint32_t>(std::get<int64_t>(row[0]));
                      }) &&
         database.Run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'generation'",
                      {}, [&](std::span<const Cell>) { counted = true; }) &&
         (!counted ||
          database.Run("SELECT count FROM generation", {}, [&](std::span<const Cell> row) {
            if (const auto* count = std::get_if<int64_t>(&row[0])) {
              generation = std::max(generation, *count);
            }
          }));
}

bool FileStore::WriteGeneration(int64_t generation) {
  return _database->Run("CREATE TABLE IF NOT EXISTS generation(count INTEGER)") &&
         _database->Run("DELETE FROM generation") &&
         _database->Run("INSERT INTO generation VALUES(?)", {generation});
}

// Makes the changes of a flush to every key that the file holds, and to one that it lacks, and
// undoes them. A file that reads well but takes no change, such as one whose table was made a view,
// was given another column or a trigger that aborts, would lose every chip won from now on.
bool FileStore::TakesChanges() {
  return _database->Trial([&] {
    return _database->Run("REPLACE INTO settings SELECT key, value FROM settings") &&
           _database->Run("DELETE FROM settings") &&
           _database->Run("REPLACE INTO settings VALUES('', 0)") &&
           _database->Run("DELETE FROM settings WHERE key = ''") &&
           WriteGeneration(_generation + 1);
  });
}

bool FileStore::Load(const std::string& path, bool* wasEmpty) {
  _database.emplace(path);
  std::vector<std::pair<std::string, Entry>> rows;
  const auto collect = [&](std::span<const Cell> row) {
    if (const auto* key = std::get_if<std::string>(&row[0])) {
      rows.emplace_back(*key, ToEntry(row[1]));
    }
  };
  bool empty = true;
  const bool loaded = _database->Transaction([&] {
    return ReadGeneration(*_database, _generation) &&
           _database->Run("SELECT 1 FROM sqlite_master WHERE name = 'settings'", {},
                          [&](std::span<const Cell>) { empty = false; }) &&
           _database->Run("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)") &&
           _database->Run("SELECT key, value FROM settings", {}, collect);
  });
  if (!loaded) return false;
  if (!TakesChanges()) return false;
  if (wasEmpty) *wasEmpty = empty;
  for (auto& [key, entry] : rows) Adopt(std::move(key), std::move(entry));
  return true;
}

// Puts the last good copy in the file's place and reads it; on failure the file is gone again.
bool FileStore::RecoverFromCopy(const std::string& path) {
  std::error_code error;
  if (!fs::exists(_copyPath) || !fs::copy_file(_copyPath, path, error)) return false;
  bool wasEmpty = true;
  if (Load(path, &wasEmpty) && !wasEmpty) {
    Log::Info("the saved data was recovered from its last good copy");
    _recoveredFromCopy = true;
    return true;
  }
  _database.reset();
  for (const char* suffix : {"-wal", "-shm", ""}) fs::remove(path + suffix, error);
  return false;
}

void FileStore::SetAside(const std::string& path) {
  _database.reset();
  std::string target;
  for (int number = 1; target.empty() || fs::exists(target); ++number) {
    target = path + ".damaged-" + std::to_string(number);
  }
  for (const char* suffix : {"-wal", "-shm", ""}) {
    std::error_code error;
    if (fs::exists(path + suffix)) fs::rename(path + suffix, target + suffix, error);
    if (error) Refuse(fs::path(path).parent_path(), error.message());
  }
  _setAsideAs = fs::path(target).filename();
}

bool FileStore::Write(const std::vector<Change>& changes) {
  const bool written = _database->Transaction([&] {
    for (const auto& [key, entry] : changes) {
      const bool done =
          std::holds_alternative<std::monostate>(*entry)
              ? _database->Run("DELETE FROM settings WHERE key = ?", {std::string(key)})
              : _database->Run("REPLACE INTO settings VALUES(?, ?)",
                               {std::string(key), ToCell(*entry)});
      if (!done) return false;
    }
    return WriteGeneration(_generation + 1);
  });
  if (!written) {
    Log::Error("could not save, will try again: " + _database->LastError());
    return false;
  }
  ++_generation;
  // The copy follows every flush, so only what changed since the last one can be lost. Without a
  // copy the data is still saved, so this is no failure of the flush.
  if (!_database->CopyTo(_copyPath)) Log::Info("could not keep a copy: " + _database->LastError());
  return true;
}

}  // namespace quenby
