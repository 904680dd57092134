// What the Baccarat table is made of: the Player and Banker hands, which stay centred on their
// places as cards arrive, and the chips of the two bets.
#pragma once

#include "games/simple/baccarat/baccarat_server.h"
#include "table/cards/base_card_controller.h"
#include "table/chips/base_chip_controller.h"

namespace quenby {

class BaccaratCardController : public BaseCardController {
 public:
  explicit BaccaratCardController(Node scene);

  // Each lands beside the hand, which then slides half a card to the left and turns it over.
  Sequence DealPlayerCard(int cardID) { return AddToHand(_listUserCard, _playerHand, cardID); }
  Sequence DealBankerCard(int cardID) { return AddToHand(_listDealerCard, _bankerHand, cardID); }
  // How long a card takes to reach its hand, at normal speed.
  double CardMoveTime() const { return _timeCardMove; }

 private:
  Sequence AddToHand(CardViews& hand, Node anchor, int cardID);

  Node _playerHand;
  Node _bankerHand;
  // From one card's middle to the next.
  double _cardPadding;
};

class BaccaratChipController : public BaseChipController {
 public:
  explicit BaccaratChipController(Node scene)
      : BaseChipController(scene, {{BaccaratBettingPhase::Player, "playerSpot"},
                                   {BaccaratBettingPhase::Tie, "tieSpot"}}) {
    // So that the last pile of a Tie win stands a while before the chips are gathered.
    SetPace(Pace::WinsAsOnePile());
  }

  // The stake, and the Tie stake of the same size beside it.
  void AddChipBet(Decimal money, bool isTieBet);
  // A Player win is paid beside its stake. A Tie win adds a pile of one stake there too, and one
  // for each time the Tie pays in a row beside the Tie stake.
  Sequence AnimAddChipWin(Decimal ante, bool isTieWin);
};

}  // namespace quenby
