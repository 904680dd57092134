#include <gtest/gtest.h>

#include "app/catalogue/game_catalogue.h"
#include "app/constants/game_setting.h"
#include "app/store/my_player_data_saver.h"
#include "engine/core/store.h"
#include "support/app_test.h"

namespace quenby {
namespace {

namespace Saver = MyPlayerDataSaver;

// What a read gives back for what the key holds: a value of another kind, or text that is not a
// number, reads as the caller's default, never as the value converted.
TEST(TypedStore, ReadsTheDefaultForAnythingButItsOwnKind) {
  InOwnProcess([] {
    Store::Install(std::make_unique<Store>());
    Saver::SetInt(PlayerPrefKey::UserMoney, 1234);
    EXPECT_EQ(Saver::GetDecimal(PlayerPrefKey::UserMoney, GameSetting::DEFAULT_MONEY), 2345);
    EXPECT_EQ(Saver::GetLong(PlayerPrefKey::UserMoney, 7), 7);
    EXPECT_EQ(Saver::GetString(PlayerPrefKey::UserMoney, "x"), "x");

    struct BoolCase {
      int stored;
      bool fallback, read;
    };
    for (const BoolCase c : {BoolCase{1, false, true}, {2, true, false}, {0, true, false}}) {
      Saver::SetInt("flag", c.stored);
      EXPECT_EQ(Saver::GetBool("flag", c.fallback), c.read) << c.stored;
    }
    EXPECT_TRUE(Saver::GetBool("absent", true));
    EXPECT_FALSE(Saver::GetBool("absent", false));

    Saver::SetString("text", "twelve");
    EXPECT_EQ(Saver::GetLong("text", 50), 50);
    EXPECT_EQ(Saver::GetDecimal("text", 44), 44);
  });
}

TEST(TypedStore, KeepsLongsAndLargeAmountsExactly) {
  InOwnProcess([] {
    Store::Install(std::make_unique<Store>());
    const Decimal large = *Decimal::Parse("12345678901234567890.5");
    Saver::SetDecimal("amount", large);
    EXPECT_EQ(Saver::GetString("amount"), "12345678901234567890.5");
    EXPECT_EQ(Saver::GetDecimal("amount"), large);

    Saver::SetLong("ticks", 638'000'000'000'000'123);
    EXPECT_EQ(Saver::GetString("ticks"), "638000000000000123");
    EXPECT_EQ(Saver::GetLong("ticks"), 638'000'000'000'000'123);
  });
}

// Let It Ride's five-card option and the bare six-card option are the same stored key.
TEST(TypedStore, TheFiveCardOptionSharesItsKeyWithTheBareSixCardOption) {
  InOwnProcess([] {
    Store::Install(std::make_unique<Store>());
    Saver::SetInt(PlayerPrefKey::LetItRideFiveCardOption, 3);
    EXPECT_EQ(Saver::GetInt(PlayerPrefKey::SixCardOption), 3);
    EXPECT_STREQ(PlayerPrefKey::FirstTimeUpdateGame, "FirstTimeOpenGame");
    EXPECT_STREQ(PlayerPrefKey::IsolateNewGameItemInfoAvatarPath,
                 "IsolateNewGameItemInfoAvatarUrl");
  });
}

// A stored interval above 0 wins; otherwise the game's own, while the stored figure is kept as
// found. Away from a table the game is Caribbean Stud.
TEST(TypedStore, TheAdvertIntervalIsTheStoredOneOrTheGamesOwn) {
  InOwnProcess([] {
    Store::Install(std::make_unique<Store>());
    struct Case {
      std::optional<GameType> game;
      std::optional<int> stored;
      int interval, config;
    };
    const Case cases[] = {
        {GameType::TEXAS_HOLDEM, 200, 200, 200},
        {GameType::TEXAS_HOLDEM, 0, 160, 0},
        {GameType::TEXAS_HOLDEM, {}, 160, 0},
        {GameType::TEXAS_HOLDEM, -5, 160, -5},
        {{}, {}, 145, 0},
        {{}, 90, 90, 90},
        {GameType::SICBO, {}, 130, 0},
        {GameType::OMAHA_POKER, {}, 170, 0},
    };
    for (const Case& c : cases) {
      Utility::SetCurrentGameType(c.game);
      const std::string key = std::string(c.game ? Utility::GetGameName() : "Caribbean Stud") +
                              PlayerPrefKey::AdsInterval;
      if (c.stored) {
        Saver::SetInt(key, *c.stored);
      } else {
        Store::GetInstance().DeleteKey(key);
      }
      EXPECT_EQ(GameSetting::GetShowAdsInterval(), c.interval) << key;
      EXPECT_EQ(GameSetting::showAdsIntervalConfig, c.config) << key;
    }
    Utility::SetCurrentGameType({});
  });
}

}  // namespace
}  // namespace quenby
