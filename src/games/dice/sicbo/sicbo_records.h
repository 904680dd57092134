// The bet slots of Sic Bo, and what a roll tells the table. The slot numbers are also the keys of
// the stored last bets.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/decimal.h"

namespace quenby {

enum class SicboBetSlotType {
  BIG,
  SMALL,
  ODD,
  EVEN,
  TRIPLE_1,
  TRIPLE_2,
  TRIPLE_3,
  TRIPLE_4,
  TRIPLE_5,
  TRIPLE_6,
  TRIPLE_ANY,
  DOUBLE_1,
  DOUBLE_2,
  DOUBLE_3,
  DOUBLE_4,
  DOUBLE_5,
  DOUBLE_6,
  TOTAL_4,  // up to TOTAL_17: the total plus 13
  TOTAL_17 = TOTAL_4 + 13,
  COMB_1_2,  // the fifteen pairs of faces, lower face first, in order
  COMB_5_6 = COMB_1_2 + 14,
  DICE_1,
  DICE_6 = DICE_1 + 5,
  NONE,
};

inline constexpr int SICBO_SLOT_COUNT = static_cast<int>(SicboBetSlotType::NONE);
inline constexpr int SICBO_DICE_COUNT = 3;

using SicboDice = std::array<int, SICBO_DICE_COUNT>;

// The name of every slot in order, such as "big", "total4" and "comb12", for the lab and the scene.
const std::vector<std::string>& SicboSlotNames();

// The two faces of a combination slot.
std::pair<int, int> SicboCombinationFaces(SicboBetSlotType slot);

struct SicboRollResult {
  SicboDice dice{};
  // The winnings, stake not included, of each winning slot that carries a bet.
  std::map<SicboBetSlotType, Decimal> winMoney;
  // Every slot that the dice win, bet or not.
  std::vector<SicboBetSlotType> winningSlots;
};

}  // namespace quenby
