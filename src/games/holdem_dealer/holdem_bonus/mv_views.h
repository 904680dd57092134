// The chips, cards, pay rows and texts of Texas Hold'em Bonus.
#pragma once

#include "games/holdem_dealer/holdem_bonus/mv_records.h"
#include "games/holdem_dealer/shared/poker_vm_start_game_model.h"
#include "table/cards/base_card_controller_poker.h"
#include "table/chips/base_chip_controller.h"
#include "table/views/hand_payout_section.h"

namespace quenby {

class ChipController : public BaseChipController {
 public:
  explicit ChipController(Node scene);
};

class CardViewController : public BaseCardController {
 public:
  explicit CardViewController(Node scene);

  // Deals all nine cards, and turns the player's.
  Sequence AnimateStartGame(PokerVMStartGameModel model);
  // Turns the board up to its `count`th card.
  Sequence ShowBoard(int count, double gap);
  Sequence ShowDealerCard();

  void ShowHighestCard(const CardHand& hand, bool isWin);
  // Leaves the dealer's cards as they are.
  void ShowHighestSixCardPlayer(const CardHand& hand, bool isWin);

 private:
  Node _userRow;
  Node _boardRow;
  Node _dealerRow;
  CardViews _listCommunityCard;
};

struct PokerMVPayoutTable {
  explicit PokerMVPayoutTable(PayoutPanelController& panel);

  PayoutSection<PokerVMBonusBetWinType> bonus;
  HandPayoutSection c5;
  HandPayoutSection sixCard;
};

std::string GetBonusWinText(PokerVMBonusBetWinType kind, const CardIds& holeCards);

}  // namespace quenby
