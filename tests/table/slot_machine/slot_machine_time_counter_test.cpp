#include "table/slot_machine/slot_machine_time_counter.h"

#include "app/store/player_pref_key.h"
#include "app/util/date_time.h"
#include "support/app_test.h"
#include "table/slot_machine/slot_machine_server.h"

namespace quenby {
namespace {

using namespace SlotMachineTimeCounter;

TEST(SlotMachineTimeCounter, RewardsOnceAndCountsDownToTheNextMorning) {
  struct Case {
    const char* lastReward;
    bool due;
    // Whether the stored stamp becomes now: after a reward, or when it stood ahead of the clock.
    bool restamped;
    const char* countdown;
  };
  // It is 1 March 2024, 07:00:05 on the app's calendar. A reward stamped ahead of it, after the
  // date was set back, counts as taken now: nothing is due, for no more than a day.
  static constexpr Case CASES[]{
      {"", true, true, "23:59:55"},
      {"2024,2,29,23,0,0", true, true, "23:59:55"},
      {"2023,12,31,8,0,0", true, true, "23:59:55"},
      {"2024,3,1,6,59,59", true, true, "23:59:55"},
      {"2024,3,1,7,0,0", false, false, "23:59:55"},
      {"2024,3,1,7,0,9", false, true, "23:59:55"},
      {"2024,3,2,1,0,0", false, true, "23:59:55"},
      {"2024,3,2,7,0,0", false, true, "23:59:55"},
      {"2030,1,1,0,0,0", false, true, "23:59:55"},
      {"2024,3,1", true, true, "23:59:55"},
      {"2025,2,30,8,0,0", true, true, "23:59:55"},
      {"2024,3,1,8,x,0", true, true, "23:59:55"},
  };
  InOwnProcess([] {
    constexpr int64_t NOW = 1'709'251'205;
    Clock::SetUtcTicks(DateTime{Clock::UNIX_EPOCH_TICKS}.AddSeconds(NOW).ticks);
    for (const auto& [lastReward, due, restamped, countdown] : CASES) {
      SCOPED_TRACE(lastReward);
      Store::Install(std::make_unique<Store>());
      Store& store = Store::GetInstance();
      store.SetString(PlayerPrefKey::SlotMachineLastTimeReceiveFreeTicket, lastReward);
      CheckAndReward();
      CheckAndReward();
      EXPECT_EQ(SlotMachineServer::GetTicketCount(), due ? 30 : 0);
      EXPECT_EQ(store.GetString(PlayerPrefKey::SlotMachineLastTimeReceiveFreeTicket),
                restamped ? "2024,3,1,7,0,5" : lastReward);
      EXPECT_EQ(CountdownText(GetTimeSpanLeft()), countdown);
    }
  });
  EXPECT_EQ(CountdownText(307), "5:7");
}

// The next reward falls at 07:00 on the app's calendar day after the last one, midnight UTC, also
// when that one was taken in the small hours; the countdown shows no whole days.
TEST(SlotMachineTimeCounter, CountsDownToTheMorningOfTheNextCalendarDay) {
  struct Case {
    int64_t utcSecond;  // of the reward, from 1 March 2024 07:00 on the app's calendar
    int64_t secondsLeft;
    const char* countdown;
  };
  static constexpr Case CASES[]{
      {3 * 3600, 21 * 3600, "21:0:0"},                   // 10:00
      {18 * 3600, 30 * 3600, "6:0:0"},                   // 01:00 the next day
      {17 * 3600, 31 * 3600, "7:0:0"},                   // midnight
      {23 * 3600 + 59 * 60 + 59, 24 * 3600 + 1, "0:1"},  // 06:59:59, a second before the turn
      {0, 24 * 3600, "0:0"},                             // the turn itself
      {1, 24 * 3600 - 1, "23:59:59"},
  };
  InOwnProcess([] {
    constexpr int64_t MIDNIGHT_UTC = 1'709'251'200;  // 1 March 2024
    for (const auto& [second, secondsLeft, countdown] : CASES) {
      SCOPED_TRACE(countdown);
      Store::Install(std::make_unique<Store>());
      const int64_t rewarded = MIDNIGHT_UTC + second;
      Clock::SetUtcTicks(DateTime{Clock::UNIX_EPOCH_TICKS}.AddSeconds(rewarded).ticks);
      CheckAndReward();
      EXPECT_EQ(SlotMachineServer::GetTicketCount(), 30);
      EXPECT_EQ(GetTimeSpanLeft(), secondsLeft);
      EXPECT_EQ(CountdownText(GetTimeSpanLeft()), countdown);

      // The countdown runs out at the turn, and the reward is then due.
      const int64_t due = rewarded + secondsLeft;
      Clock::SetUtcTicks(DateTime{Clock::UNIX_EPOCH_TICKS}.AddSeconds(due - 1).ticks);
      EXPECT_EQ(GetTimeSpanLeft(), 1);
      Clock::SetUtcTicks(DateTime{Clock::UNIX_EPOCH_TICKS}.AddSeconds(due).ticks);
      EXPECT_EQ(GetTimeSpanLeft(), 0);
      CheckAndReward();
      EXPECT_EQ(SlotMachineServer::GetTicketCount(), 60);
      EXPECT_EQ(due % DateTime::DAY, 0);
    }
  });
}

}  // namespace
}  // namespace quenby
