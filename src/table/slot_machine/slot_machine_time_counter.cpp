#include "table/slot_machine/slot_machine_time_counter.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>

#include "app/constants/game_setting.h"
#include "app/constants/messenger_define.h"
#include "app/store/my_player_data_saver.h"
#include "app/util/date_time.h"
#include "app/wallet/user_controller.h"
#include "engine/core/log.h"
#include "table/slot_machine/slot_machine_server.h"

namespace quenby::SlotMachineTimeCounter {
namespace {

namespace chrono = std::chrono;

constexpr int TURN_OF_DAY = 7;
constexpr DateTime UNIX_EPOCH{Clock::UNIX_EPOCH_TICKS};

// A time as it is stored: these six numbers, joined by commas.
enum Field { YEAR, MONTH, DAY, HOUR, MINUTE, SECOND, FIELDS };
using Stamp = std::array<int, FIELDS>;

constexpr Stamp NEVER_REWARDED{2018, 2, 9, TURN_OF_DAY, 0, 0};
constexpr Stamp LEAST{1, 1, 1, 0, 0, 0};
constexpr Stamp MOST{9999, 12, 31, 23, 59, 59};

chrono::year_month_day DateOf(const Stamp& stamp) {
  return chrono::year(stamp[YEAR]) / stamp[MONTH] / stamp[DAY];
}

Stamp Now() {
  const chrono::sys_seconds now{
      chrono::seconds((Utility::VietnamNow().ticks - UNIX_EPOCH.ticks) / Clock::TICKS_PER_SECOND)};
  const auto midnight = chrono::floor<chrono::days>(now);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(now - midnight);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count())};
}

std::optional<Stamp> Parse(const std::string& text) {
  Stamp stamp;
  const char* next = text.data();
  const char* const end = next + text.size();
  for (int field = 0; field < FIELDS; ++field) {
    const auto [after, error] = std::from_chars(next, end, stamp[field]);
    if (error != std::errc() || (after != end && *after != ',')) return std::nullopt;
    if (stamp[field] < LEAST[field] || stamp[field] > MOST[field]) return std::nullopt;
    next = after == end ? end : after + 1;
  }
  return DateOf(stamp).ok() ? std::optional(stamp) : std::nullopt;
}

void SaveLastTimeReceive(const Stamp& stamp) {
  std::string text;
  for (const int number : stamp) text += (text.empty() ? "" : ",") + std::to_string(number);
  MyPlayerDataSaver::SetString(PlayerPrefKey::SlotMachineLastTimeReceiveFreeTicket, text);
}

// A reward stamped ahead of the clock, by a date that once ran ahead and was set back, counts as
// taken now: setting the date back earns nothing, but it locks the reward out for a day at most.
Stamp LastTimeReceive() {
  const std::string stored =
      MyPlayerDataSaver::GetString(PlayerPrefKey::SlotMachineLastTimeReceiveFreeTicket);
  if (stored.empty()) return NEVER_REWARDED;
  const std::optional<Stamp> stamp = Parse(stored);
  if (!stamp) Log::Info("Error getting last time receive free slot machine ticket");
  const Stamp now = Now();
  if (stamp && *stamp > now) {
    SaveLastTimeReceive(now);
    return now;
  }
  return stamp.value_or(NEVER_REWARDED);
}

// On any later date, or on the same date once the day has turned. A date that has been set back
// earns nothing.
bool CheckCanAward(const Stamp& now, const Stamp& last) {
  if (DateOf(now) != DateOf(last)) return DateOf(now) > DateOf(last);
  return now[HOUR] >= TURN_OF_DAY && last[HOUR] < TURN_OF_DAY;
}

}  // namespace

int64_t GetTimeSpanLeft() {
  // The turn of the day on the calendar day after the last reward, also for a reward taken in the
  // small hours.
  const int64_t lastDay = chrono::sys_days(DateOf(LastTimeReceive())).time_since_epoch().count();
  const DateTime due =
      UNIX_EPOCH.AddSeconds((lastDay + 1) * DateTime::DAY + TURN_OF_DAY * DateTime::HOUR);
  return static_cast<int64_t>(std::ceil(due.SecondsSince(Utility::VietnamNow())));
}

void CheckAndReward() {
  const Stamp now = Now();
  if (!CheckCanAward(now, LastTimeReceive())) {
    Log::Info("Already receive free slot sticket");
    return;
  }
  SaveLastTimeReceive(now);
  UserController::GetInstance().RechargeRefillMoney();
  SlotMachineServer::IncreaseTicket(GameSetting::SLOT_MACHINE_DAILY_FREE_TICKET, true);
  MyPlayerDataSaver::Save();
  Messenger::Broadcast(MessengerDefine::OnSlotMachineFinishCountReceiveTicket);
}

std::string CountdownText(int64_t seconds) {
  // Whole days do not show.
  const int64_t hours = seconds % DateTime::DAY / DateTime::HOUR;
  return (hours > 0 ? std::to_string(hours) + ":" : "") +
         std::to_string(seconds % DateTime::HOUR / DateTime::MINUTE) + ":" +
         std::to_string(seconds % DateTime::MINUTE);
}

}  // namespace quenby::SlotMachineTimeCounter
