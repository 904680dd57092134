// Tests that work the whole app:
//
//   TEST(Wallet, SurvivesARestart) {
//     const lab::TempFolder data;
//     RunApp({.dataFolder = data.Path()}, [](lab::Driver& app) { app.SetBankroll(77); });
//     RunApp({.dataFolder = data.Path()}, [](lab::Driver& app) { EXPECT_EQ(app.Bankroll(), 77); });
//   }
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/catalogue/game_type.h"
#include "engine/core/log.h"
#include "engine/core/store.h"
#include "lab/driver.h"
#include "lab/temp_folder.h"

namespace quenby {

// Runs `body` in a process of its own, so it changes no singleton and no variable of the caller's.
// Its clock starts at 0. Its failed expectations, an exception or a crash fail the test.
void InOwnProcess(const std::function<void()>& body);

// Launches the app in a process of its own, lets it settle, runs `body` and closes it. Any fault
// that the app logs fails the test. The notices of what is new count as read.
void RunApp(const lab::DriveOptions& options, const std::function<void(lab::Driver&)>& body);

// The same with those notices, which cover the table when they come.
void RunAppWithNews(const lab::DriveOptions& options,
                    const std::function<void(lab::Driver&)>& body);

// Every text that shows, a tenth of a second at a time, until `done` holds or `seconds` pass.
std::vector<std::string> TextsSeenUntil(lab::Driver& app, const std::function<bool()>& done,
                                        double seconds = 20);

// Every line that the log takes while this lives, with its level. For lines of one thread.
struct LogLines {
  // In the order they came, and the level of each.
  std::vector<std::string> lines;
  std::vector<Log::Level> levels;
  Log::Listener listener{[this](Log::Level level, const std::string& line) {
    lines.push_back(line);
    levels.push_back(level);
  }};

  // The lines that start with `prefix`, in order.
  std::vector<std::string> Starting(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
      if (line.starts_with(prefix)) found.push_back(line);
    }
    return found;
  }
  // Whether `line` came, at the level `level`.
  bool Heard(std::string_view line, Log::Level level) const {
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] == line && levels[i] == level) return true;
    }
    return false;
  }
};

// Writes stored values for a later RunApp on the same folder.
void PrepareStore(const lab::TempFolder& folder, const std::function<void(Store&)>& write);

// Stores the side-bets-only option of `game` as on, for a later RunApp on the same folder.
void StoreSideBetsOnly(const lab::TempFolder& folder, GameType game);

// Opens `table`, the scene of `game`, with its speed stored at `level`, as a player who chose that
// speed on an earlier visit would find it.
void RunAtSpeedLevel(const char* table, GameType game, int level,
                     const std::function<void(lab::Driver&)>& body);

}  // namespace quenby
