// The cards of a hold'em round against the dealer, all of which are drawn at the deal.
#pragma once

#include "cards/card.h"

namespace quenby {

struct PokerVMStartGameModel {
  CardIds listUserCard;
  CardIds listDealerCard;
  CardIds listCommunityCard;
  bool isHintFold = false;

  // Hole cards followed by the first cards of the board.
  CardIds WithBoard(CardIds holeCards, int boardCount) const {
    holeCards.insert(holeCards.end(), listCommunityCard.begin(),
                     listCommunityCard.begin() + boardCount);
    return holeCards;
  }
};

}  // namespace quenby
