// A label on its way from one amount to another in even steps. It counts on while hidden, so it is
// never left short of its target.
#pragma once

#include <functional>
#include <string>

#include "engine/core/decimal.h"
#include "engine/core/owner.h"
#include "engine/ui/controls.h"

namespace quenby {

class MoneyCounter : public Owner {
 public:
  struct Pace {
    Decimal step;  // Signed.
    double interval;
    int mostSteps;
    std::function<void()> onStep = {};
    // A count already on its way runs on beside the new one, at the new step and to the new
    // target, so that both end there together.
    bool joinsRunning = false;
    // The ending is written a frame after the last step's wait.
    bool endsAFrameLater = false;
  };

  explicit MoneyCounter(Text label) : _label(std::move(label)) {}

  Decimal Current() const { return _current; }
  Decimal Target() const { return _target; }

  // Counts from the last target, reached or not, in plain digits, and ends on `finalText`.
  void Run(Decimal target, Pace pace, std::string finalText);
  // Ends any count and rests at `value`, leaving the label as it is.
  void Rest(Decimal value);

 private:
  Sequence Count();

  Text _label;
  Pace _pace{};
  std::string _finalText;
  Decimal _current;
  Decimal _target;
  int _runs = 0;
};

}  // namespace quenby
