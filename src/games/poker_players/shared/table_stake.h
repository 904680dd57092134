// The stake of a table against computer players follows the bankroll: a player brings two hundred
// stakes at least. The settings page offers no more than that, and a stored stake above it comes
// down to the largest that fits.
#pragma once

#include <algorithm>

#include "engine/core/decimal.h"
#include "table/settings/base_setting_panel.h"

namespace quenby::TableStake {

inline constexpr int BANKROLL_STAKES = 200;

// The largest stake up to `most` of which two hundred lie below the bankroll; 0 when none does.
inline int LargestBelow(Decimal bankroll, int most) {
  for (int stake = most; stake >= 1; --stake) {
    if (BANKROLL_STAKES * Decimal(stake) < bankroll) return stake;
  }
  return 0;
}

// Fits the stake `option` of `panel` to the bankroll and sets the top of its slider, which `top`
// feeds: the bankroll's two hundredth as it comes, within the option's range. A stake that no
// longer fits is chosen afresh on the panel. False when not even the least stake fits: the stake
// then stands at its least.
inline bool Fit(BaseSettingPanel& panel, const RangeOption& option, double& top, Decimal bankroll) {
  top = option.to;
  const int stake = panel.ValueOf(option);
  const double most = (bankroll / BANKROLL_STAKES).ToDouble();
  const bool fits = BANKROLL_STAKES * Decimal(stake) <= bankroll;
  const int fitting = fits ? stake : LargestBelow(bankroll, option.to);
  // The stake chosen afresh goes on the slider before its top comes down, which would otherwise
  // stop the slider at the new top on its way.
  if (!fits) panel.Choose(option, fitting > 0 ? fitting : option.from);
  top = std::clamp(most, static_cast<double>(option.from), static_cast<double>(option.to));
  return fitting > 0;
}

}  // namespace quenby::TableStake
