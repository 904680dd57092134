/*
 * Weighs a round's net winnings, and the banner's figure, against its stakes.
 */
#include "table/scene/win_size.h"

namespace quenby {

WinTier SizeOfWin(const Round& round, Decimal shown) {
  Decimal staked, won;
  for (const SpotId spot : round.Spots()) {
    staked += round[spot].stake;
    won += round[spot].Net();
  }
  const Decimal big = BIG_WIN_TIMES * staked;
  // With 5 staked, both must reach 100. With nothing staked, zero would pass.
  return staked > 0 && won >= big && shown >= big ? WinTier::Big : WinTier::Ordinary;
}

}  // namespace quenby
