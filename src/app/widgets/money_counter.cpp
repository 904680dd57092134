#include "app/widgets/money_counter.h"

namespace quenby {

void MoneyCounter::Run(Decimal target, Pace pace, std::string finalText) {
  if (!pace.joinsRunning) StopSequences();
  ++_runs;
  _current = _target;
  _target = target;
  _pace = std::move(pace);
  _finalText = std::move(finalText);
  Count();
}

void MoneyCounter::Rest(Decimal value) {
  StopSequences();
  _current = _target = value;
}

// Every count on its way reads the latest step, target and ending.
Sequence MoneyCounter::Count() {
  for (int steps = 0; steps < _pace.mostSteps; ++steps) {
    if ((_target - _current).Abs() < _pace.step.Abs()) break;
    if (_pace.onStep) _pace.onStep();
    _current += _pace.step;
    _label.SetText(_current.Round().ToString());
    co_await Wait(_pace.interval);
  }
  _current = _target;
  if (_pace.endsAFrameLater) {
    // A count that began meanwhile writes its own ending.
    const int runs = _runs;
    co_await NextFrame();
    if (runs != _runs) co_return;
  }
  _label.SetText(_finalText);
}

}  // namespace quenby
