// Chooses a whole amount of chips with a slider and its minus and plus buttons. The amount is exact
// at any size: the slider only says how far along the range it lies. Its node is a BetSlider.qml.
#pragma once

#include "engine/core/decimal.h"
#include "engine/ui/view.h"

namespace quenby {

class CustomSlider : public View {
 public:
  explicit CustomSlider(Node node);

  // A `defaultValue` of 0 starts in the middle.
  void InitThenShow(Decimal minValue, Decimal maxValue, Decimal defaultValue = 0);
  void Show() { SetActive(true); }
  Decimal GetCurrentValue() const { return _value; }

 private:
  void OnSliderValueChange(double position);
  void SetValue(Decimal value);

  Text _currentBetMoneyText = Find<Text>("sliderAmount");
  Slider _slider = Find<Slider>("slider");
  Decimal _min;
  Decimal _max;
  Decimal _value;
  Decimal _stepValue;
  bool _isPlacingHandle = false;
};

}  // namespace quenby
