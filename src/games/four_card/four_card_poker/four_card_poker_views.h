// The chips, cards, pay rows and discard panel of Four Card Poker.
#pragma once

#include <array>

#include "app/widgets/payout_section.h"
#include "games/four_card/four_card_records.h"
#include "games/four_card/shared/best_four_card_controller.h"
#include "table/cards/poker_stud_switch_card_item.h"
#include "table/chips/base_chip_controller.h"
#include "table/views/hand_payout_section.h"

namespace quenby {

class FourCardPokerChipController : public BaseChipController {
 public:
  explicit FourCardPokerChipController(Node scene);
};

// Five cards to the player and six to the dealer; at No Flop Pineapple three each and three to the
// board, of which each side throws one away.
class FourCardPokerCardController : public BestFourCardController {
 public:
  explicit FourCardPokerCardController(Node scene);

  // Deals, turns the player's cards, and outside No Flop Pineapple the dealer's first.
  Sequence AnimateStartGame(FourCardDeal deal);
  // Sends a card to the discards and closes up the two that are left.
  Sequence Discard(int cardID, bool isUser);
  // Each of these waits a gap after its last card too.
  Sequence ShowCommunity();
  Sequence ShowDealerCard();

 private:
  Node _userKept;
  Node _dealerKept;
};

// Every variant's sections, in the order in which the panel lists them.
struct FourCardPokerPayoutTable {
  explicit FourCardPokerPayoutTable(PayoutPanelController& panel);

  // Shows the side bets and bonuses of the variant; the six-card rows stay whatever the variant.
  void ChangeVariant(FourCardPokerVariant variant);

  // A side bet settled lights its row as won and takes the list to its section's place; a lost
  // one lights no row, but the list goes to the place all the same.
  void ShowAceUp(FourCardPokerAceUPWinType winType);
  void ShowAceBaby(FourCardPokerAceBabyWinType winType);
  void ShowPrime(FourCardPokerPrimeWinType winType);
  // The rows at the foot of the Pocket Pair table take the list to the bottom, the others to the
  // top.
  void ShowPocketPair(NoFlopPineapplePocketPairWinType winType);

  PayoutSection<FourCardPokerAceUPWinType> aceUp;
  PayoutSection<FourCardPokerBonusWinType> anteBonus;
  PayoutSection<FourCardPokerAceBabyWinType> aceBaby;
  PayoutSection<FourCardPokerPrimeWinType> prime;
  PayoutSection<FourCardPokerBonusWinType> badBeat;
  PayoutSection<FourCardPokerBonusWinType> copy;
  PayoutSection<NoFlopPineappleAnteBonusWinType> pineappleBonus;
  PayoutSection<NoFlopPineapplePocketPairWinType> pocketPair;
  HandPayoutSection sixCard;

 private:
  PayoutPanelController& _panel;
};

// The discard of No Flop Pineapple: the player's three cards, one always marked to go, the first
// at the start.
class NoFlopPineappleDiscardPanel : public View {
 public:
  explicit NoFlopPineappleDiscardPanel(Node node);

  // It springs open, and fades out as it goes, taking no tap meanwhile.
  void Show(const CardIds& listCardID);
  void Dismiss();
  int GetDiscardID() const;

 private:
  void MarkOnly(PokerStudSwitchCardItem* marked);

  std::array<PokerStudSwitchCardItem*, 3> _listCardItem;
};

std::string GetAceUpRowName(FourCardPokerAceUPWinType winType);
std::string GetAceBabyRowName(FourCardPokerAceBabyWinType winType);
std::string GetPocketPairRowName(NoFlopPineapplePocketPairWinType winType);

}  // namespace quenby
