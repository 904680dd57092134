#include "app/widgets/money_run_animation.h"

#include <algorithm>
#include <cmath>

#include "app/ports/ports.h"
#include "app/sound/sound_manager.h"
#include "app/text/money_text.h"
#include "engine/core/clock.h"

namespace quenby {
namespace {

constexpr double DURATION = 0.7;
constexpr double LEAST_INTERVAL = 0.05;
constexpr Decimal LEAST_STEP = 0.1_m;

}  // namespace

void MoneyRunAnimation::UpdateMoneyValue(Decimal nextValue, bool playSound) {
  if (!_allowNegative && nextValue < 0) nextValue = 0;
  if (_counter.Current() == nextValue || !GetNode().IsShown()) return UpdateMoneyNoAnim(nextValue);

  const double runTime = DURATION * TablePort::Get().GetGameSpeed();
  const double interval = std::min(std::max(runTime / 20, LEAST_INTERVAL), runTime);
  const Decimal change = nextValue - _counter.Target();
  const Decimal step =
      std::max((change.Abs() * Decimal::FromDouble(interval / runTime)).Round(1), LEAST_STEP);

  MoneyCounter::Pace pace{change < 0 ? -step : step, interval,
                          static_cast<int>(std::ceil(runTime / interval - 1e-6))};
  if (playSound) pace.onStep = [this] { PlayCoin(); };
  _counter.Run(nextValue, std::move(pace), Utility::ConvertMoneyExact(nextValue));
}

void MoneyRunAnimation::UpdateMoneyNoAnim(Decimal nextValue) {
  _counter.Rest(nextValue);
  SetText(Utility::ConvertMoneyExact(nextValue));
}

void MoneyRunAnimation::PlayCoin() {
  if (Clock::Time() - _lastCoinTime <= LEAST_INTERVAL) return;
  _lastCoinTime = Clock::Time();
  SoundManager::GetInstance().PlaySoundEffect(AudioName::COIN);
}

}  // namespace quenby
