// What the Casino Hi-Lo table is made of: the face-up card and the next one beside it, with the
// burnt cards shown on the way; the ante and the winnings that slide over from the dealer; the two
// multipliers of the face-up card; and the multiplier table in the pay panel.
#pragma once

#include "app/widgets/payout_section.h"
#include "games/simple/hi_lo/hi_lo_server.h"
#include "table/cards/base_card_controller.h"
#include "table/chips/base_chip_controller.h"

namespace quenby {

class HiLoCardController : public BaseCardController {
 public:
  explicit HiLoCardController(Node scene);

  // Burns the aces and kings before the face-up card, then lays the next card face down.
  Sequence AnimStartGame(CardIds listCardFaceUp);
  // Turns the next card; burnt ties are shown and discarded, and the deciding card stays.
  Sequence AnimDealListCardFaceDown(CardIds listCard);
  // The next card as it turned out, turned at once.
  Sequence AnimShowFaceDownCard(int id);
  Sequence MoveFaceUpCardToTrap();
  Sequence MoveFaceDownCardToFaceUp();
  // A new face-up card after an ace or a king, with its own burnt cards.
  Sequence AnimNewFaceUpCard(CardIds listCardFaceUp);
  Sequence DealCardFaceDown();

 private:
  // Deals a card onto a place and, once it is there, sets it turning.
  Sequence ShowAt(int id, Node place, CardView*& holder);
  // Sends a card to the discards, and waits its flight.
  Sequence Burn(CardView& card);

  Node _faceUpCardPos;
  Node _faceDownCardPos;
  CardView* _faceUpCard = nullptr;
  CardView* _faceDownCard = nullptr;
  // How long a card stays in sight from its turn before anything else moves.
  double _timeSeeCard = 1.02;
};

class HiLoChipController : public BaseChipController {
 public:
  explicit HiLoChipController(Node scene);

  // The winnings of a guess appear on the dealer's side and slide over to the player's, where
  // they join the whole won so far.
  Sequence AnimAddChipWin(Decimal winMoney, Decimal newWinMoneyOfUser);
  void Reset() override;

 private:
  // Up to this many chips show together.
  static constexpr size_t REVEALED_AT_ONCE = 5;

  Sequence Reveal(ChipList chips, std::vector<ChipPose> poses);

  Node _dealerWinPos;
  Node _userWinPos;
  Node _wonSpot;
  ChipList _listChipUserWin;
  double _timeMoveChipBetweenDealerAndUser = 0.6;
  double _timeAnimShowChipListTrans = 1;
  double _intervalPlaySoundChipList = 0.1;
};

// The multiplier table: a row for each point that can lie face up, with Higher's and Lower's.
class HiLoPayoutTable {
 public:
  explicit HiLoPayoutTable(PayoutPanelController& panel);

  void ShowHightLight(int cardPoint) { _rows.ShowHightLight(cardPoint); }

 private:
  PayoutSection<int> _rows;
};

// "x" and the multiplier in its plain form: x1.15, x10.7.
std::string MultiplierText(Decimal multiplier);

}  // namespace quenby
