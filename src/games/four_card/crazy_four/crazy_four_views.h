// The chips, cards, pay rows and texts of Crazy Four Poker.
#pragma once

#include "app/widgets/payout_section.h"
#include "games/four_card/crazy_four_records.h"
#include "table/chips/base_chip_controller.h"
#include "table/views/hand_payout_section.h"

namespace quenby {

class CrazyFourChipController : public BaseChipController {
 public:
  explicit CrazyFourChipController(Node scene);
};

struct CrazyFourPayoutTable {
  explicit CrazyFourPayoutTable(PayoutPanelController& panel);

  PayoutSection<int> queenUp;
  PayoutSection<CrazyFourPokerSuperBonusWinType> superBonus;
  HandPayoutSection sixCard;
};

std::string GetSuperBonusRowName(CrazyFourPokerSuperBonusWinType winType);
// The name of a best four, for the Queen Up's rows.
std::string GetFourCardRowName(int category);

}  // namespace quenby
