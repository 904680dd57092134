/*
 * Compares decimal results as text, because the text shows the scale as well as the value. It also
 * covers what parsing refuses and what a division by zero gives.
 */
#include "engine/core/decimal.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace quenby {
namespace {

TEST(Decimal, IsExactAndKeepsItsScale) {
  // Multiplying keeps the decimals, so 8 * 1.5 is 12.0. Halves round to the even neighbour: 2.5
  // gives 2 and 3.5 gives 4. Rounding to more places than there are adds no zeros.
  const std::pair<Decimal, const char*> cases[] = {
      {0.1_m + 0.2_m, "0.3"},
      {8 * 1.5_m, "12.0"},
      {Decimal(12) / 2, "6"},
      {Decimal(5) / 2, "2.5"},
      {Decimal(100) / 0.5_m, "200"},
      {Decimal(-7) % 2, "-1"},
      {0.05_m - 0.05_m, "0.00"},
      {-Decimal(0), "0"},
      {(Decimal::Pow10(27) + 1) * 20'000, "20000000000000000000000000020000"},
      {Decimal::Pow10(33) * 1000, "1000000000000000000000000000000000000"},
      {INT64_MIN, "-9223372036854775808"},
      {(2.5_m).Round(), "2"},
      {(3.5_m).Round(), "4"},
      {(-0.125_m).Round(2), "-0.12"},
      {(1.5_m).Round(3), "1.5"},
      {(-1.5_m).Floor(), "-2"},
      {(1.1_m).Ceiling(), "2"},
      {(-1.9_m).Truncate(), "-1"},
      {(120.500_m).Trimmed(), "120.5"},
      {Decimal::FromDouble(0.1), "0.1"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(value.ToString(), text);
  // Equality ignores the scale, unlike the text.
  EXPECT_EQ(12.0_m, 12);
  EXPECT_LT(Decimal::Pow10(27), Decimal::Pow10(27) + 0.5_m);
  // A value too large for 64 bits is held at the maximum instead of wrapping.
  EXPECT_EQ(Decimal::Pow10(27).ToInt64(), INT64_MAX);
}

TEST(Decimal, ParsesOnlyPlainNumbers) {
  EXPECT_EQ(Decimal::Parse("-0012.50")->ToString(), "-12.50");
  // The last text is a plain number, refused for its 35 digits.
  for (const char* text : {"", "-", ".", "1e5", "NaN", "Inf", " 1", "1,000", "1.2.3",
                           "12345678901234567890123456789012345"}) {
    EXPECT_FALSE(Decimal::Parse(text)) << text;
  }
}

TEST(Decimal, DividingByZeroIsAFaultNotANonNumber) {
  int faults = 0;
  const Log::Listener listener(
      [&](Log::Level level, auto) { faults += level == Log::Level::Fault; });
  EXPECT_EQ(Decimal(1) / 0, 0);
  EXPECT_EQ(faults, 1);
}

}  // namespace
}  // namespace quenby
