// What the Sic Bo table is made of: its slots on the board, their chips, and the size of its win
// banner.
#pragma once

#include <vector>

#include "table/board/slot_board.h"
#include "table/chips/base_chip_controller.h"

namespace quenby {

std::vector<BoardSlot> SicboBoardSlots();

// The chip bar's denominations and a chip of 50 among them, which this table stacks.
std::vector<Decimal> SicboChipLadder();

class SicboChipController : public BaseChipController {
 public:
  explicit SicboChipController(Node scene);
};

// The banner grows by 0.175 for each of 1,444, 5,000, 12,000 and 19,000 that the sum exceeds.
double SicboBannerSize(Decimal sum);

}  // namespace quenby
