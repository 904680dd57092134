// The chips, cards, pay rows and texts of Three Card Poker.
#pragma once

#include "app/widgets/payout_section.h"
#include "games/three_card/three_card_poker/three_card_poker_records.h"
#include "table/cards/holdem_card_controller.h"
#include "table/chips/base_chip_controller.h"
#include "table/views/hand_payout_section.h"

namespace quenby {

class ThreeCardPokerChipController : public BaseChipController {
 public:
  explicit ThreeCardPokerChipController(Node scene);
};

// Three cards each, or at hold'em two each and a board of three.
class ThreeCardPokerCardController : public HoldemCardController {
 public:
  explicit ThreeCardPokerCardController(Node scene);

  // Deals, turns the player's cards, and at Face Up the dealer's first.
  Sequence AnimateStartGame(PokerVMStartGameModel model, bool isFaceUp);
  // Turns the dealer's cards still face down, or the board's first `count`, a fifth of a second
  // after each.
  Sequence TurnDealerCards();
  Sequence TurnBoard(int count);
  // Frames the cards of one side and the board that make a three-card hand, and dims the others,
  // a fifth of a second apart.
  Sequence ShowHighestCard(CardHand hand, bool isUser);
  // Dims the six cards of the six-card bonus one by one, then frames those of its hand one by one.
  Sequence ShowSixCardHand(CardHand hand, bool isWin);
};

// Every variant's sections, in the order in which the panel lists them.
struct ThreeCardPokerPayoutTable {
  explicit ThreeCardPokerPayoutTable(PayoutPanelController& panel);

  void ChangeVariant(ThreeCardPokerVariant variant);

  HandPayoutSection pairPlus;
  HandPayoutSection anteBonus;
  HandPayoutSection blind;
  PayoutSection<PairSuitedWinType> pairSuited;
  PayoutSection<StraightUpWinType> straightUp;
  HandPayoutSection sixCard;
};

// The first line of a side bet's win text; empty for a loss.
std::string GetPairPlusWinText(ThreeCardBonusWinType winType);
std::string GetPairSuitedWinText(PairSuitedWinType winType);
std::string GetStraightUpWinText(StraightUpWinType winType);

}  // namespace quenby
