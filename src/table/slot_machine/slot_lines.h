// The slot machine's symbols, its five lines, and what each line wins.
#pragma once

#include <array>

#include "cards/pay_table.h"

namespace quenby {

// The three stars are drawn as a lemon, a watermelon and an orange, and MONEY as a raspberry.
enum class SlotMachineSlotItemType {
  APPLE,
  TWO_STAR,
  ONE_STAR,
  THREE_STAR,
  SEVEN,
  MONEY,
  CLOVER,
  BELL,
  DIAMOND,
  LOGO,
};

// From the least to the best.
enum class SlotMachineLineWinType {
  TWO_APPLE,
  ANY_THREE_STAR,
  THREE_APPLE,
  THREE_1_STAR,
  THREE_2_STAR,
  THREE_3_STAR,
  THREE_3_SEVEN,
  THREE_3_MONEY,
  THREE_3_CLOVER,
  THREE_3_BELL,
  THREE_3_DIAMOND,
  THREE_3_LOGO,
  NONE,
};

enum class SlotMachineLineType { LINE_0, LINE_1, LINE_2, LINE_3, LINE_4 };

inline constexpr int SLOT_REELS = 3;
inline constexpr int SLOT_ROWS = 3;
inline constexpr int SLOT_LINES = 5;

// What one reel shows, from the top down, and what all three show.
using SlotReel = std::array<SlotMachineSlotItemType, SLOT_ROWS>;
using SlotWindow = std::array<SlotReel, SLOT_REELS>;

// The row that each line reads on each reel.
inline constexpr std::array<std::array<int, SLOT_REELS>, SLOT_LINES> SLOT_LINE_ROWS{
    {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}}};

// A spin costs a ticket, and pays as if this had been bet on every line.
inline constexpr int SLOT_STAKE = 100;

inline const PayTable<SlotMachineLineWinType> SLOT_PAYS = [] {
  using enum SlotMachineLineWinType;
  return PayTable<SlotMachineLineWinType>{
      {THREE_3_LOGO, 5000}, {THREE_3_DIAMOND, 1000}, {THREE_3_BELL, 500},  {THREE_3_CLOVER, 400},
      {THREE_3_MONEY, 200}, {THREE_3_SEVEN, 150},    {THREE_3_STAR, 100},  {THREE_2_STAR, 80},
      {THREE_1_STAR, 50},   {THREE_APPLE, 20},       {ANY_THREE_STAR, 10}, {TWO_APPLE, 2}};
}();

SlotMachineLineWinType GetWinOfLine(SlotMachineSlotItemType first, SlotMachineSlotItemType second,
                                    SlotMachineSlotItemType third);

}  // namespace quenby
