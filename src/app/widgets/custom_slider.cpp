#include "app/widgets/custom_slider.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "app/text/money_text.h"

namespace quenby {

CustomSlider::CustomSlider(Node node) : View(node) {
  _slider.SetRange(0, 1);
  _slider.OnChanged(*this, [this](double position) { OnSliderValueChange(position); });
  OnClick("minus", [this] { SetValue(_value - _stepValue); });
  OnClick("plus", [this] { SetValue(_value + _stepValue); });
}

void CustomSlider::InitThenShow(Decimal minValue, Decimal maxValue, Decimal defaultValue) {
  Show();
  _min = minValue;
  _max = std::max(minValue, maxValue);
  // A step below one chip would be rounded away.
  _stepValue = std::max(Utility::GetStepValue(maxValue, 20), Decimal(1));
  SetValue(defaultValue == 0 ? (minValue + maxValue) / 2 : defaultValue);
}

void CustomSlider::OnSliderValueChange(double position) {
  if (!_isPlacingHandle) SetValue(_min + (_max - _min) * Decimal::FromDouble(position));
}

void CustomSlider::SetValue(Decimal value) {
  value = std::clamp(value.Round(), _min, _max);
  if (value != _value) SoundManager::GetInstance().PlaySoundEffect(AudioName::KEYBOARD_TYPING2);
  _value = value;
  _currentBetMoneyText.SetText(Utility::ConvertToKM(value));

  _isPlacingHandle = true;
  _slider.SetValue(_max == _min ? 1 : ((value - _min) / (_max - _min)).ToDouble());
  _isPlacingHandle = false;
}

}  // namespace quenby
