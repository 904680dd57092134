#include "app/widgets/custom_slider.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "app/text/money_text.h"
#include "engine/core/clock.h"

namespace quenby {
namespace {

// A click waits for more than its gap: six frames make a tenth of a second only up to the clock's
// rounding, which must not count as more.
constexpr double CLOCK_ROUNDING = 1e-9;

}  // namespace

CustomSlider::CustomSlider(Node node) : View(node) {
  _slider.SetRange(0, 1);
  _slider.OnChanged(*this, [this](double position) { OnSliderValueChange(position); });
  OnClick("minus", [this] { Step(-1); });
  OnClick("plus", [this] { Step(1); });
}

void CustomSlider::Step(int direction) {
  if (_limitsTyping) SoundManager::PlayButtonTapSound();
  // From between two whole chips, the first step ends on the next one its way.
  const Decimal from = direction > 0 ? _value.Floor() : _value.Ceiling();
  SetValue(from == _value ? _value + direction * _stepValue : from + direction * _stepValue);
}

void CustomSlider::PlayTypingSound() {
  if (_limitsTyping) {
    if (!_typingGap || Clock::Time() - _lastTypingAt <= *_typingGap + CLOCK_ROUNDING) return;
    _lastTypingAt = Clock::Time();
  }
  SoundManager::GetInstance().PlaySoundEffect(AudioName::KEYBOARD_TYPING2);
}

void CustomSlider::InitThenShow(Decimal minValue, Decimal maxValue, Decimal defaultValue,
                                int stepParts) {
  Open(minValue, maxValue, stepParts);
  SetValue(defaultValue != 0 ? defaultValue : (_min + _max) / 2, true);
}

void CustomSlider::InitThenShowAt(Decimal minValue, Decimal maxValue, Decimal value,
                                  int stepParts) {
  Open(minValue, maxValue, stepParts);
  SetValue(value, true, true);
}

void CustomSlider::Open(Decimal minValue, Decimal maxValue, int stepParts) {
  Show();
  _min = minValue;
  _stepParts = stepParts;
  SetRange(maxValue);
}

void CustomSlider::InitAtMinimum(Decimal minValue, Decimal maxValue, int stepParts) {
  Show();
  _min = minValue;
  _stepParts = stepParts;
  _value = minValue;
  SetRange(maxValue);
  SetValue(minValue, true);
}

void CustomSlider::SetMaxValue(Decimal maxValue) {
  const Decimal before = _value;
  SetRange(maxValue);
  if (_value != before && _onChange) _onChange(_value);
}

void CustomSlider::SetRange(Decimal maxValue) {
  _max = std::max(_min, maxValue);
  // A step below one chip would be rounded away.
  _stepValue = std::max(_isExactShare ? _max / _stepParts : Utility::GetStepValue(_max, _stepParts),
                        Decimal(1));
  _value = std::clamp(_value, _min, _max);
  ShowAmount();
  PlaceHandle();
}

void CustomSlider::OnSliderValueChange(double position) {
  if (!_isPlacingHandle) SetValue(_min + (_max - _min) * Decimal::FromDouble(position));
}

void CustomSlider::SetValue(Decimal value, bool tellAlways, bool isExact) {
  if (!isExact) value = _isExactShare ? value.Truncate() : value.Round();
  value = std::clamp(value, _min, _max);
  const bool changed = value != _value;
  if (changed) PlayTypingSound();
  _value = value;
  ShowAmount();
  PlaceHandle();
  if ((changed || tellAlways) && _onChange) _onChange(value);
}

void CustomSlider::ShowAmount() {
  _currentBetMoneyText.SetText(_isWholeAmount    ? _value.ToString()
                               : _isNormalAmount ? Utility::ConvertMoneyExact(_value)
                                                 : Utility::ConvertToKM(_value));
}

void CustomSlider::PlaceHandle() {
  _isPlacingHandle = true;
  // With no room to move, the knob stands for what the amount is: all there is, or nothing.
  const double position =
      _max == _min ? (_value > 0 ? 1 : 0) : ((_value - _min) / (_max - _min)).ToDouble();
  _slider.SetValue(position);
  _isPlacingHandle = false;
}

}  // namespace quenby
