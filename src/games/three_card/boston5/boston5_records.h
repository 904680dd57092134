// The bets of Boston 5, what they pay, and what the engine tells the table.
#pragma once

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "cards/pay_table.h"
#include "cards/side_bet_result.h"

namespace quenby {

// The ante and its two copies are staked at the deal with the bonus; the second wager's two spots
// come with the decision. The ante bonus has no stake.
enum class Boston5BettingPhase {
  Ante,
  FirstWager1,
  FirstWager2,
  Bonus,
  SecondWager1,
  SecondWager2,
  AnteBonus,
};

// Keyed by the category base of the player's first three cards.
inline const PayTable<int> BOSTON5_THREE_CARD_PAYS{
    {900, 40}, {800, 40}, {700, 30}, {500, 6}, {400, 4}, {100, 1},
};

// Keyed by the category base of the player's five cards; paid in antes whatever the outcome.
inline const PayTable<int> BOSTON5_ANTE_BONUS_PAYS{
    {900, 1000}, {800, 200}, {700, 100}, {600, 25}, {500, 15}, {400, 8}, {300, 5}, {200, 2},
};

struct Boston5Deal {
  CardIds listUserCard;  // The first three.
  CardIds listDealerCard;
  CardHand userThreeCardHand;
  SideBetResult bonus;  // Its pay is there even without a stake.
};

// What each bet won is in the round.
struct Boston5Showdown {
  CardHandCompareResult result = CardHandCompareResult::Lose;
  CardIds lastUserCards;  // The fourth and fifth, drawn now.
  CardHand userHand;
  CardHand dealerHand;
  Decimal anteBonusWin;
  Decimal anteBonusPay;
};

}  // namespace quenby
