#include "table/settings/options.h"

#include <algorithm>
#include <cmath>

#include "app/store/my_player_data_saver.h"

namespace quenby {

bool SwitchOption::IsOn() const {
  return MyPlayerDataSaver::GetBool(key, defaultValue);
}

int RangeOption::Value() const {
  const int value = MyPlayerDataSaver::GetInt(key, defaultValue);
  if (storedAtTop != 0 && value == storedAtTop) return to;
  return std::min(value >= from && value <= to ? value : defaultValue, Top());
}

int RangeOption::Top() const {
  return top ? std::clamp(top(), from, to) : to;
}

int RangeOption::Snap(double position) const {
  if (!cutsDown) return static_cast<int>(std::lround(position));
  return from + (static_cast<int>(position) - from) / step * step;
}

int ChoiceOption::Value() const {
  const int last = firstValue + static_cast<int>(choices.size()) - 1;
  return RangeOption{key, name, firstValue, last, defaultValue}.Value();
}

}  // namespace quenby
