// The cards, chips and pay rows of Bonus Six.
#pragma once

#include "games/three_card/bonus_six/bonus_six_records.h"
#include "table/cards/base_card_controller_poker.h"
#include "table/chips/base_chip_controller.h"
#include "table/views/lone_hand_payout_section.h"

namespace quenby {

// The six places of the CardRow `userCards`, filled from the left.
class BonusSixCardController : public BaseCardControllerPoker {
 public:
  explicit BonusSixCardController(Node scene);

  // Deals cards face up onto the next places.
  Sequence DealCards(CardIds ids);
  // Dims every card, then lights those that make the hand: as a win when it pays.
  Sequence ShowHighestCardPlayer(CardHand hand, bool isWin);

 private:
  Node _row;
};

class BonusSixChipController : public BaseChipController {
 public:
  explicit BonusSixChipController(Node scene);
};

}  // namespace quenby
