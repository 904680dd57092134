/*
 * Does decimal arithmetic by handing the two words of a Decimal to a decimal128 library. Raw turns
 * a value into the library's type, Call runs the function, and Wrap brings the result back,
 * putting 0 in place of an infinity or NaN. Where a result must be rounded to fit, ties go to the
 * even digit. ToString and Trimmed need no library: they work on the coefficient and exponent that
 * DecimalBits takes out of the words.
 */
#include "engine/core/decimal.h"

// The library's flavour that takes values, rounding mode and flags as plain arguments.
#define DECIMAL_CALL_BY_REFERENCE 0
#define DECIMAL_GLOBAL_ROUNDING 0
#define DECIMAL_GLOBAL_EXCEPTION_FLAGS 0
#include <bid_conf.h>
#include <bid_functions.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>

#include "engine/core/log.h"

namespace quenby {

// Takes a Decimal apart, and carries it to and from the arithmetic library.
struct DecimalBits {
  using Coefficient = Decimal::Coefficient;

  Coefficient coefficient;
  int exponent;
  bool negative;

  // The high word holds the sign in bit 63, 14 bits of biased exponent from bit 49, and the top 49
  // bits of the coefficient. So 1.5 is coefficient 15 and exponent -1, stored as 6175.
  explicit DecimalBits(Decimal value)
      : coefficient(Coefficient{value._high & ((1ULL << Decimal::EXPONENT_SHIFT) - 1)} << 64 |
                    value._low),
        exponent(static_cast<int>(value._high >> Decimal::EXPONENT_SHIFT & 0x3FFF) -
                 Decimal::EXPONENT_BIAS),
        negative(value._high >> 63) {}

  Decimal Value() const { return Decimal(coefficient, exponent, negative); }

  static BID_UINT128 Raw(Decimal value) { return {{value._low, value._high}}; }

