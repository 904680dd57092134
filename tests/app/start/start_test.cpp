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
    EXPECT_EQ(app.Money(), 78);
  });
}

TEST(Start, TellsThePlayerOfADamagedStoreOnce) {
  const lab::TempFolder data;
  std::ofstream(data.Path() + "/" + FileStore::FILE_NAME) << std::string(4096, 'x');
  RunApp({.dataFolder = data.Path()}, [](lab::Driver& app) {
    EXPECT_TRUE(app.Shows("could not be read"));
    app.Open("Morvane");
    app.Settle();
    EXPECT_FALSE(app.Shows("could not be read"));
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

}  // namespace
}  // namespace quenby
