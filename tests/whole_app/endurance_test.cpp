// Every table against a restless player, a kill, and rubbish in the store.
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "app/store/my_player_data_saver.h"
#include "app/store/player_pref_key.h"
#include "app/wallet/user_controller.h"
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
    Store::WatchReads([&](std::string_view key, size_t) {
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

// What the app held in memory when it flushed: the wallet as it sees itself, and a digest of the
// stored wallet, statistics and settings, with the frame stamped beside them.
struct Held {
  int frame = 0;
  char money[64] = {};
  char bankroll[64] = {};
  uint64_t wallet = 0, statistics = 0, settings = 0;
};

// Shared with the app's process, which runs in a fork.
struct KillWatch {
  static constexpr int KEPT = 64;
  volatile int flushes;
  volatile int roundsDone;
  volatile int lastRoundEnd;  // the frame
  volatile int64_t roundMicroseconds;
  Held held[KEPT];
  const Held& Back(int fromLast) { return held[(flushes - 1 - fromLast) % KEPT]; }
};

// A key's kind and value as text.
std::string EntryText(const Store& store, const std::string& key) {
  if (store.GetInt(key, 1) == store.GetInt(key, 2)) return "i" + std::to_string(store.GetInt(key));
  if (store.GetFloat(key, 1) == store.GetFloat(key, 2)) {
    return "f" + std::to_string(store.GetFloat(key));
  }
  return "s" + store.GetString(key);
}

Held Digest(const Store& store) {
  Held held{.frame = store.GetInt("frame")};
  std::string wallet, statistics, settings;
  for (const std::string& key : store.Keys()) {
    if (key == "frame") continue;
    const bool ofWallet = key.starts_with("User") || key == PlayerPrefKey::HighestUserMoney;
    std::string& group = ofWallet ? wallet : key.starts_with("Stat") ? statistics : settings;
    group += key + '=' + EntryText(store, key) + '\n';
  }
  held.wallet = std::hash<std::string>()(wallet);
  held.statistics = std::hash<std::string>()(statistics);
  held.settings = std::hash<std::string>()(settings);
  return held;
}

void CopyText(char (&target)[64], const std::string& text) {
  text.copy(target, sizeof target - 1);
  target[std::min(text.size(), sizeof target - 1)] = 0;
}

// A flush is all or nothing, and the app flushes at the end of every round, and as another table
// opens, which is where a hand left in the middle ends. So what a kill leaves is what the app held
// at its last flush, or the one before if the kill cut the last short, and never older than the
// end of the last round that finished. The kill comes at any moment of a round. A failure names
// the seed that replays it.
TEST_P(Endurance, AKillLosesNoFinishedRound) {
  constexpr int KILLS = 5;
  auto& watch = *static_cast<KillWatch*>(
      mmap(nullptr, sizeof(KillWatch), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  const int given = GTEST_FLAG_GET(random_seed);
  const int seed = given != 0 ? given : static_cast<int>(std::random_device()() % 99'999 + 1);
  SCOPED_TRACE("replay with --gtest_random_seed=" + std::to_string(seed));
  std::mt19937 dice(seed + std::hash<std::string>()(GetParam()));
  const lab::TempFolder data;

  for (int kills = 0; kills < KILLS; ++kills) {
    watch.flushes = 0;
    watch.roundsDone = 0;
    watch.lastRoundEnd = 0;
    const uint64_t appSeed = dice();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      lab::Driver app({.table = GetParam(), .dataFolder = data.Path(), .seed = appSeed});
      int frame = 0;
      Store::WatchFlushes([&](const Store& store) {
        Held held = Digest(store);
        const UserController& wallet = UserController::GetInstance();
        CopyText(held.money, wallet.Money().ToString());
        CopyText(held.bankroll, wallet.BankRoll().ToString());
        watch.held[watch.flushes % KillWatch::KEPT] = held;
        watch.flushes = watch.flushes + 1;
      });
      const auto stamp = [&] { Store::GetInstance().SetInt("frame", ++frame); };
      lab::RestlessPlayer player(app, GetParam(), appSeed, {.restless = false, .onFrame = stamp});
      while (true) {
        const auto start = std::chrono::steady_clock::now();
        player.PlayRound(false);
        watch.lastRoundEnd = frame - 1;
        watch.roundMicroseconds = std::chrono::duration_cast<std::chrono::microseconds>(
                                      std::chrono::steady_clock::now() - start)
                                      .count();
        watch.roundsDone = watch.roundsDone + 1;
      }
    }
    while (watch.roundsDone == 0) {
      ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the app ended by itself";
      usleep(1000);
    }
    const int64_t round = watch.roundMicroseconds;
    const int64_t delay = static_cast<int64_t>(dice() % std::max<int64_t>(round, 1));
    usleep(static_cast<useconds_t>(delay));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    SCOPED_TRACE("kill " + std::to_string(kills) + ", " + std::to_string(delay) +
                 " us after a round of " + std::to_string(round) + " us");

    const FileStore store(data.Path());
    ASSERT_EQ(store.SetAsideAs(), std::nullopt);
    const Held kept = Digest(store);
    EXPECT_GE(kept.frame, watch.lastRoundEnd);
    ASSERT_GE(watch.flushes, 2);
    const auto same = [&](const Held& held) {
      return held.frame == kept.frame && held.wallet == kept.wallet &&
             held.statistics == kept.statistics && held.settings == kept.settings;
    };
    const Held& flushed = same(watch.Back(0)) ? watch.Back(0) : watch.Back(1);
    EXPECT_TRUE(same(flushed)) << "the store holds what the app held at neither of its last two "
                                  "flushes, frames "
                               << watch.Back(1).frame << " and " << watch.Back(0).frame
                               << "; it has frame " << kept.frame;
    EXPECT_EQ(store.GetString(PlayerPrefKey::UserBankRoll), flushed.bankroll);
    EXPECT_EQ(store.GetString(PlayerPrefKey::UserMoney), flushed.money);
  }
  munmap(&watch, sizeof(KillWatch));
}

INSTANTIATE_TEST_SUITE_P(Tables, Endurance, testing::ValuesIn(TableNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace quenby
