/*
 * Turns stored numbers into values a table can use, and slider positions into numbers to store.
 * Reading a range settles strays first and then holds the result to the slider's current top; Keep
 * writes the number that stands for the top where there is one. Nothing is cached, so each call
 * sees the store as it is.
 */
#include "table/settings/options.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/store/my_player_data_saver.h"

namespace quenby {

bool SwitchOption::IsOn() const {
  return MyPlayerDataSaver::GetBool(key, defaultValue);
}

namespace {

int ReadLong(const std::string& key, int defaultValue) {
  const int64_t stored =
      MyPlayerDataSaver::GetLong(key, MyPlayerDataSaver::GetInt(key, defaultValue));
  return static_cast<int>(std::clamp<int64_t>(stored, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
}

}  // namespace

int RangeOption::Value() const {
  const int value =
      storedAsLong ? ReadLong(key, defaultValue) : MyPlayerDataSaver::GetInt(key, defaultValue);
  // Checked before the range, as this number may lie outside it: with 1 to 10 and storedAtTop -1,
  // a stored -1 gives 10.
  if (storedAtTop != 0 && value == storedAtTop) return to;
  const bool inRange = value >= from && value <= to;
  const int read = clampsStored ? std::clamp(value, from, to) : inRange ? value : defaultValue;
  return std::min(read, WholeTop());
}

int RangeOption::Value(std::optional<int> left) const {
  return left ? std::clamp(*left, from, WholeTop()) : Value();
}

void RangeOption::Keep(int value) const {
  if (storedAsLong) return MyPlayerDataSaver::SetLong(key, Stored(value));
  MyPlayerDataSaver::SetInt(key, Stored(value));
}

double RangeOption::Top() const {
  return top ? std::clamp(top(), static_cast<double>(from), static_cast<double>(to)) : to;
}

int RangeOption::Snap(double position) const {
  // With from 10 and step 5, a position of 23.7 gives 10 + 13 / 5 * 5 = 20, since whole division
  // drops the rest.
  const int snapped = cutsDown ? from + (static_cast<int>(position) - from) / step * step
                               : static_cast<int>(std::lround(position));
  return std::min(snapped, WholeTop());
}

int ChoiceOption::Value() const {
  const int last = firstValue + static_cast<int>(choices.size()) - 1;
  if (strayReadsAs) {
    const int stored = MyPlayerDataSaver::GetInt(key, defaultValue);
    return stored >= firstValue && stored <= last ? stored : *strayReadsAs;
  }
  RangeOption range{key, name, firstValue, last, defaultValue};
  range.clampsStored = clampsStored;
  return range.Value();
}

}  // namespace quenby
