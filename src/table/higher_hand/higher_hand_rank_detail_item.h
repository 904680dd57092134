// One better hand: its chance, the cards that already count toward it, and those that would make
// it.
#pragma once

#include "cards/card.h"
#include "cards/poker_hand_type.h"
#include "engine/ui/view.h"

namespace quenby {

class HigherHandRankDetailItem : public View {
 public:
  HigherHandRankDetailItem(Node node, PokerHandType handType, const CardIds& hand,
                           CardIds possibleCards, size_t cardsLeft);

  static CardIds CardsThatCount(PokerHandType handType, const CardIds& hand);

 private:
  Sequence OnClickPossibleCard();
  void OnClickClosePossibleCard();

  CardIds _possibleCards;
  size_t _shownCount = 0;
  Node _strip = Find("strip");
};

}  // namespace quenby
