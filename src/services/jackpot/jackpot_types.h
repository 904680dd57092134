// The hands that win from the progressive jackpot.
#pragma once

namespace quenby {

enum class PokerJackpotType {
  Flush,
  FullHouse,
  FourOfKind,
  StraightFlush,
  RoyalFlush,
  None,
  SuperRoyal,
};

enum class BlackjackJackPot {
  TWO_UNSUITED_A,
  TWO_SUITED_A,
  THREE_A_DIFF_SUIT,
  FOUR_A_DIFF_SUIT,
  THREE_A_SAME_SUIT,
  FOUR_RED_BLACK_A,
  NONE,
};

}  // namespace quenby
