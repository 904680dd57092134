// A small safe face on one SQLite file in WAL mode.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <variant>

struct sqlite3;

namespace quenby {

class Database {
 public:
  using Cell = std::variant<std::monostate, int64_t, double, std::string>;
  using RowHandler = std::function<void(std::span<const Cell>)>;

  enum class Access { ReadWrite, ReadOnly };

  // Opens or creates the file. If that fails, so does every later call. Read-only, the file is
  // taken as it stands on the disk, and nothing is written beside it.
  explicit Database(const std::string& path, Access access = Access::ReadWrite);

  // Runs one statement with its `?` marks bound to `arguments`. False on any error.
  bool Run(const char* sql, std::initializer_list<Cell> arguments = {},
           const RowHandler& onRow = {});
  // Commits what `work` did when it returns true, and otherwise undoes it.
  bool Transaction(const std::function<bool()>& work);
  // Undoes what `work` did in any case, and tells whether it all went through.
  bool Trial(const std::function<bool()>& work);

  // Writes a whole, consistent copy of the file to `target`, which it replaces only once the copy
  // is complete. False on any error, and `target` is then as it was.
  bool CopyTo(const std::string& target);

  // Closing will not fold the journal into the file, so that a file found wanting can be set aside
  // as it stands.
  void KeepFileAsItIs();

  const std::string& LastError() const { return _lastError; }
  // Whether the last error says that the file's content is broken, or refuses what a well-formed
  // file takes, as opposed to out of reach: a full or failing disk, or a file it cannot open.
  bool IsDamaged() const;

 private:
  bool IsSound();
  bool Fail();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
  bool _open = false;
  int _lastCode = 0;
  std::string _lastError;
};

}  // namespace quenby
