// The cards, chips and pay rows of Boston 5.
#pragma once

#include "games/three_card/boston5/boston5_records.h"
#include "table/cards/base_card_controller_poker.h"
#include "table/chips/base_chip_controller.h"
#include "table/views/hand_payout_section.h"

namespace quenby {

// Five cards to each of the CardRows `userCards` and `dealerCards`. The player's last two are dealt
// face down before they are drawn, and get their faces as they turn.
class Boston5CardController : public BaseCardControllerPoker {
 public:
  explicit Boston5CardController(Node scene);

  // Deals both hands face down and turns the player's first three.
  Sequence AnimStartGame(CardIds listUserCard, CardIds listDealerCard);
  // Lights the cards of the three-card bonus.
  Sequence AnimShow2CardUser(CardIds lastUserCards, CardHand userHand);
  Sequence AnimShowDealerCard(CardHand dealerHand, bool isWin);

 private:
  Node _userRow;
  Node _dealerRow;
};

class Boston5ChipController : public BaseChipController {
 public:
  explicit Boston5ChipController(Node scene);
};

struct Boston5PayoutTable {
  explicit Boston5PayoutTable(PayoutPanelController& panel);

  HandPayoutSection anteBonus;
  HandPayoutSection threeCard;
};

}  // namespace quenby
