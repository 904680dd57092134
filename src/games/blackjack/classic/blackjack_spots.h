// The bets of a classic round beyond those of Spanish21BetingPhase, and where each hand's lie.
#pragma once

#include <array>

#include "cards/blackjack/blackjack_records.h"
#include "cards/blackjack/blackjack_side_bets.h"
#include "table/rules/stakes.h"

namespace quenby {

enum class BlackjackSpot {
  Insurrance = static_cast<int>(Spanish21BetingPhase::Push22) + 1,
  AnteDouble,
  Split0,
  Split0Double,
  Split1,
  Split1Double,
  LuckyLady,
};

struct PotSpots {
  SpotId bet;
  SpotId doubles;
};

constexpr PotSpots SpotsOf(BlackjackPot pot) {
  using enum BlackjackSpot;
  constexpr std::array<PotSpots, 3> SPOTS{
      {{Spanish21BetingPhase::Ante, AnteDouble}, {Split0, Split0Double}, {Split1, Split1Double}}};
  return SPOTS[static_cast<int>(pot)];
}

}  // namespace quenby
