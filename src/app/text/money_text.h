// How amounts are written and rounded.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/decimal.h"

namespace quenby::Utility {

// The whole number up to 99,999, and the short form above that.
std::string ConvertMoneyNormal(Decimal money);
// The same, but an amount up to 99,999 keeps its fraction, such as the half chip of a surrender:
// "12.5". For what stands in the bankroll or on a spot, which must read exactly.
std::string ConvertMoneyExact(Decimal money);
// The short form from 10,000 up, such as "12.3K" or "150M": one decimal, or with `showDecimal` all.
std::string ConvertToKM(Decimal gold, bool showDecimal = false);
// The short form from 10,000 up, and below that the amount with its fraction: what a win's words
// end on, so that a half chip paid is a half chip read.
std::string ConvertToKMExact(Decimal money);

// Half to even.
inline Decimal RoundDecial(Decimal input, int count) {
  return input.Round(count);
}
// These two cut toward zero: to `count` decimals, and to a multiple of `step`.
double RoundFloat(double input, int count);
double GetRoundedValue(double value, double step);
// In as few digits as give the number back: "2", "1.9", "-0.45".
std::string NumberText(double value);
// The step of a bet slider: `maxValue` / `factor`, cut to a multiple of ten when above ten.
Decimal GetStepValue(Decimal maxValue, int factor);
// `part` of `whole` in percent, cut to one decimal and without the sign: 5 of 47 is "10.6".
std::string ConvertToPercentString(double part, double whole);

// `colorCode` is six hex digits.
std::string InsertColorToText(std::string_view text, std::string_view colorCode);

}  // namespace quenby::Utility
