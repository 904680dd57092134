/*
 * Sorts one line's three symbols into a win type, whatever order they stand in.
 */
#include "table/slot_machine/slot_lines.h"

namespace quenby {

SlotMachineLineWinType GetWinOfLine(SlotMachineSlotItemType first, SlotMachineSlotItemType second,
                                    SlotMachineSlotItemType third) {
  using enum SlotMachineSlotItemType;
  using enum SlotMachineLineWinType;
  // In the order of the symbols.
  static constexpr std::array THREE_OF_A_KIND{
      THREE_APPLE,   THREE_2_STAR,   THREE_1_STAR, THREE_3_STAR,    THREE_3_SEVEN,
      THREE_3_MONEY, THREE_3_CLOVER, THREE_3_BELL, THREE_3_DIAMOND, THREE_3_LOGO};
  const auto count = [&](auto symbol) {
    return (first == symbol) + (second == symbol) + (third == symbol);
  };

  if (count(first) == 3) return THREE_OF_A_KIND[static_cast<int>(first)];
  // Three alike have returned already, so this means one or two, and it outranks apples: APPLE,
  // APPLE, THREE_STAR gives ANY_THREE_STAR.
  if (count(THREE_STAR) > 0) return ANY_THREE_STAR;
  return count(APPLE) == 2 ? TWO_APPLE : NONE;
}

}  // namespace quenby
