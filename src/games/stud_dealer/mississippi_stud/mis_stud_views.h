// The cards, chips and pay rows of Mississippi Stud.
#pragma once

#include "app/widgets/payout_section.h"
#include "games/stud_dealer/mississippi_stud/mis_stud_records.h"
#include "table/cards/base_card_controller_poker.h"
#include "table/chips/base_chip_controller.h"
#include "table/views/hand_payout_section.h"
#include "table/views/lone_hand_payout_section.h"

namespace quenby {

// Big Raise lays its raise on the fourth street's spot, which the scene moves and widens for it.
class MisStudChipController : public BaseChipController {
 public:
  explicit MisStudChipController(Node scene);
};

// The own cards in the CardRow `userCards`, the shared ones in `boardCards`, and the six-card
// bonus's own card in `sixthCard`. Every card of the hand is kept in the order it was dealt.
class MisStudCardController : public BaseCardControllerPoker {
 public:
  explicit MisStudCardController(Node scene);

  // Deals the own cards and turns them, then deals the shared cards face down.
  Sequence AnimStartGame(CardIds cards, int ownCount);
  // Turns the cards from `first` up to `end`, one by one.
  Sequence ShowCards(int first, int end);
  // Turns both shared cards of Big Raise Stud, half a card's move apart.
  Sequence ShowComCardBigRaiseStud();
  Sequence DealSixthCard(int cardID);

  // Dims every card, one at a time, then frames these, one at a time. The dimming follows the
  // table's pace twice over, the framing once.
  Sequence AnimMarkHand(CardIds ids, bool isWin) {
    return DimThenFrame(_listUserCard, std::move(ids), isWin, MARK_GAP * _speed, 0, MARK_GAP);
  }
  // The same for the six-card bonus's hand, its own card included.
  Sequence AnimShowSixCardHand(CardHand hand, bool isWin);
  Sequence MoveSixthCardToPot();
  // The same one card at a time: all dim, then the hand's cards light.
  Sequence AnimShowHighestCArd(CardHand hand, bool isWin);
  // Lights the three cards of the bonus from `first` on, one card at a time.
  Sequence AnimShowHighestThreeCard(CardHand hand, bool isWin, int first);

 private:
  static constexpr double MARK_GAP = 0.1;

  Node _userRow;
  Node _boardRow;
  Node _sixthRow;
  CardViews _sixthCard;
};

// Each variant's rows, then the side bets'. Only the rows of the variant being played are shown.
struct MisStudPayoutTable {
  explicit MisStudPayoutTable(PayoutPanelController& panel);

  void ExecuteChangeVariant(MisStudGameVariant variant);

  LoneHandPayoutSection standard;
  LoneHandPayoutSection bigRaise;
  PayoutSection<MisStudFlushRushWinType> flushRush;
  PayoutSection<MisStudAllOrNothingWinType> allOrNothing;
  HandPayoutSection threeCard;
  HandPayoutSection sixCard;
};

std::string GetFlushRushRowName(MisStudFlushRushWinType winType);
std::string GetAllOrNothingText(MisStudAllOrNothingWinType winType);

}  // namespace quenby
