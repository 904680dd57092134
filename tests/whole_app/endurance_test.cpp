// Every table against a restless player, a kill, and rubbish in the store.
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "app/store/my_player_data_saver.h"
#include "app/store/player_pref_key.h"
#include "engine/core/file_store.h"
#include "lab/restless_player.h"
#include "lab/soak.h"
#include "launch/launch.h"
#include "support/app_test.h"

namespace quenby {
namespace {

void ExpectCleanSoak(const lab::DriveOptions& options, int rounds) {
  RunApp(options, [&](lab::Driver& app) {
    const std::string& table = options.game.empty() ? options.table : options.game;
    EXPECT_THAT(lab::Soak(app, table, rounds, options.seed).faults, testing::IsEmpty());
  });
}

class Endurance : public testing::TestWithParam<std::string> {};

TEST_P(Endurance, SoaksCleanInBothEditions) {
  ExpectCleanSoak({.table = GetParam()}, 40);
  ExpectCleanSoak({.game = GetParam(), .seed = 2}, 40);
}

TEST_P(Endurance, LeavingInTheMiddleOfAnythingLeavesNothingBehind) {
  RunApp({.table = GetParam()}, [](lab::Driver& app) {
    const auto countAfterReopening = [&] {
      app.Open(GetParam());
      app.Wait(10);
      return std::tuple(lab::CountNodes(), Job::Count(Job::Kind::Sequence),
                        Job::Count(Job::Kind::Timer), Job::Count(Job::Kind::Subscription));
    };
    // What a table shows may follow a choice that the player made before leaving: Video Poker
    // opens with the layout of hands last chosen. So each layout has its fresh count.
    const bool choosesLayout = GetParam() == "VideoPoker";
    const auto layoutChosen = [&] {
      return choosesLayout ? MyPlayerDataSaver::GetInt(PlayerPrefKey::VideoPokerHandIndex, 0) : 0;
    };
    std::map<int, decltype(countAfterReopening())> fresh;
    for (int layout = 0; layout < (choosesLayout ? 4 : 1); ++layout) {
      if (choosesLayout) MyPlayerDataSaver::SetInt(PlayerPrefKey::VideoPokerHandIndex, layout);
      countAfterReopening();
      fresh[layout] = countAfterReopening();
    }
    for (int frames = 7; frames < 2000; frames += 131) {
      struct Enough {};
      const auto leaveInTime = [left = frames]() mutable {
        if (--left == 0) throw Enough();
      };
      lab::RestlessPlayer player(app, GetParam(), frames,
                                 {.restless = false, .onFrame = leaveInTime});
      try {
        while (true) player.PlayRound(false);
      } catch (const Enough&) {
        const auto afterLeaving = countAfterReopening();
        EXPECT_EQ(afterLeaving, fresh.at(layoutChosen())) << "after " << frames << " frames";
      }
    }
  });
}

// Every key that the app stored or looked for while it played: many are only read until a
// rare moment writes them, and rubbish can lie in those as well.
std::set<std::string> KeysOfPlay(const lab::DriveOptions& options, int rounds) {
  const lab::TempFolder asked;
  const std::string list = asked.Path() + "/keys";
  {
    // The app runs in a child process, which writes what it reads to the file.
    std::ofstream out(list);
    std::set<std::string> told;
    Store::WatchReads([&](std::string_view key) {
      if (told.emplace(key).second) out << key << std::endl;
    });
    ExpectCleanSoak(options, rounds);
    Store::WatchReads({});
  }
  std::set<std::string> keys;
  std::ifstream in(list);
  for (std::string key; std::getline(in, key);) keys.insert(key);
  for (const std::string& key : FileStore(options.dataFolder).Keys()) keys.insert(key);
  return keys;
}

TEST_P(Endurance, PlaysOnWithRubbishInEveryStoredKey) {
  const lab::TempFolder played;
  const auto keys = KeysOfPlay({.game = GetParam(), .dataFolder = played.Path()}, 15);

  const std::function<void(Store&, const std::string&)> rubbish[] = {
      [](Store& store, auto key) { store.SetString(key, "<b>\xFF,,-"); },
      [](Store& store, auto key) { store.SetString(key, "-9223372036854775808"); },
      [](Store& store, auto key) { store.SetString(key, std::string(34, '9')); },
      [](Store& store, auto key) { store.SetInt(key, INT_MAX); },
      [](Store& store, auto key) { store.SetInt(key, INT_MIN); },
      [](Store& store, auto key) { store.SetFloat(key, -1e38F); }};
  for (size_t i = 0; i < std::size(rubbish); ++i) {
    SCOPED_TRACE("rubbish " + std::to_string(i));
    const lab::TempFolder data;
    PrepareStore(data, [&](Store& store) {
      for (const std::string& key : keys) rubbish[i](store, key);
    });
    ExpectCleanSoak({.game = GetParam(), .dataFolder = data.Path(), .seed = i}, 4);
  }
}

// The app stamps each frame's number into the store beside the wallet. A flush is all or nothing,
// so the stamp that survives a kill tells how old the surviving wallet is.
TEST_P(Endurance, AKillLosesNoFinishedRound) {
  constexpr int KILLS = 5;
  void* memory =
      mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  volatile int& lastRoundEnd = *static_cast<int*>(memory);
  std::mt19937 dice(testing::UnitTest::GetInstance()->random_seed());
  const lab::TempFolder data;

  for (int kills = 0; kills < KILLS; ++kills) {
    lastRoundEnd = 0;
    const uint64_t seed = dice();
    const pid_t child = fork();
    if (child == 0) {
      lab::Driver app({.table = GetParam(), .dataFolder = data.Path(), .seed = seed});
      int frame = 0;
      const auto stamp = [&] { Store::GetInstance().SetInt("frame", ++frame); };
      lab::RestlessPlayer player(app, GetParam(), seed, {.restless = false, .onFrame = stamp});
      while (true) {
        player.PlayRound(false);
        lastRoundEnd = frame - 1;
      }
    }
    while (lastRoundEnd == 0) {
      ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the app ended by itself";
      usleep(1000);
    }
    usleep(dice() % 60'000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const FileStore store(data.Path());
    EXPECT_EQ(store.SetAsideAs(), std::nullopt);
    EXPECT_GE(store.GetInt("frame"), lastRoundEnd);
    EXPECT_TRUE(Decimal::Parse(store.GetString(PlayerPrefKey::UserBankRoll)));
  }
  munmap(memory, sizeof(int));
}

INSTANTIATE_TEST_SUITE_P(Tables, Endurance, testing::ValuesIn(TableNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace quenby
