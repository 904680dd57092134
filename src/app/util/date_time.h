// The calendar on which every daily reset and interval is reckoned: UTC+7, wherever the player is.
#pragma once

#include <compare>
#include <cstdint>

#include "engine/core/clock.h"

namespace quenby {

// A reading of that calendar. It is stored as its ticks; see Clock.
struct DateTime {
  static constexpr int64_t MINUTE = 60;
  static constexpr int64_t HOUR = 60 * MINUTE;
  static constexpr int64_t DAY = 24 * HOUR;

  int64_t ticks = 0;

  constexpr DateTime AddSeconds(int64_t seconds) const {
    return {ticks + seconds * Clock::TICKS_PER_SECOND};
  }
  // Safe for any two readings, even a damaged stored one.
  constexpr double SecondsSince(DateTime earlier) const {
    return static_cast<double>(static_cast<long double>(ticks) - earlier.ticks) /
           Clock::TICKS_PER_SECOND;
  }

  friend constexpr auto operator<=>(DateTime, DateTime) = default;
};

namespace Utility {

inline DateTime VietnamNow() {
  return DateTime{Clock::UtcTicks()}.AddSeconds(7 * DateTime::HOUR);
}

}  // namespace Utility
}  // namespace quenby
