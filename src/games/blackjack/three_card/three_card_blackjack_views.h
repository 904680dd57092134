// The cards, chips and pay rows of Three Card Blackjack.
#pragma once

#include "app/widgets/payout_section.h"
#include "games/blackjack/three_card/three_card_blackjack_records.h"
#include "table/cards/base_card_controller.h"
#include "table/chips/base_chip_controller.h"

namespace quenby {

// Three cards to the player's row and three to the dealer's, on the CardRows `userCards` and
// `dealerCards`.
class ThreeCardBlackjackCardController : public BaseCardController {
 public:
  explicit ThreeCardBlackjackCardController(Node scene);

  // Deals and turns the player's cards and the dealer's first.
  Sequence AnimateStartGame(CardIds listUserCard, CardIds listDealerCard);
  // Lights the cards that the Ace Plus bet counts, and dims the others.
  Sequence AnimAcePlus(ThreeCardBlackjackHandRank playerHand);
  Sequence AnimShowHighestCardPlayer(ThreeCardBlackjackHandRank playerHand);
  Sequence AnimShowDealerCard();
  Sequence AnimShowHighestCardDealer(ThreeCardBlackjackHandRank dealerHand);

 private:
  Node _userRow;
  Node _dealerRow;
};

class ThreeCardBlackjackChipController : public BaseChipController {
 public:
  explicit ThreeCardBlackjackChipController(Node scene);
};

class ThreeCardBlackjackPayoutTable : public PayoutSection<ThreeCardBlackjackAcePlusWinType> {
 public:
  explicit ThreeCardBlackjackPayoutTable(PayoutPanelController& panel);
};

}  // namespace quenby