  static Decimal Wrap(BID_UINT128 raw) {
    // Bits 59 to 62 are all set only in an infinity or a NaN.
    constexpr uint64_t NOT_FINITE = 0x78ULL << 56;
    Decimal value;
    if (!Expect((raw.w[1] & NOT_FINITE) != NOT_FINITE, "decimal result is not a number")) {
      return value;
    }
    value._low = raw.w[0];
    value._high = raw.w[1];
    return value;
  }
};

namespace {

constexpr _IDEC_round HALF_EVEN = BID_ROUNDING_TO_NEAREST;

// Calls a library function, which reports its status through a last argument that we don't need.
template <class Function, class... Args>
auto Call(Function function, Args... args) {
  // Fresh for each call and then dropped; Wrap judges the result itself instead.
  _IDEC_flags flags = 0;
  return function(args..., &flags);
}

constexpr auto Raw = DecimalBits::Raw;
constexpr auto Wrap = DecimalBits::Wrap;

}  // namespace

Decimal Decimal::FromDouble(double value) {
  if (!Expect(std::isfinite(value), "a decimal cannot be made from a non-number")) return 0;
  char text[32];
  // One digit before the point and 14 after make 15, which hides binary noise: 0.1 + 0.2 prints as
  // 3.00000000000000e-01, and trimming leaves 0.3.
  std::snprintf(text, sizeof text, "%.14e", value);
  std::replace(text, text + sizeof text, ',', '.');  // whatever the locale
  return Wrap(Call(bid128_from_string, text, HALF_EVEN)).Trimmed();
}

std::string Decimal::ToString() const {
  const DecimalBits bits(*this);
  std::string text;  // built backwards
  // The zeros of a positive exponent are the last digits, so they go in first. Zero itself gets
  // none.
  if (bits.coefficient != 0 && bits.exponent > 0) text.append(bits.exponent, '0');
  Coefficient rest = bits.coefficient;
  // Costly 128-bit division runs only until the rest fits in 64 bits.
  for (; rest > std::numeric_limits<uint64_t>::max(); rest /= 10) text += char('0' + rest % 10);
  for (auto small = static_cast<uint64_t>(rest); small != 0; small /= 10) {
    text += char('0' + small % 10);
  }
  const size_t scale = std::max(0, -bits.exponent);
  // Pads until a digit stands before the point: 5 with scale 2 becomes "500", then "50.0", which
  // reads backwards as 0.05. Zero has no digits yet and gets its "0" here too.
  if (text.size() <= scale) text.resize(scale + 1, '0');
  if (scale > 0) text.insert(scale, 1, '.');
  if (bits.negative && bits.coefficient != 0) text += '-';
  return {text.rbegin(), text.rend()};
}

double Decimal::ToDouble() const {
  return Call(bid128_to_binary64, Raw(*this), HALF_EVEN);
}

int64_t Decimal::ToInt64() const {
  using Limits = std::numeric_limits<int64_t>;
  // Clamped first, because the library has no meaningful answer for a value out of range.
  return Call(bid128_to_int64_int, Raw(std::clamp<Decimal>(*this, Limits::min(), Limits::max())));
}

Decimal Decimal::Round(int places) const {
  // Returned as it is, since quantize would add zeros: 1.5 to two places stays 1.5, not 1.50.
  if (DecimalBits(*this).exponent >= -places) return *this;
  // Quantize takes only the exponent of its second operand. 2.345 to two places is a tie and gives
  // 2.34.
  return Wrap(Call(bid128_quantize, Raw(*this), Raw(Decimal(1, -places, false)), HALF_EVEN));
}

Decimal Decimal::Floor() const {
  return Wrap(Call(bid128_round_integral_negative, Raw(*this)));
}

Decimal Decimal::Ceiling() const {
  return Wrap(Call(bid128_round_integral_positive, Raw(*this)));
}

Decimal Decimal::Truncate() const {
  return Wrap(Call(bid128_round_integral_zero, Raw(*this)));
}

Decimal Decimal::Abs() const {
  return Wrap(bid128_abs(Raw(*this)));
}

Decimal Decimal::Trimmed() const {
  DecimalBits bits(*this);
  // Stops at exponent 0, so 12.50 becomes 12.5 but 1200 keeps its zeros.
  for (; bits.exponent < 0 && bits.coefficient % 10 == 0; ++bits.exponent) bits.coefficient /= 10;
  return bits.Value();
}

Decimal Decimal::operator-() const {
  return Wrap(bid128_negate(Raw(*this)));
}

Decimal operator+(Decimal a, Decimal b) {
  return Wrap(Call(bid128_add, Raw(a), Raw(b), HALF_EVEN));
}

Decimal operator-(Decimal a, Decimal b) {
  return Wrap(Call(bid128_sub, Raw(a), Raw(b), HALF_EVEN));
}

Decimal operator*(Decimal a, Decimal b) {
  return Wrap(Call(bid128_mul, Raw(a), Raw(b), HALF_EVEN));
}

Decimal operator/(Decimal a, Decimal b) {
  return Wrap(Call(bid128_div, Raw(a), Raw(b), HALF_EVEN));
}

Decimal operator%(Decimal a, Decimal b) {
  // The remainder takes the sign of `a`: -7 % 3 is -1.
  return Wrap(Call(bid128_fmod, Raw(a), Raw(b)));
}

bool operator==(Decimal a, Decimal b) {
  return Call(bid128_quiet_equal, Raw(a), Raw(b));
}

// Weak, because 12.0 and 12 are equivalent yet print differently. With no NaN let through by Wrap,
// what is neither less nor equal must be greater.
std::weak_ordering operator<=>(Decimal a, Decimal b) {
  if (Call(bid128_quiet_less, Raw(a), Raw(b))) return std::weak_ordering::less;
  return a == b ? std::weak_ordering::equivalent : std::weak_ordering::greater;
}

std::ostream& operator<<(std::ostream& out, Decimal value) {
  return out << value.ToString();
}

}  // namespace quenby
