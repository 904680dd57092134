// The cards of a hold'em table, on its CardRows `userCards`, `boardCards` and `dealerCards`.
#pragma once

#include "table/cards/base_card_controller_poker.h"
#include "table/rules/poker_vm_start_game_model.h"

namespace quenby {

class HoldemCardController : public BaseCardControllerPoker {
 public:
  // Seconds at normal speed: after each hole card, before the board, after each board card, after
  // the board, before the player's cards turn, and between their turns. The player's cards may
  // fly in the same time at every speed.
  struct DealGaps {
    double hole;
    double beforeBoard;
    double board;
    double afterBoard = 0;
    double beforeFlip = 0;
    double flip = 0.2;
    bool userCardsAtPace = true;
  };

  HoldemCardController(Node scene, DealGaps gaps);

  // Deals every card of the round, and turns the player's.
  Sequence AnimateStartGame(PokerVMStartGameModel model);
  // Turns the board up to its `count`th card.
  Sequence ShowBoard(int count, double gap = 0);
  Sequence ShowDealerCard();
  // Frames the cards that make a five-card hand, and dims all the others.
  void ShowHighestCard(const CardHand& hand, bool isWin);

 protected:
  CardViews _listCommunityCard;

 private:
  DealGaps _gaps;
  Node _userRow;
  Node _boardRow;
  Node _dealerRow;
};

}  // namespace quenby
