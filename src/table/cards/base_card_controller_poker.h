// What the poker tables against the dealer share: lighting a hand, and the six-card bonus's card.
#pragma once

#include "cards/card_hand.h"
#include "table/cards/base_card_controller.h"

namespace quenby {

// The cards that make a five-card hand, without its kickers.
CardIds MakingCards(const CardHand& hand);
// The same for a hand of the three-card scale.
CardIds MakingThreeCards(const CardHand& hand);

class BaseCardControllerPoker : public BaseCardController {
 public:
  using BaseCardController::BaseCardController;

  // Ends as the card lands. Does nothing when no such card is on the table.
  Sequence MoveSixCardToPot();

 protected:
  // Sweeps `listDealerCard`, slides the player's cards half a card to the left, and deals one more
  // face up at their right, which joins `listUserCard`.
  Sequence AnimSixCard(CardViews listDealerCard, CardViews& listUserCard, int sixCardID,
                       double durationMove);

  // These dim the cards one by one and then light those that make the hand.
  Sequence AnimShowHighestCardStandardPoker(CardHand handRank, bool isWin, CardViews listCard);
  // Adds the six-card bonus's card to a list of five or fewer.
  Sequence ShowHighestCardSixCard(CardHand playerHand, bool isWin, CardViews listCard);
  Sequence AnimShowHighestThreeCard(CardHand threeCardHand, bool isWin, CardViews listAllCard,
                                    CardViews listThreeCard);

 private:
  Sequence DimOneByOne(CardViews cards);

  CardViews _currentSixCard;
};

}  // namespace quenby
