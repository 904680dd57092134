/*
 * Runs each app test in a forked child process and judges it by how that child ends. InOwnProcess
 * does the forking, RunAppWithNews builds the driver inside the child, and RunApp stores the marks
 * of read news before it hands over to the body. PrepareStore works in the caller's process
 * instead, and must finish before the launch that is to read its folder.
 */
#include "support/app_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>

#include "app/catalogue/game_catalogue.h"
#include "app/store/player_pref_key.h"
#include "engine/core/clock.h"
#include "engine/core/file_store.h"
#include "engine/ui/scenes.h"

namespace quenby {

void InOwnProcess(const std::function<void()>& body) {
  // Output still buffered at the fork would be copied into the child and printed by both
  // processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Clock::Rewind();
    try {
      body();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    // Ending here keeps the child out of the caller's remaining tests; the exit code, 1 or 0,
    // carries its failures to the parent.
    std::exit(testing::Test::HasFailure());
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "see the failures above";
}

std::vector<std::string> TextsSeenUntil(lab::Driver& app, const std::function<bool()>& done,
                                        double seconds) {
  std::vector<std::string> seen;
  // The default 20 seconds make at most 200 looks, and a text that stays is listed once for each.
  for (int step = 0; step < seconds * 10 && !done(); ++step) {
    for (const std::string& text : app.Texts()) seen.push_back(text);
    app.Wait(0.1);
  }
  return seen;
}

void RunApp(const lab::DriveOptions& options, const std::function<void(lab::Driver&)>& body) {
  RunAppWithNews(options, [&](lab::Driver& app) {
    Store::GetInstance().SetInt(PlayerPrefKey::AppVersionCode, INT_MAX);
    for (int game = 0; game <= static_cast<int>(GameType::DjWild); ++game) {
      const std::string name = Utility::GetGameNameFromGameType(static_cast<GameType>(game));
      Store::GetInstance().SetInt(name + PlayerPrefKey::AppVersionCode, INT_MAX);
    }
    body(app);
  });
}

void RunAppWithNews(const lab::DriveOptions& options,
                    const std::function<void(lab::Driver&)>& body) {
  InOwnProcess([&] {
    lab::Driver app(options);
    app.Settle();
    body(app);
    for (const std::string& fault : app.TakeFaults()) ADD_FAILURE() << fault;
  });
}

void PrepareStore(const lab::TempFolder& folder, const std::function<void(Store&)>& write) {
  FileStore store(folder.Path());
  write(store);
  EXPECT_TRUE(store.Flush());
}

void StoreSideBetsOnly(const lab::TempFolder& folder, GameType game) {
  PrepareStore(folder, [game](Store& store) {
    // Here the key comes before the game's name; the version marks in RunApp put the name first.
    store.SetInt(std::string(PlayerPrefKey::SideBetOnly) + Utility::GetGameNameFromGameType(game),
                 1);
  });
}

void RunAtSpeedLevel(const char* table, GameType game, int level,
                     const std::function<void(lab::Driver&)>& body) {
  const lab::TempFolder data;
  PrepareStore(data, [&](Store& store) {
    store.SetInt(PlayerPrefKey::SpeedPanelCurrentSpeed + Utility::GetGameNameFromGameType(game),
                 level);
  });
  RunApp({.table = table, .dataFolder = data.Path()}, body);
}

}  // namespace quenby
