// What a Ban Luck hand is worth.
#pragma once

#include "cards/card.h"

namespace quenby {

// From the weakest to the strongest.
enum class BLHandRank {
  Bust = 4,
  none,        // Under 15 points.
  FreeHand,    // Exactly 15.
  License,     // 16 to 21.
  FiveDragon,  // Five cards that do not bust.
  BanLuck,     // An ace and a ten-valued card.
  BanBan,      // Two aces.
};

struct BanLuckHandInfo {
  CardIds cards;
  int point = 0;
  BLHandRank handRank = BLHandRank::none;
};

}  // namespace quenby
