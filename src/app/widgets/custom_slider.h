// Chooses a whole amount of chips with a slider and its minus and plus buttons. The amount is exact
// at any size: the slider only says how far along the range it lies. Its node is a BetSlider.qml.
#pragma once

#include <functional>

#include "engine/core/decimal.h"
#include "engine/ui/view.h"

namespace quenby {

class CustomSlider : public View {
 public:
  explicit CustomSlider(Node node);

  // A `defaultValue` of 0 starts it in the middle, in whole chips with halves to the even one.
  // Minus and plus move by a `stepParts`th of the maximum. The change handler hears the starting
  // amount, even when it is the one already shown.
  void InitThenShow(Decimal minValue, Decimal maxValue, Decimal defaultValue = Decimal(),
                    int stepParts = 20);
  // Starts at `value` as it is, a half chip too; moving it gives whole chips again, minus and plus
  // stepping from the whole chip below or above it.
  void InitThenShowAt(Decimal minValue, Decimal maxValue, Decimal value, int stepParts = 20);
  // Starts at the minimum, and tells the change handler so.
  void InitAtMinimum(Decimal minValue, Decimal maxValue, int stepParts);
  void Show() { SetActive(true); }
  Decimal GetCurrentValue() const { return _value; }
  // Narrows or widens the range and keeps the amount within it; the change handler hears when that
  // moves the amount.
  void SetMaxValue(Decimal maxValue);
  Decimal GetMaxValue() const { return _max; }
  // Called whenever the amount is set, by the player or by code.
  void OnChange(std::function<void(Decimal)> handler) { _onChange = std::move(handler); }
  // Minus and plus then move by the share of the maximum as it is, not cut to tens, and an amount
  // is the slider's value cut to whole chips.
  void StepByExactShare() { _isExactShare = true; }
  // The amount is then written in all its digits, not in short form.
  void ShowWholeAmount() { _isWholeAmount = true; }
  // The amount is then written in full up to 99,999, a half chip too, and in short form only above.
  void ShowNormalAmount() { _isNormalAmount = true; }
  // A change then clicks at most once in this much game time, or never without one, and minus
  // and plus sound as any button does.
  void LimitTypingSound(std::optional<double> gap) {
    _typingGap = gap;
    _limitsTyping = true;
  }

 private:
  // Shows it over the range, its amount yet to be set.
  void Open(Decimal minValue, Decimal maxValue, int stepParts);
  void OnSliderValueChange(double position);
  void SetValue(Decimal value, bool tellAlways = false, bool isExact = false);
  void Step(int direction);
  void PlayTypingSound();
  void SetRange(Decimal maxValue);
  void PlaceHandle();
  void ShowAmount();

  Text _currentBetMoneyText = Find<Text>("sliderAmount");
  Slider _slider = Find<Slider>("slider");
  Decimal _min;
  Decimal _max;
  Decimal _value;
  Decimal _stepValue;
  int _stepParts = 20;
  bool _isPlacingHandle = false;
  bool _isExactShare = false;
  bool _isWholeAmount = false;
  bool _isNormalAmount = false;
  bool _limitsTyping = false;
  std::optional<double> _typingGap;
  double _lastTypingAt = -1'000;
  std::function<void(Decimal)> _onChange;
};

}  // namespace quenby
