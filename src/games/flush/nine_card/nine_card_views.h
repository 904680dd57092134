// The cards, chips and pay rows of Nine Card Fortune Flush.
#pragma once

#include "app/widgets/payout_section.h"
#include "games/flush/nine_card/nine_card_records.h"
#include "table/cards/base_card_controller.h"
#include "table/chips/base_chip_controller.h"

namespace quenby {

// The first three cards in the CardRow `firstCards`, the last six in `lastCards`.
class NineCardFortuneFlushCardController : public BaseCardController {
 public:
  explicit NineCardFortuneFlushCardController(Node scene);

  // Deals the first three face down, then turns them.
  Sequence DealFirstCards(CardIds ids);
  // Deals cards 4 to 9 the same way.
  Sequence DealLastCards(CardIds ids);
  // Frames the scoring group's cards, as a win when the bet pays, and dims every other card, one
  // card at a time.
  Sequence ShowGroup(HighCardFlushCardHand hand, bool isWin);
  Sequence SweepCards();

 private:
  Sequence DealAndTurn(CardIds ids, Node row, CardViews& list);

  Node _firstRow;
  Node _lastRow;
  // Each row fills its own places from the left.
  CardViews _lastCards;
};

class NineCardFortuneFlushChipController : public BaseChipController {
 public:
  explicit NineCardFortuneFlushChipController(Node scene);
};

// One section for each bet, its rows named by the length of the group.
class NineCardFortuneFlushPayoutTable {
 public:
  explicit NineCardFortuneFlushPayoutTable(PayoutPanelController& panel);

  // Lights the row that a group of this length earns; a length below every row lights nothing.
  void ShowHightLight(NineCardFortuneFlushBettingPhase bet, int length);

 private:
  struct Section {
    const LoneHandPays& pays;
    PayoutSection<int> rows;
  };
  Section& SectionOf(NineCardFortuneFlushBettingPhase bet);

  PayoutPanelController& _panel;
  Section _ante;
  Section _first3;
  Section _player6;
  Section _bonus9;
};

}  // namespace quenby
