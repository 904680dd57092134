// The chips, cards, pay rows and the switch panel of Caribbean Stud.
#pragma once

#include <array>

#include "app/widgets/payout_section.h"
#include "games/stud_dealer/caribbean_stud/poker_stud_records.h"
#include "table/cards/holdem_card_controller.h"
#include "table/cards/poker_stud_switch_card_item.h"
#include "table/chips/base_chip_controller.h"
#include "table/views/hand_payout_section.h"

namespace quenby {

class PokerStudChipController : public BaseChipController {
 public:
  explicit PokerStudChipController(Node scene);
};

// Five cards each and no board.
class PokerStudCardViewController : public HoldemCardController {
 public:
  explicit PokerStudCardViewController(Node scene);

  // Deals, turns the player's five and the dealer's first.
  Sequence AnimateFlopRound(CardIds listUserCardID, CardIds listDealerCardID);
  // Each card out goes to the discards, and the card that replaces it takes its place.
  Sequence AnimSwitchCard(CardIds listCardOut, CardIds listCardIn);
  // Frames the player's cards that make the hand, and keeps the hand if it is the best ever.
  void ShowHighestCardPlayer(const CardHand& hand, bool isWin);
  // Dims the dealer's cards one by one, then frames those that make the hand.
  Sequence ShowHighestCardDealer(CardHand hand);
  // The player's five and the dealer's up card dim one by one, then those that make the hand light.
  Sequence ShowHighestCardSixCard(CardHand hand, bool isWin);

 private:
  Node _userRow;
  Node _dealerRow;
};

// Oasis Poker's choice of cards to switch, which shows the fee of the choice as it changes.
class PokerStudSwitchCardPanel : public View {
 public:
  explicit PokerStudSwitchCardPanel(Node node);

  void Show(const CardIds& listCardID);
  void Dismiss();
  CardIds GetListSwitchCardID() const;
  void UpdateText();

 private:
  std::array<PokerStudSwitchCardItem*, 5> _listCardItem;
  Text _textFee = Find<Text>("switchFee");
};

struct PokerStudPayoutTable {
  explicit PokerStudPayoutTable(PayoutPanelController& panel);

  // Lights the row of a raise that won.
  void ShowHightLight(const CardHand& hand);

  PayoutSection<int> raise;
  HandPayoutSection sixCard;
};

}  // namespace quenby
