#include "app/widgets/money_counter.h"

namespace quenby {

void MoneyCounter::Run(Decimal target, Pace pace, std::string finalText) {
  Rest(_target);
  _target = target;
  Count(std::move(pace), std::move(finalText));
}

void MoneyCounter::Rest(Decimal value) {
  StopSequences();
  _current = _target = value;
}

Sequence MoneyCounter::Count(Pace pace, std::string finalText) {
  for (int steps = 0; steps < pace.mostSteps; ++steps) {
    if ((_target - _current).Abs() < pace.step.Abs()) break;
    if (pace.onStep) pace.onStep();
    _current += pace.step;
    _label.SetText(_current.Round().ToString());
    co_await Wait(pace.interval);
  }
  _current = _target;
  _label.SetText(finalText);
}

}  // namespace quenby
