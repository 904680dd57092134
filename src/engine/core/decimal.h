// Exact base-10 numbers of 34 digits, for every amount of chips.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace quenby {

// A value keeps its scale: 12.0 equals 12 but is written "12.0". Integers convert implicitly;
// fractions are literals (1.5_m), since a double is never exact.
class Decimal {
 public:
  constexpr Decimal() : Decimal(0, 0, false) {}
  template <std::integral T>
  constexpr Decimal(T value)
      : Decimal(value < T{} ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value), 0,
                value < T{}) {}
  template <std::floating_point T>
  Decimal(T) = delete;

  // Reads [+-]digits[.digits] of at most 34 significant digits, and nothing else.
  static constexpr std::optional<Decimal> Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    Coefficient coefficient = 0;
    int digits = 0, significant = 0, scale = 0;
    bool point = false;
    for (const char c : text) {
      if (c == '.' && !point) {
        point = true;
        continue;
      }
      if (c < '0' || c > '9') return std::nullopt;
      coefficient = coefficient * 10 + (c - '0');
      ++digits;
      significant += coefficient != 0;
      scale += point;
      if (significant > PRECISION || scale > 2 * PRECISION) return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    return Decimal(coefficient, -scale, negative && coefficient != 0);
  }

  // 10 to the given power, 0 to 33.
  static constexpr Decimal Pow10(int power) {
    Coefficient coefficient = 1;
    while (power-- > 0) coefficient *= 10;
    return Decimal(coefficient, 0, false);
  }

  // The nearest value of 15 digits. For factors and fractions, never for an amount.
  static Decimal FromDouble(double value);

  // Plain digits with the value's own scale; never an exponent.
  std::string ToString() const;
  // For ratios, chart geometry and durations, never for an amount that is paid or shown.
  double ToDouble() const;
  // Truncated toward zero and clamped to the type's range.
  int64_t ToInt64() const;

  // At most `places` decimals, half to even.
  Decimal Round(int places = 0) const;
  Decimal Floor() const;
  Decimal Ceiling() const;
  Decimal Truncate() const;
  Decimal Abs() const;
  // The same value without trailing decimal zeros.
  Decimal Trimmed() const;

  Decimal operator-() const;
  friend Decimal operator+(Decimal a, Decimal b);
  friend Decimal operator-(Decimal a, Decimal b);
  friend Decimal operator*(Decimal a, Decimal b);
  // Dividing by zero is a logged fault and gives 0, so no wallet ever holds a non-number.
  friend Decimal operator/(Decimal a, Decimal b);
  friend Decimal operator%(Decimal a, Decimal b);
  Decimal& operator+=(Decimal other) { return *this = *this + other; }
  Decimal& operator-=(Decimal other) { return *this = *this - other; }
  Decimal& operator*=(Decimal other) { return *this = *this * other; }
  Decimal& operator/=(Decimal other) { return *this = *this / other; }

  friend bool operator==(Decimal a, Decimal b);
  friend std::weak_ordering operator<=>(Decimal a, Decimal b);
  friend std::ostream& operator<<(std::ostream& out, Decimal value);

 private:
  friend struct DecimalBits;
  __extension__ using Coefficient = unsigned __int128;
  static constexpr int PRECISION = 34;
  static constexpr int EXPONENT_BIAS = 6176;
  static constexpr int EXPONENT_SHIFT = 49;

  constexpr Decimal(Coefficient coefficient, int exponent, bool negative)
      : _low(static_cast<uint64_t>(coefficient)),
        _high(static_cast<uint64_t>(coefficient >> 64) |
              static_cast<uint64_t>(exponent + EXPONENT_BIAS) << EXPONENT_SHIFT |
              static_cast<uint64_t>(negative) << 63) {}

  // IEEE 754 decimal128 in its binary encoding.
  uint64_t _low;
  uint64_t _high;
};

// An exact literal: 1.5_m, 1'000'000'000'000'000'000'000_m.
consteval Decimal operator""_m(const char* literal) {
  char digits[80] = {};
  size_t length = 0;
  for (; *literal != 0; ++literal) {
    if (*literal != '\'') digits[length++] = *literal;
  }
  return Decimal::Parse({digits, length}).value();
}

}  // namespace quenby
