// The chips, cards, pay rows and texts of Texas Hold'em Bonus.
#pragma once

#include "games/holdem_dealer/holdem_bonus/mv_records.h"
#include "table/cards/holdem_card_controller.h"
#include "table/chips/base_chip_controller.h"
#include "table/views/hand_payout_section.h"

namespace quenby {

class ChipController : public BaseChipController {
 public:
  explicit ChipController(Node scene);
};

class CardViewController : public HoldemCardController {
 public:
  explicit CardViewController(Node scene);

  // Also keeps the hand if it is the player's best ever.
  void ShowHighestCardPlayer(const CardHand& hand, bool isWin);
  // Leaves the dealer's cards as they are.
  void ShowHighestSixCardPlayer(const CardHand& hand, bool isWin);
};

struct PokerMVPayoutTable {
  explicit PokerMVPayoutTable(PayoutPanelController& panel);

  PayoutSection<PokerVMBonusBetWinType> bonus;
  HandPayoutSection c5;
  HandPayoutSection sixCard;
};

}  // namespace quenby
