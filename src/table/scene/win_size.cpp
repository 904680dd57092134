#include "table/scene/win_size.h"

namespace quenby {

WinTier SizeOfWin(const Round& round, bool wonJackpot) {
  if (wonJackpot) return WinTier::Jackpot;
  Decimal staked, won;
  for (const SpotId spot : round.Spots()) {
    staked += round[spot].stake;
    won += round[spot].Net();
  }
  return staked > 0 && won >= BIG_WIN_TIMES * staked ? WinTier::Big : WinTier::Ordinary;
}

}  // namespace quenby
