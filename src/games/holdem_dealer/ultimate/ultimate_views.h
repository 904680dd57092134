// The chips, cards and pay rows of Ultimate Texas Hold'em.
#pragma once

#include "games/holdem_dealer/ultimate/ultimate_pay_tables.h"
#include "table/cards/holdem_card_controller.h"
#include "table/chips/base_chip_controller.h"
#include "table/views/hand_payout_section.h"

namespace quenby {

class UltimateTexasHoldemChipController : public BaseChipController {
 public:
  explicit UltimateTexasHoldemChipController(Node scene);

  // Names the spots and shows those of the variant. Chips follow a spot that moves.
  void HandleChangeVariant(UltimateTexasHoldemVariant variant);

 private:
  Node _scene;
};

class UltimateTexasHoldemCardController : public HoldemCardController {
 public:
  explicit UltimateTexasHoldemCardController(Node scene);

  // Leaves the dealer's cards as they are.
  Sequence ShowSixCardHand(const CardHand& hand, bool isWin);
};

class DjWildCardControllerInUltimateTexasHoldem : public BaseCardController {
 public:
  explicit DjWildCardControllerInUltimateTexasHoldem(Node scene);

  // Deals five cards to each side, and turns the player's.
  Sequence AnimStartGame(CardIds listUserCard, CardIds listDealerCard);
  Sequence ShowDealerCard();
  // Frames one side's wild cards and those that make its hand, and dims its others.
  void ShowHighestCardDjWild(const WildCardHandRankInfos& hand, bool isPlayerHand);

 private:
  Node _userRow;
  Node _dealerRow;
};

// Every variant's sections, in the order in which the panel lists them.
struct UltimateTexasHoldemPayout {
  explicit UltimateTexasHoldemPayout(PayoutPanelController& panel);

  void UpdatePayoutTable(const UltimatePays& pays, UltimateTexasHoldemVariant variant);

  PayoutSection<UltimateTexasHoldemBonus88WinType> bonus88;
  HandPayoutSection trips;
  HandPayoutSection blind;
  HandPayoutSection losingOdds;
  HandPayoutSection badBeat;
  HandPayoutSection sixCard;
  PayoutSection<HoleCardWinType> holeCard;
  PayoutSection<DjWildHandRank> naturalTrips;
  PayoutSection<DjWildHandRank> wildTrips;
  PayoutSection<DjWildHandRank> djWildBlind;

 private:
  PayoutPanelController& _panel;
};

}  // namespace quenby
