/*
 * Wraps one SQLite connection, with Run as the way for statements to reach it. The constructor
 * opens the file, sets it up and checks it; `_open` stays true only if all of that succeeds, and
 * Run and CopyTo refuse to work without it. Transaction and Trial put BEGIN and an ending around a
 * callback that makes its own calls to Run. Errors are kept as a code and a text, which IsDamaged
 * and LastError read afterwards.
 */
#include "engine/core/database.h"

#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace quenby {
namespace {

// An empty cell binds nothing, which SQLite reads as NULL. Text is not copied (SQLITE_STATIC), so
// the cells must outlive the statement; in Run they do, as the arguments last until it returns.
void Bind(sqlite3_stmt* statement, int index, const Database::Cell& cell) {
  if (const auto* whole = std::get_if<int64_t>(&cell)) {
    sqlite3_bind_int64(statement, index, *whole);
  } else if (const auto* real = std::get_if<double>(&cell)) {
    sqlite3_bind_double(statement, index, *real);
  } else if (const auto* text = std::get_if<std::string>(&cell)) {
    sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
}

Database::Cell Column(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
      return static_cast<int64_t>(sqlite3_column_int64(statement, index));
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, index);
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
      // The length is asked for after the text, since fetching the text may convert it and change
      // the length. Taking the length also keeps any zero bytes inside.
      return std::string(text, sqlite3_column_bytes(statement, index));
    }
    default:
      // NULL comes back as the empty cell, and so does a blob.
      return {};
  }
}

// A file name as SQLite reads it in a URI.
std::string FileUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    // These three would end the path or start an escape: "a?b" becomes "a%3Fb".
    if (c == '?' || c == '#' || c == '%') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri;
}

}  // namespace

Database::Database(const std::string& path, Access access) : _connection(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  // Immutable: no lock, and no journal looked for or made, as the file is only read.
  const int code = access == Access::ReadOnly
                       ? sqlite3_open_v2((FileUri(path) + "?immutable=1").c_str(), &connection,
                                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                       : sqlite3_open(path.c_str(), &connection);
  // Owned before the code is looked at, since SQLite can hand out a connection even when opening
  // fails. It must still be closed, and Fail reads the error from it.
  _connection.reset(connection);
  _open = code == SQLITE_OK || Fail();
  if (!_open) return;
  if (access == Access::ReadOnly) {
    // `_open` is already true here, as it must be for the check, which goes through Run.
    _open = IsSound();
    return;
  }
  // SQLite would open a write-protected file for reading, and fail only at the first change.
  if (sqlite3_db_readonly(connection, "main") == 1) {
    _open = false;
    _lastError = "the file is write-protected";
    return;
  }
  // Waits up to 250 ms for another connection's lock before giving up.
  sqlite3_busy_timeout(connection, 250);
  // Until the file proves sound, closing must not fold the journal into it.
  KeepFileAsItIs();
  _open = Run("PRAGMA journal_mode = WAL") && Run("PRAGMA synchronous = NORMAL") && IsSound();
  // If a step above failed, this is skipped, and the journal stays unfolded when the connection
  // closes.
  if (_open) sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

bool Database::IsSound() {
  std::string verdict;
  if (!Run("PRAGMA quick_check(1)", {},
           [&](std::span<const Cell> row) { verdict = std::get<std::string>(row[0]); })) {
    return false;
  }
  if (verdict == "ok") return true;
  // The check ran without an error of its own, so the code is set by hand for IsDamaged to see.
  _lastCode = SQLITE_CORRUPT;
  _lastError = verdict;
  return false;
}

bool Database::Run(const char* sql, std::initializer_list<Cell> arguments,
                   const RowHandler& onRow) {
  if (!_open) return false;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
    return Fail();
  }
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement,
                                                                        sqlite3_finalize);
  int index = 0;
  // SQLite numbers its parameters from 1.
  for (const Cell& argument : arguments) Bind(statement, ++index, argument);
  int code;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    if (!onRow) continue;
    std::vector<Cell> row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(Column(statement, i));
    onRow(row);
  }
  // Fail runs before the finalizer does, while the connection still holds this statement's error.
  return code == SQLITE_DONE || Fail();
}

bool Database::Transaction(const std::function<bool()>& work) {
  // IMMEDIATE takes the write lock at once, so a rival writer makes this fail before `work` has
  // begun. SQLite does not nest transactions, so `work` must not start another.
  if (!Run("BEGIN IMMEDIATE")) return false;
  if (work() && Run("COMMIT")) return true;
  // Not through Run, which would overwrite the error that led here if the rollback failed too.
  sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

bool Database::Trial(const std::function<bool()>& work) {
  if (!Run("BEGIN IMMEDIATE")) return false;
  const bool done = work();
  // After a failure SQLite may have rolled back by itself, and a second ROLLBACK is then an error.
  // So it counts only when `work` succeeded.
  if (sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK && done) {
    return Fail();
  }
  return done;
}

bool Database::CopyTo(const std::string& target) {
  if (!_open) return false;
  const std::string partial = target + ".partial";
  bool copied = false;
  {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open(partial.c_str(), &raw);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> copy(raw, sqlite3_close);
    if (opened == SQLITE_OK) {
      if (sqlite3_backup* backup =
              sqlite3_backup_init(copy.get(), "main", _connection.get(), "main")) {
        // -1 copies all pages in one step. The result is not needed here, as finish reports an
        // error from the step.
        sqlite3_backup_step(backup, -1);
        copied = sqlite3_backup_finish(backup) == SQLITE_OK;
      }
    }
    // Read inside the block, while the copy's connection is still open. The block then closes it
    // before the file is renamed or removed.
    if (!copied) _lastError = std::string("could not copy the file: ") + sqlite3_errmsg(copy.get());
  }
  if (copied && std::rename(partial.c_str(), target.c_str()) == 0) return true;
  std::remove(partial.c_str());
  return false;
}

void Database::KeepFileAsItIs() {
  if (_connection)
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

bool Database::IsDamaged() const {
  // The low byte is the primary code; an extended one such as 267 (11 + 256) comes down to 11,
  // SQLITE_CORRUPT.
  switch (_lastCode & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:       // a table that is a view or has columns of its own
    case SQLITE_CONSTRAINT:  // a trigger that aborts
    case SQLITE_MISMATCH:
      return true;
    default:
      return false;
  }
}

// Returns false so that callers can write `succeeded || Fail()`.
bool Database::Fail() {
  _lastCode = sqlite3_errcode(_connection.get());
  _lastError = sqlite3_errmsg(_connection.get());
  return false;
}

}  // namespace quenby
