/*
 * Damages, blocks or abandons a store's files on disk and then opens a FileStore again to see what
 * it kept. The usual course is to fill a folder through PrepareStore, apply a fault to the
 * settings file, its copy or its journal, and ask the next store what it did through
 * RecoveredFromCopy and SetAsideAs. A folder in use refuses a second store, so blocks, temporaries
 * and finished processes end one store before another opens. Process limits are changed inside
 * InOwnProcess, and kills are played out in a child process.
 */
#include "engine/core/file_store.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "support/app_test.h"

namespace quenby {
namespace {

namespace fs = std::filesystem;

class FileStoreTest : public testing::Test {
 protected:
  lab::TempFolder folder;
  // Both members below depend on the order of declaration: this reference needs the folder to
  // exist, and the file name is built from it.
  const std::string& path = folder.Path();
  const std::string file = path + "/" + FileStore::FILE_NAME;
};

TEST_F(FileStoreTest, KeepsWhatWasFlushedWithItsKind) {
  {
    FileStore store(path);
    store.SetInt("int", -7);
    store.SetFloat("float", 2);
    // The quote, semicolon and dashes would end or cut short an SQL statement that had the key
    // pasted into it.
    store.SetString("it's; --", "12");
    store.SetInt("deleted", 1);
    store.Flush();
    store.DeleteKey("deleted");
    store.Flush();
    // Set after the last flush, so closing the store must not write it: the next store still reads
    // -7.
    store.SetInt("int", 8);
  }
  const FileStore store(path);
  EXPECT_EQ(store.GetInt("int"), -7);
  EXPECT_EQ(store.GetFloat("float"), 2);
  EXPECT_EQ(store.GetString("it's; --"), "12");
  // The key holds the string "12", yet a read as another kind gives the caller's default and
  // converts nothing.
  EXPECT_EQ(store.GetInt("it's; --", 5), 5);
  EXPECT_EQ(store.GetInt("float", 5), 5);
  EXPECT_FALSE(store.HasKey("deleted"));
}

TEST_F(FileStoreTest, RefusesASecondCopyAndAnUnusableFolder) {
  const FileStore first(path);
  EXPECT_THROW(FileStore{path}, StoreError);
  // A regular file cannot have anything below it, so no folder can be made at this path.
  EXPECT_THROW(FileStore{file + "/below a file"}, StoreError);
}

// Reads the whole file byte for byte; the empty braces are the end-of-stream iterator. A file that
// cannot be opened gives an empty string.
std::string Contents(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A file out of reach may still hold every chip, and its copy may lag behind it: the store refuses
// to start and leaves both as they are.
TEST_F(FileStoreTest, AFileOutOfReachIsRefusedAndLeftAsItIs) {
  // A fault works in two stages. Calling it with the folder prepares the files, and the function
  // it returns runs `open` under the fault, so the test can read the files in between, before
  // anything tries to open them.
  const auto asNobody = [](const std::string& data) {
    // The folder and its lock are opened to everyone, so that the read-only settings file is what
    // stands in the way.
    fs::permissions(data, fs::perms::all);
    fs::permissions(data + "/lock", fs::perms::all);
    fs::permissions(data + "/" + FileStore::FILE_NAME,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    return [](const std::function<void()>& open) {
      constexpr uid_t NOBODY = 65534;  // root may write to anything
      const uid_t user = geteuid();
      // Root ignores file permissions, so it has to step down for the attempt. An ordinary user
      // may not change identity and keeps its own, for whom the file is read-only already.
      ASSERT_EQ(seteuid(user == 0 ? NOBODY : user), 0);
      open();
      ASSERT_EQ(seteuid(user), 0);
    };
  };
  const auto onAFullDisk = [](const std::string&) {
    return [](const std::function<void()>& open) {
      // By default this signal kills a process that writes past its size limit. Ignored, it lets
      // the write fail with an error that the store can handle.
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit roomy{};
      getrlimit(RLIMIT_FSIZE, &roomy);
      // The soft limit alone drops to 0. Lowering the hard one too would keep an ordinary user
      // from raising the limit again afterwards.
      const rlimit full{0, roomy.rlim_max};
      setrlimit(RLIMIT_FSIZE, &full);
      open();
      setrlimit(RLIMIT_FSIZE, &roomy);
    };
  };
  const auto aFolderInItsPlace = [](const std::string& data) {
    const std::string file = data + "/" + FileStore::FILE_NAME;
    // The real file stays readable under another name, so the test can still compare its bytes.
    fs::rename(file, data + "/kept");
    fs::create_directory(file);
    return [](const std::function<void()>& open) { open(); };
  };
  using Fault =
      std::function<std::function<void(const std::function<void()>&)>(const std::string&)>;
  const std::vector<std::pair<const char*, Fault>> FAULTS{
      {"write-protected", asNobody},
      {"on a full disk", onAFullDisk},
      {"a folder in its place", aFolderInItsPlace}};
  for (const auto& [fault, apply] : FAULTS) {
    SCOPED_TRACE(fault);
    lab::TempFolder data;
    const std::string file = data.Path() + "/" + FileStore::FILE_NAME;
    const std::string copy = data.Path() + "/" + FileStore::COPY_NAME;
    PrepareStore(data, [](Store& store) { store.SetInt("kept", 1); });
    // Prepares the fault before the bytes are read, because this step may move the file to "kept".
    const auto within = apply(data.Path());
    const std::string before = Contents(fs::is_directory(file) ? data.Path() + "/kept" : file);
    const std::string copyBefore = Contents(copy);
    // The effective user, the size limit and the signal setting belong to a whole process, and
    // would reach later tests if changed here.
    InOwnProcess([&] {
      within([&] {
        try {
          FileStore store(data.Path());
          ADD_FAILURE() << "opened";
        } catch (const StoreError& error) {
          // The message has to name the folder, so that a reader can tell which files were
          // refused.
          EXPECT_NE(std::string(error.what()).find(data.Path()), std::string::npos);
        }
      });
    });
    // Setting the file aside would count as touching it, so no such name may appear.
    EXPECT_FALSE(fs::exists(file + ".damaged-1"));
    EXPECT_EQ(Contents(fs::is_directory(file) ? data.Path() + "/kept" : file), before);
    EXPECT_EQ(Contents(copy), copyBefore);
  }
}

// A file that reads well but takes no change would lose whatever is won from now on, so it is
// damaged, and gives way to its copy.
TEST_F(FileStoreTest, AFileThatTakesNoChangeGivesWayToTheLastGoodCopy) {
  // With each of these changes a SELECT on settings still works. The view has no trigger to take
  // writes, so SQLite refuses them. The last trigger objects to deleting one particular key, so a
  // trial with a different key would not uncover it.
  const std::vector<std::vector<const char*>> SCHEMAS{
      {"ALTER TABLE settings RENAME TO kept", "CREATE VIEW settings AS SELECT * FROM kept"},
      {"ALTER TABLE settings ADD COLUMN extra"},
      {"CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'no'); END"},
      {"CREATE TRIGGER refuse BEFORE DELETE ON settings WHEN OLD.key = 'BankRoll' "
       "BEGIN SELECT RAISE(ABORT, 'no'); END"}};
  for (const auto& schema : SCHEMAS) {
    SCOPED_TRACE(schema.back());
    lab::TempFolder data;
    const std::string file = data.Path() + "/" + FileStore::FILE_NAME;
    PrepareStore(data, [](Store& store) { store.SetString("BankRoll", "7813"); });
    {
      // The block ends this connection before the store opens the same file.
      Database database(file);
      for (const char* statement : schema) ASSERT_TRUE(database.Run(statement));
    }
    {
      FileStore store(data.Path());
      EXPECT_TRUE(store.RecoveredFromCopy());
      EXPECT_EQ(store.SetAsideAs(), "settings.db.damaged-1");
      EXPECT_EQ(store.GetString("BankRoll"), "7813");
      store.SetString("BankRoll", "4422");
      EXPECT_TRUE(store.Flush());
    }
    // Opening once more shows that the file put in place of the damaged one takes changes and
    // keeps them.
    EXPECT_EQ(FileStore(data.Path()).GetString("BankRoll"), "4422");
  }
}

TEST_F(FileStoreTest, SetsEachDamagedFileAsideUntouched) {
  // The long value makes the file larger than 9000 bytes, so the resize below cuts it rather than
  // padding it.
  PrepareStore(folder, [](Store& store) { store.SetString("long", std::string(50'000, 'x')); });
  fs::resize_file(file, 9000);
  EXPECT_EQ(FileStore(path).SetAsideAs(), "settings.db.damaged-1");
  std::ofstream(file) << std::string(500, '?');
  // The name damaged-1 is taken by now, so the number goes up instead of replacing the earlier
  // file.
  EXPECT_EQ(FileStore(path).SetAsideAs(), "settings.db.damaged-2");
  // The store before this one left a sound file behind, so there is nothing to set aside. The
  // sizes below show that both damaged files kept their bytes.
  EXPECT_EQ(FileStore(path).SetAsideAs(), std::nullopt);
  EXPECT_EQ(fs::file_size(file + ".damaged-1"), 9000u);
  EXPECT_EQ(fs::file_size(file + ".damaged-2"), 500u);
}

// However the file is damaged, the store starts again from the state of the last flush, and the
// damaged file is kept aside.
TEST_F(FileStoreTest, ADamagedFileGivesWayToTheLastGoodCopy) {
  // Opening for both reading and writing keeps the existing content; writing alone would empty the
  // file first.
  const auto overwrite = [](const std::string& file, std::streamoff at, const std::string& text) {
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(at) << text;
  };
  const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> DAMAGES{
      {"truncated", [](const std::string& file) { fs::resize_file(file, 9000); }},
      {"emptied", [](const std::string& file) { fs::resize_file(file, 0); }},
      {"deleted", [](const std::string& file) { fs::remove(file); }},
      {"its header overwritten", [&](const std::string& file) { overwrite(file, 0, "rubbish!"); }},
      {"a page overwritten",
       [&](const std::string& file) { overwrite(file, 4096 + 8, std::string(3000, '\xff')); }},
  };
  for (const auto& [damage, apply] : DAMAGES) {
    SCOPED_TRACE(damage);
    lab::TempFolder data;
    const std::string file = data.Path() + "/" + FileStore::FILE_NAME;
    PrepareStore(data, [](Store& store) {
      store.SetString("BankRoll", "7813");
      // Pushes the file past 9000 bytes, which the truncation needs in order to remove anything.
      store.SetString("history", std::string(20'000, 'h'));
      store.Flush();
      // Changed after the flush above, so a copy that is one flush behind would show 7813 instead
      // of 7900.
      store.SetString("BankRoll", "7900");
    });
    apply(file);
    const FileStore store(data.Path());
    EXPECT_TRUE(store.RecoveredFromCopy());
    EXPECT_EQ(store.GetString("BankRoll"), "7900");
    EXPECT_EQ(store.GetString("history").size(), 20'000u);
    // A deleted file leaves nothing to set aside. The name is made a string because comparing two
    // char pointers would compare addresses.
    if (std::string(damage) != "deleted") {
      EXPECT_EQ(store.SetAsideAs(), "settings.db.damaged-1");
    }
  }
}

// After a kill the journal beside the file holds every flush since the last clean close. Without
// it the file still reads sound, but older than its copy, which must win.
TEST_F(FileStoreTest, AFileThatLostItsJournalGivesWayToTheLastGoodCopy) {
  const auto zero = [](const std::string& file, std::streamoff from, std::streamoff count) {
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(from)
        << std::string(count, '\0');
  };
  const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> FAULTS{
      {"deleted", [](const std::string& journal) { fs::remove(journal); }},
      {"its tail zeroed",
       [&](const std::string& journal) {
         const auto size = static_cast<std::streamoff>(fs::file_size(journal));
         // SQLite checks the journal frame by frame and stops at the first broken one, so the file
         // then reads as of an earlier flush.
         zero(journal, size - 1000, 1000);
       }},
      {"its head garbled", [&](const std::string& journal) { zero(journal, 0, 32); }},
  };
  for (const auto& [fault, apply] : FAULTS) {
    SCOPED_TRACE(fault);
    lab::TempFolder data;
    const std::string file = data.Path() + "/" + FileStore::FILE_NAME;
    PrepareStore(data, [](Store& store) { store.SetString("BankRoll", "7813"); });
    const pid_t child = fork();
    if (child == 0) {
      FileStore store(data.Path());
      for (int round = 1; round <= 20; ++round) {
        // The last round writes 7813 - 540 - 6 = 7267, while the round before wrote 7300, so a
        // store that lost just the final flush is told apart.
        store.SetString("BankRoll", std::to_string(7813 - round * 27 - (round == 20 ? 6 : 0)));
        store.Flush();
      }
      _exit(0);  // as a kill would: the journal stays as it is
    }
    // The child must be gone before the parent touches the journal or opens the folder.
    waitpid(child, nullptr, 0);
    // If closing had folded the journal into the file, the faults below would have nothing to act
    // on.
    ASSERT_TRUE(fs::exists(file + "-wal"));
    apply(file + "-wal");

    {
      const FileStore store(data.Path());
      EXPECT_TRUE(store.RecoveredFromCopy());
      EXPECT_EQ(store.SetAsideAs(), "settings.db.damaged-1");
      EXPECT_EQ(store.GetString("BankRoll"), "7267");
    }
    // The recovered state must be settled on disk: a second start finds it sound and sets nothing
    // aside again.
    const FileStore again(data.Path());
    EXPECT_EQ(again.SetAsideAs(), std::nullopt);
    EXPECT_EQ(again.GetString("BankRoll"), "7267");
  }
}

// Files of older versions count their flushes in 32 bits. Past the last count those hold, a file
// that loses its journal must still read older than its copy.
TEST_F(FileStoreTest, TheCountOfFlushesDoesNotWrap) {
  PrepareStore(folder, [](Store& store) { store.SetString("BankRoll", "5000"); });
  // File and copy get the same count, so neither looks older than the other at the start.
  for (const std::string& name : {file, path + "/" + FileStore::COPY_NAME}) {
    // The field is a signed 32-bit number that ends at 2147483647, seven above this value. Sixteen
    // flushes, counted one by one, go past that end.
    ASSERT_TRUE(Database(name).Run("PRAGMA user_version = 2147483640"));
  }
  InOwnProcess([&] {
    FileStore store(path);
    for (int round = 1; round <= 16; ++round) {
      // The last round leaves 5000 - 16 * 42 = 4328, the value expected from the copy.
      store.SetString("BankRoll", std::to_string(5000 - round * 42));
      ASSERT_TRUE(store.Flush());
    }
    _exit(0);  // as a kill would: the journal stays as it is
  });
  // The second file is the index of the journal, so the two go together. Removing a file that is
  // not there is no error here.
  for (const char* journal : {"-wal", "-shm"}) fs::remove(file + journal);
  const FileStore store(path);
  EXPECT_TRUE(store.RecoveredFromCopy());
  EXPECT_EQ(store.GetString("BankRoll"), "4328");
}

TEST_F(FileStoreTest, WithTheCopyDamagedTooItStartsAfresh) {
  PrepareStore(folder, [](Store& store) { store.SetString("BankRoll", "7813"); });
  std::ofstream(file) << std::string(500, '?');
  std::ofstream(path + "/" + FileStore::COPY_NAME) << std::string(500, '!');
  const FileStore store(path);
  // An unreadable copy must not be reported as a recovery, though the damaged file is still set
  // aside.
  EXPECT_FALSE(store.RecoveredFromCopy());
  EXPECT_EQ(store.SetAsideAs(), "settings.db.damaged-1");
  EXPECT_FALSE(store.HasKey("BankRoll"));
}

TEST_F(FileStoreTest, AFailedFlushKeepsItsValuesForTheNext) {
  InOwnProcess([&] {
    FileStore store(path);
    store.SetString("large", std::string(1'000'000, 'x'));
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Room for 100,000 bytes cannot hold the million characters, so the flush has to fail.
    const rlimit full{100'000, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    // The result is kept and checked after the limit is lifted, so a failure report is not itself
    // cut off by the limit.
    const bool flushedWhileFull = store.Flush();
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_FALSE(flushedWhileFull);
    // Nothing is set again in between: the failed flush must still hold the value as unsaved.
    EXPECT_TRUE(store.Flush());
  });
  EXPECT_EQ(FileStore(path).GetString("large").size(), 1'000'000u);
}

TEST_F(FileStoreTest, AKillLeavesOneWholeFlush) {
  for (int kills = 0; kills < 20; ++kills) {
    const pid_t child = fork();
    if (child == 0) {
      FileStore store(path);
      // Goes on from the count of the previous round and loops until killed. Every flush gives all
      // fifty keys the same number, so two differing keys would betray a flush written in part.
      for (int count = store.GetInt("0") + 1;; ++count) {
        for (int key = 0; key < 50; ++key) store.SetInt(std::to_string(key), count);
        store.Flush();
      }
    }
    // The delay grows from 1 to 25.7 milliseconds, so the kills fall at different stages of
    // opening and flushing.
    usleep(1000 + kills * 1300);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    // Closed at the end of each round, before the next fork, so the child finds the folder free. A
    // kill must not pass for damage either.
    const FileStore store(path);
    ASSERT_EQ(store.SetAsideAs(), std::nullopt);
    ASSERT_EQ(store.GetInt("0"), store.GetInt("49"));
  }
}

}  // namespace
}  // namespace quenby
