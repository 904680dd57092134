// The chips, cards, pay rows and texts of Crazy Four Poker.
#pragma once

#include "app/widgets/payout_section.h"
#include "games/four_card/crazy_four_records.h"
#include "table/cards/holdem_card_controller.h"
#include "table/chips/base_chip_controller.h"
#include "table/views/hand_payout_section.h"

namespace quenby {

class CrazyFourChipController : public BaseChipController {
 public:
  explicit CrazyFourChipController(Node scene);
};

// Five cards each, and the card that the Six Card Bonus draws.
class CrazyFourCardController : public HoldemCardController {
 public:
  explicit CrazyFourCardController(Node scene);

  // Frames a side's best four and dims the rest of its cards.
  void ShowBestFour(const CardHand& hand, bool isUser);
  Sequence DealSixthCard(int cardID);
  void ShowSixCardHand(const CardHand& hand, bool isWin);

 private:
  CardViews _sixthCard;
  Node _sixthRow;
};

struct CrazyFourPayoutTable {
  explicit CrazyFourPayoutTable(PayoutPanelController& panel);

  PayoutSection<CrazyFourPokerSuperBonusWinType> superBonus;
  PayoutSection<int> queenUp;
  HandPayoutSection sixCard;
};

std::string GetSuperBonusRowName(CrazyFourPokerSuperBonusWinType winType);
// The name of a best four, for the Queen Up's rows.
std::string GetFourCardRowName(int category);

}  // namespace quenby
