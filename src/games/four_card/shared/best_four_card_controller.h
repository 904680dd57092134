// The cards of the tables that deal five to the player and play the best four: the deal, the frame
// around each side's best four, and the card that the Six Card Bonus draws at the end.
#pragma once

#include <optional>

#include "table/cards/holdem_card_controller.h"

namespace quenby {

// On the CardRows `userCards`, `dealerCards` and `boardCards`. For the Six Card Bonus's card the
// dealer's cards are swept and the player's slide aside, and it lands at the end of their row.
class BestFourCardController : public HoldemCardController {
 public:
  explicit BestFourCardController(Node scene);

  // Between the turns of the player's cards.
  static constexpr double FLIP_GAP = 0.3;

  // Frames a side's best four and dims the rest of its cards, in that side's own frame, or with
  // `isWin` given in the player's frame on a win and the dealer's otherwise.
  void ShowBestFour(const CardHand& hand, bool isUser, std::optional<bool> isWin = {});
  // Dims every card on the table and, a card's move later, frames the hand's cards, board cards
  // among them, in the player's frame whichever side holds the hand.
  Sequence ShowBestFourOnBoard(CardHand hand);
  Sequence DealSixthCard(int cardID);
  // Dims the six cards one by one, then frames those that decide the bet's hand, a tenth of a
  // second a card.
  Sequence ShowSixCardHand(CardHand hand, bool isWin);
};

}  // namespace quenby
