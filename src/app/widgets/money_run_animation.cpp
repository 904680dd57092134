#include "app/widgets/money_run_animation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/ports/ports.h"
#include "app/sound/sound_manager.h"
#include "app/text/money_text.h"
#include "engine/core/clock.h"

namespace quenby {
namespace {

constexpr double DURATION = 0.7;
constexpr double LEAST_INTERVAL = 0.05;
constexpr Decimal LEAST_STEP = 0.1_m;
// A coin waits for more than LEAST_INTERVAL: the next step, exactly that far on but for the clock's
// rounding, is not.
constexpr double CLOCK_ROUNDING = 1e-9;

// The share of the count that one step takes, to seven digits, as single precision holds it.
Decimal ShareOfAStep(double interval, double runTime) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<float>(interval / runTime));
  return Decimal::Parse(text).value_or(1);
}

// A count runs in steps of about a twentieth of its time, never quicker than LEAST_INTERVAL.
MoneyCounter::Pace PaceOf(Decimal change) {
  const double runTime = MoneyRunAnimation::RunTime();
  const double interval = std::min(std::max(runTime / 20, LEAST_INTERVAL), runTime);
  const Decimal step =
      std::max((change.Abs() * ShareOfAStep(interval, runTime)).Round(1), LEAST_STEP);
  return {change < 0 ? -step : step, interval,
          static_cast<int>(std::ceil(runTime / interval - 1e-6))};
}

}  // namespace

double MoneyRunAnimation::RunTime() {
  return DURATION * TablePort::Get().GetGameSpeed();
}

std::string MoneyRunAnimation::TextAt(Decimal target, double elapsed) {
  if (elapsed < 0) return Utility::ConvertMoneyExact(0);
  const MoneyCounter::Pace pace = PaceOf(target);
  Decimal current;
  for (int step = 0; step < pace.mostSteps; ++step) {
    if ((target - current).Abs() < pace.step.Abs()) break;
    current += pace.step;
    if (elapsed < (step + 1) * pace.interval) return current.Round().ToString();
  }
  return Utility::ConvertMoneyExact(target);
}

void MoneyRunAnimation::UpdateMoneyValue(Decimal nextValue, bool playSound) {
  if (!_allowNegative && nextValue < 0) nextValue = 0;
  if (_counter.Current() == nextValue || !GetNode().IsShown()) return UpdateMoneyNoAnim(nextValue);

  MoneyCounter::Pace pace = PaceOf(nextValue - _counter.Target());
  if (playSound) pace.onStep = [this] { PlayCoin(); };
  _counter.Run(nextValue, std::move(pace), Utility::ConvertMoneyExact(nextValue));
}

void MoneyRunAnimation::UpdateMoneyNoAnim(Decimal nextValue) {
  _counter.Rest(nextValue);
  SetText(Utility::ConvertMoneyExact(nextValue));
}

void MoneyRunAnimation::PlayCoin() {
  if (Clock::Time() - _lastCoinTime <= LEAST_INTERVAL + CLOCK_ROUNDING) return;
  _lastCoinTime = Clock::Time();
  SoundManager::GetInstance().PlaySoundEffect(AudioName::COIN);
}

}  // namespace quenby
