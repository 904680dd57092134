#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "app/catalogue/game_catalogue.h"
#include "app/start/thing_go_across_scene.h"
#include "app/store/my_player_data_saver.h"
#include "engine/core/file_store.h"
#include "engine/core/scheduler.h"
#include "support/app_test.h"

namespace quenby {
namespace {

TEST(Start, EachEditionOpensItsTableAndKeepsTheWallet) {
  const lab::TempFolder data;
  RunApp({.dataFolder = data.Path()}, [](lab::Driver& app) {
    EXPECT_EQ(app.Scene(), "Morvane");
    EXPECT_TRUE(Utility::IsQuenbyApp());
    app.SetBankroll(77.5_m);
  });
  RunApp({.game = "Morvane", .dataFolder = data.Path()}, [](lab::Driver& app) {
    EXPECT_EQ(Utility::GetGameName(), "Texas Hold'em Bonus");
    EXPECT_FALSE(Utility::IsQuenbyApp());
    EXPECT_EQ(app.Money(), 77.5_m);
  });
}

// The notice stays until it is closed: a table left before then shows it on the next one.
TEST(Start, TellsThePlayerOfADamagedStoreUntilHeClosesTheNotice) {
  const lab::TempFolder data;
  std::ofstream(data.Path() + "/" + FileStore::FILE_NAME) << std::string(4096, 'x');
  RunApp({.dataFolder = data.Path()}, [](lab::Driver& app) {
    EXPECT_TRUE(app.Shows("could not be read"));
    app.Open("CasinoWar");
    app.Settle();
    EXPECT_TRUE(app.Shows("could not be read"));
    app.Tap("dialogOk");
    app.Open("Morvane");
    app.Settle();
    EXPECT_FALSE(app.Shows("could not be read"));
  });
  std::ofstream(data.Path() + "/" + FileStore::FILE_NAME) << std::string(4096, 'x');
  RunApp({.table = "RedDog", .dataFolder = data.Path()}, [](lab::Driver& app) {
    EXPECT_EQ(app.Scene(), "RedDog");
    EXPECT_TRUE(app.Shows("could not be read"));
  });
}

TEST(Start, ADamagedStoreGivesBackTheChipsOfTheLastGoodCopy) {
  const lab::TempFolder data;
  RunApp({.dataFolder = data.Path()}, [](lab::Driver& app) { app.SetBankroll(7813); });
  std::ofstream(data.Path() + "/" + FileStore::FILE_NAME) << std::string(4096, 'x');
  RunApp({.dataFolder = data.Path()}, [](lab::Driver& app) {
    EXPECT_TRUE(app.Shows("taken from the last good copy"));
    EXPECT_EQ(app.Bankroll(), 7813);
  });
}

TEST(AutoSave, TellsThePlayerOnceSavingFailsAndAgainOnceItWorks) {
  struct Disk : Store {
    bool Write(const std::vector<Change>&) override { return !full; }
    bool full = true;
  };
  RunApp({}, [](lab::Driver& app) {
    Store::Install(std::make_unique<Disk>());
    auto& disk = static_cast<Disk&>(Store::GetInstance());
    app.SetBankroll(4422);
    app.Wait(8);
    EXPECT_TRUE(app.Shows("could not be saved"));
    app.Tap("dialogOk");
    app.Wait(30);
    EXPECT_FALSE(app.Shows("could not be saved"));

    disk.full = false;
    app.Wait(8);
    EXPECT_TRUE(app.Shows("saved again"));
    EXPECT_FALSE(disk.HasChanges());

    // A notice that the player has not seen comes again on the next table.
    disk.full = true;
    app.SetBankroll(4400);
    app.Wait(8);
    EXPECT_TRUE(app.Shows("could not be saved"));
    app.Open("Sicbo");
    app.Settle();
    EXPECT_TRUE(app.Shows("could not be saved"));
  });
}

TEST(AutoSave, BatchesChangesAndRetriesAFailedFlush) {
  struct CountingStore : Store {
    bool Write(const std::vector<Change>&) override { return ++writes != 2; }
    int writes = 0;
  };
  InOwnProcess([] {
    Store::Install(std::make_unique<CountingStore>());
    const int& writes = static_cast<CountingStore&>(Store::GetInstance()).writes;
    ThingGoAcrossScene persistent;

    Scheduler::Advance(8);
    MyPlayerDataSaver::SetInt("a", 1);
    Scheduler::Advance(0.1);
    EXPECT_EQ(writes, 1);
    MyPlayerDataSaver::SetInt("a", 2);
    Scheduler::Advance(7);
    EXPECT_EQ(writes, 1);
    Scheduler::Advance(1);
    EXPECT_TRUE(Store::GetInstance().LastFlushFailed());
    Scheduler::Advance(30);
    EXPECT_EQ(writes, 3);
    // A switch is saved as surely as an amount.
    MyPlayerDataSaver::SetBool("b", true);
    Scheduler::Advance(8);
    EXPECT_EQ(writes, 4);
  });
}

// A hand left in the middle has no end of its round to save it, so the table's closing does.
TEST(AutoSave, SavesAsATableIsLeft) {
  RunApp({.table = "BlackJack"}, [](lab::Driver& app) {
    // Just after an autosave, the next one is seconds away.
    MyPlayerDataSaver::SetInt("a", 1);
    while (MyPlayerDataSaver::DidChange()) app.Step();
    MyPlayerDataSaver::SetInt("a", 2);
    app.Open("Sicbo");
    EXPECT_FALSE(MyPlayerDataSaver::DidChange());
  });
}

// A switch turned in a settings panel that stays open is kept by the autosave, so a kill a minute
// later loses nothing.
TEST(AutoSave, KeepsASwitchThroughAKill) {
  const lab::TempFolder data;
  auto* waited = static_cast<volatile bool*>(
      mmap(nullptr, sizeof(bool), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  *waited = false;
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    lab::Driver app({.table = "BlackJack", .dataFolder = data.Path()});
    app.Settle();
    app.Tap("settings");
    app.Settle();
    app.Tap("optionSplitAnyTens");
    app.Wait(60);
    *waited = true;
    while (true) pause();
  }
  while (!*waited && waitpid(child, nullptr, WNOHANG) == 0) usleep(1000);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  ASSERT_TRUE(*waited) << "the app ended by itself";
  munmap(const_cast<bool*>(waited), sizeof(bool));

  const FileStore store(data.Path());
  EXPECT_EQ(store.GetInt(PlayerPrefKey::Spanish21SplitAny10), 1);
}

}  // namespace
}  // namespace quenby
