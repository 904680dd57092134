/*
 * Keeps one amount current from two possible sources, the device's store or the shared counter.
 * The constructor loads the stored amount and starts GoLive, which subscribes once it has a
 * maximum; the first value delivered turns _isLiveJackpot on, and nothing here turns it off. From
 * then on ReduceBy goes to the shared counter instead of the store. New values from either source
 * pass through Show, which notifies the owner and schedules a restart for a low amount.
 */
#include "table/jackpot/jackpot_pool.h"

#include <algorithm>

#include "app/store/my_player_data_saver.h"
#include "services/cloud/server_data_manager.h"
#include "services/jackpot/jackpot_controller.h"

namespace quenby {
namespace {

using JackpotController::MIN_VALUE;
using JackpotController::START_VALUE;

// Long enough for the player to see the jackpot emptied.
constexpr double RESTART_DELAY = 0.95;
constexpr double SAVE_INTERVAL = 5;
constexpr double RECONNECT_INTERVAL = 5;

}  // namespace

JackpotPool::JackpotPool(std::function<void()> onChanged) : _onChanged(std::move(onChanged)) {
  const int64_t stored = MyPlayerDataSaver::GetLong(PlayerPrefKey::JackpotLocalValue);
  _currentValue = stored < MIN_VALUE ? START_VALUE : std::min(stored, _maxValue);
  Every(SAVE_INTERVAL, [this] {
    if (!_isLiveJackpot && MyPlayerDataSaver::DidChange()) MyPlayerDataSaver::Save();
  });
  GoLive();
}

int64_t JackpotPool::Amount() const {
  return std::max<int64_t>(_currentValue, 0);
}

void JackpotPool::ReduceBy(int64_t amount) {
  if (_isLiveJackpot) {
    // _currentValue stays as it is here; the new amount arrives through OnValueChanged.
    JackpotController::ReduceBy(amount, _jackPotKey);
  } else {
    // Only the top is clamped. Taking 700 from 500 stores -200, which Amount reports as 0.
    SetLocalValue(std::min((Decimal(_currentValue) - amount).ToInt64(), _maxValue));
  }
}

Sequence JackpotPool::GoLive() {
  const CloudPath path{ServerDataKey::Jackpot, ServerDataKey::Config, ServerDataKey::Max};
  CloudResult maximum;
  co_await WaitIdle(1);
  // Guessing the maximum after a failed read could cut everybody's jackpot down to the guess.
  while (true) {
    co_await ServerDataManager::RequestGet(*this, maximum, path, 0.1);
    if (maximum) break;
    co_await WaitIdle(RECONNECT_INTERVAL);
  }
  _maxValue = maximum->ToLong() > MIN_VALUE ? maximum->ToLong() : JackpotController::DEFAULT_MAX;
  JackpotController::RequestSubcribeOverall(*this,
                                            [this](int64_t value) { OnValueChanged(value); });
}

void JackpotPool::OnValueChanged(int64_t value) {
  _isLiveJackpot = true;
  if (value > _maxValue) JackpotController::LimitTo(_maxValue);
  Show(value);
}

void JackpotPool::SetLocalValue(int64_t value) {
  MyPlayerDataSaver::SetLong(PlayerPrefKey::JackpotLocalValue, value);
  Show(value);
}

void JackpotPool::Show(int64_t value) {
  _currentValue = value;
  if (value < MIN_VALUE) AfterRealtime(RESTART_DELAY, [this] { Restart(); });
  _onChanged();
}

void JackpotPool::Restart() {
  // A higher value may have arrived during RESTART_DELAY, and it must not be overwritten.
  if (_currentValue >= MIN_VALUE) return;
  if (!_isLiveJackpot) return SetLocalValue(START_VALUE);
  JackpotController::RestartIfSpent(_jackPotKey);
  // Shows the restart at once, without waiting for the subscription to deliver it.
  Show(START_VALUE);
}

}  // namespace quenby
