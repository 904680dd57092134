// A label that counts up or down to each new amount, at the table's speed. Its node has a `text`.
#pragma once

#include <string>
#include <string_view>

#include "app/widgets/money_counter.h"
#include "engine/ui/view.h"

namespace quenby {

class MoneyRunAnimation : public View {
 public:
  // Without `allowNegative`, a target below 0 counts as 0.
  explicit MoneyRunAnimation(Node node, bool allowNegative = true)
      : View(node), _allowNegative(allowNegative) {}

  // Counts there from the last target. A hidden label takes the amount at once.
  void UpdateMoneyValue(Decimal nextValue, bool playSound = false);
  void UpdateMoneyNoAnim(Decimal nextValue);
  void Inc(Decimal increasedValue) { UpdateMoneyValue(_counter.Target() + increasedValue); }
  void IncNoAnim(Decimal increasedValue) { UpdateMoneyNoAnim(_counter.Target() + increasedValue); }

  // What a count up from 0 to `target` reads `elapsed` seconds after it began, step for step as
  // UpdateMoneyValue counts at the open table's pace: for a view that draws its counts itself.
  static std::string TextAt(Decimal target, double elapsed);
  // How long a count lasts at most at the open table's pace.
  static double RunTime();

  // Where the next count starts. The label stays as it is.
  void SetCurrent(Decimal current) { _counter.Rest(current); }
  void SetText(std::string_view text) { Text(GetNode()).SetText(text); }
  Decimal GetCurrentMoneyValue() const { return _counter.Current(); }

 private:
  void PlayCoin();

  MoneyCounter _counter{Text(GetNode())};
  bool _allowNegative;
  double _lastCoinTime = -1;
};

}  // namespace quenby
