// The cards, chips and pay rows of Let It Ride.
#pragma once

#include "games/stud_dealer/let_it_ride/let_it_ride_records.h"
#include "table/cards/holdem_card_controller.h"
#include "table/chips/base_chip_controller.h"
#include "table/views/hand_payout_section.h"
#include "table/views/lone_hand_payout_section.h"

namespace quenby {

class LetItRideChipController : public BaseChipController {
 public:
  explicit LetItRideChipController(Node scene);
};

// The player's three on `userCards`, and the two shared cards on `boardCards`, where the six-card
// bonus's own card joins them.
class LetItRideCardController : public HoldemCardController {
 public:
  explicit LetItRideCardController(Node scene);

  // Deals all five, and turns the player's three.
  Sequence AnimStartGame(CardIds listCardID);
  // Turns the shared card at this index of the five.
  Sequence ShowCardAtIndex(int index);
  // Dims the five and frames the cards that make the hand, all at once.
  void ShowHighestCardPlayer(const CardHand& playerHand, bool isWin);
  Sequence AnimShowHighestThreeCard(CardHand threeCardHand, bool isWin);
  // Slides the shared cards aside and deals the bonus's card beside them.
  Sequence AnimSixCard(int sixCardID);
  Sequence ShowHighestCardSixCard(CardHand playerHand, bool isWin);

 private:
  CardViews AllFive() const { return _listUserCard + _listCommunityCard; }
};

// The main hand's rows, then the side bets'.
struct LetItRidePayoutTable {
  explicit LetItRidePayoutTable(PayoutPanelController& panel);

  LoneHandPayoutSection main;
  HandPayoutSection threeCard;
  HandPayoutSection fiveCard;
  HandPayoutSection sixCard;
};

}  // namespace quenby
