/*
 * Turns amounts into display text and rounds numbers for it. Positive amounts go through a table
 * of units, and what is too small for the table is written as a whole number. The exact variants
 * decide first whether a fraction must survive, then hand over to the plain ones.
 */
#include "app/text/money_text.h"

#include <charconv>
#include <cmath>

#include "app/constants/game_setting.h"

namespace quenby::Utility {
namespace {

struct Unit {
  Decimal threshold;
  Decimal divisor;
  const char* suffix;
};

// Largest first, because the first threshold reached wins. The thresholds lie above the units
// themselves, so 5,000,000, being under 10^8, is still written in K.
constexpr Unit UNITS[] = {
    {Decimal::Pow10(28), GameSetting::OneOctillion, " Oct"},
    {Decimal::Pow10(23), GameSetting::OneSextillion, "Sex"},
    {Decimal::Pow10(20), GameSetting::OneQuintillion, " Quin"},
    {Decimal::Pow10(17), GameSetting::OneQuadrillion, " Quad"},
    {Decimal::Pow10(14), GameSetting::OneTrillion, "T"},
    {Decimal::Pow10(11), GameSetting::OneBillion, "B"},
    {Decimal::Pow10(8), GameSetting::OneMillion, "M"},
    {Decimal::Pow10(4), GameSetting::OneThousand, "K"},
};

// Keeps a product such as 0.29 x 100 from being cut to 28.
double CutNearWhole(double value) {
  // The nudge follows the sign, so negative values just short of a whole number are kept too.
  return std::trunc(value + std::copysign(1e-9, value));
}

}  // namespace

// This and ConvertToKM call each other but cannot loop: above 99,999 a unit always matches, and
// only amounts below 10,000 come back here.
std::string ConvertMoneyNormal(Decimal money) {
  return money > 99'999 ? ConvertToKM(money) : money.Round().ToString();
}

std::string ConvertMoneyExact(Decimal money) {
  return money == money.Round() || money.Abs() > 99'999 ? ConvertMoneyNormal(money)
                                                        : money.ToString();
}

std::string ConvertToKM(Decimal gold, bool showDecimal) {
  // Negative amounts match no unit, so those from -100,000,000 up are written out whole and only
  // larger debts are shortened.
  if (gold < -100'000'000) return '-' + ConvertToKM(-gold, showDecimal);
  for (const Unit& unit : UNITS) {
    if (gold < unit.threshold) continue;
    const Decimal quotient = gold / unit.divisor;
    return (showDecimal ? quotient : quotient.Round(1)).ToString() + unit.suffix;
  }
  return ConvertMoneyNormal(gold);
}

std::string ConvertToKMExact(Decimal money) {
  return money.Abs() < 10'000 ? ConvertMoneyExact(money) : ConvertToKM(money.Round());
}

double RoundFloat(double input, int count) {
  const double factor = std::pow(10, count);
  return CutNearWhole(input * factor) / factor;
}

double GetRoundedValue(double value, double step) {
  // `step` must not be zero. 0.3 / 0.1 comes out just under 3 and still counts as three steps.
  return CutNearWhole(value / step) * step;
}

std::string NumberText(double value) {
  // The shortest form of a double takes at most 24 characters, so the buffer always suffices.
  char digits[32];
  return {digits, std::to_chars(digits, std::end(digits), value).ptr};
}

Decimal GetStepValue(Decimal maxValue, int factor) {
  const Decimal step = maxValue / factor;
  // 1,234 / 20 is 61.7 and becomes 60, while 100 / 20 stays 5.
  return step > 10 ? (step / 10).Truncate() * 10 : step;
}

std::string ConvertToPercentString(double part, double whole) {
  if (whole == 0) return "0";
  return Decimal::FromDouble(RoundFloat(part / whole * 100, 1)).Trimmed().ToString();
}

std::string InsertColorToText(std::string_view text, std::string_view colorCode) {
  return "<color=#" + std::string(colorCode) + ">" + std::string(text) + "</color>";
}

}  // namespace quenby::Utility
