/*
 * Counts an amount toward its target in evenly timed steps, hands each value to a callback and
 * then calls the end callback. With no duration it goes straight to the end. The label form only
 * supplies callbacks that write text.
 */
#include "app/text/money_count.h"

#include <algorithm>
#include <cmath>

#include "app/text/money_text.h"

namespace quenby::Utility {

Sequence RunAnimMoney(Owner&, Decimal start, Decimal endMoney, double duration,
                      std::function<void(Decimal)> runningCallBack,
                      std::function<void()> endCallBack) {
  if (duration > 0) {
    // A twentieth of the run, but at least 0.05 s unless the whole run is shorter: 0.4 s gives
    // eight steps.
    const double interval = std::min(duration, std::max(duration / 20, 0.05));
    const bool rising = endMoney > start;
    Decimal step = ((endMoney - start) * Decimal::FromDouble(interval / duration)).Round(1);
    // A small difference can round to a step of zero, which would leave the count standing still.
    if (rising) step = std::max(step, 0.1_m);
    if (endMoney < start) step = std::min(step, -0.1_m);

    Decimal current = start;
    // The tiny subtraction keeps floating-point noise from adding a step.
    for (double left = std::ceil(duration / interval - 1e-6); left > 0; --left) {
      current += step;
      // A step rounded up in size can pass the end early.
      if (rising ? current > endMoney : current < endMoney) break;
      runningCallBack(current);
      co_await Wait(interval);
    }
  }
  if (endCallBack) endCallBack();
}

Sequence RunAnimMoney(Owner& owner, Text text, Decimal start, Decimal endMoney, std::string prefix,
                      std::string postFix, double duration) {
  const auto write = [=](Decimal amount) { text.SetText(prefix + ConvertToKM(amount) + postFix); };
  return RunAnimMoney(owner, start, endMoney, duration, write, [=] { write(endMoney.Round()); });
}

}  // namespace quenby::Utility
