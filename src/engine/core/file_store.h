// The store that lasts: one SQLite file in the data folder, one transaction for each flush.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/database.h"
#include "engine/core/store.h"

namespace quenby {

// Says, in words for the player, why the data folder cannot be used.
struct StoreError : std::runtime_error {
  using runtime_error::runtime_error;
};

class FileStore : public Store {
 public:
  static constexpr const char* FILE_NAME = "settings.db";
  // The last state that was flushed and read back sound, kept beside the file.
  static constexpr const char* COPY_NAME = "settings.db.last-good";

  // Creates the folder if need be and holds it against other copies of the app. Throws StoreError.
  explicit FileStore(const std::string& folder);

  // The name that a damaged file was moved to before this store started afresh.
  const std::optional<std::string>& SetAsideAs() const { return _setAsideAs; }
  // Whether the store then started from the last good copy rather than afresh.
  bool RecoveredFromCopy() const { return _recoveredFromCopy; }

 private:
  // An exclusive lock that the system releases however the process ends.
  class FolderLock {
   public:
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

   private:
    int _descriptor;
  };

  // The number of the copy's flush, or nothing when the copy cannot be read.
  std::optional<int64_t> CopyGeneration() const;
  static bool ReadGeneration(Database& database, int64_t& generation);
  bool WriteGeneration(int64_t generation);
  bool TakesChanges();
  // Reads the file; false when it cannot. `wasEmpty` tells a file that holds no table yet.
  bool Load(const std::string& path, bool* wasEmpty = nullptr);
  void SetAside(const std::string& path);
  bool RecoverFromCopy(const std::string& path);
  bool Write(const std::vector<Change>& changes) override;

  FolderLock _lock;
  std::optional<Database> _database;
  std::optional<std::string> _setAsideAs;
  std::string _copyPath;
  // Counts the flushes, in the file and so in each copy of it: a file that counts fewer than its
  // copy has lost some, however sound it reads.
  int64_t _generation = 0;
  bool _recoveredFromCopy = false;
};

}  // namespace quenby
