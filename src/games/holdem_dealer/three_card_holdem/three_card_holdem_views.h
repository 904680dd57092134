// The chips, cards, pay rows and texts of Three Card Hold'em.
#pragma once

#include "app/widgets/payout_section.h"
#include "games/holdem_dealer/three_card_holdem/three_card_holdem_records.h"
#include "table/cards/holdem_card_controller.h"
#include "table/chips/base_chip_controller.h"

namespace quenby {

class ThreeCardHoldemChipController : public BaseChipController {
 public:
  explicit ThreeCardHoldemChipController(Node scene);
};

class ThreeCardHoldemCardViewController : public HoldemCardController {
 public:
  explicit ThreeCardHoldemCardViewController(Node scene);

  void ShowHighestCard(const CardHand& hand, bool isUser);
};

class ThreeCardHoldemPayoutTable : public PayoutSection<PairBetWinType> {
 public:
  explicit ThreeCardHoldemPayoutTable(PayoutPanelController& panel);
};

// Empty for a loss.
std::string GetPairBetWinText(PairBetWinType kind);

}  // namespace quenby
