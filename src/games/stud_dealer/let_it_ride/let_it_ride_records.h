// The bets of Let It Ride, what its hands pay, and what the engine tells the table.
#pragma once

#include <optional>

#include "cards/card_hand.h"
#include "cards/pay_table.h"
#include "table/rules/lone_hand.h"
#include "table/rules/poker_bonuses.h"

namespace quenby {

// The three spots hold one bet each, alike; the first two can be taken back.
enum class LetItRideBettingPhase {
  Spot1,
  Spot2,
  Spot3,
  ThreeCardBonus,
  FiveCardBonus,
  SixCardBonus
};

// Every spot still on the table is paid at the same factor; below a pair of tens all is lost.
inline const LoneHandPays LET_IT_RIDE_PAYS{PayTable<int>{
    {900, 1000},
    {800, 200},
    {700, 50},
    {600, 11},
    {500, 8},
    {400, 5},
    {300, 3},
    {200, 2},
    {110, 1},
}};

// In the order of the pay panel's lines.
enum class LetItRideFiveCardBonusWinType {
  RoyalFlush,
  StraightFlush,
  FourOfKind,
  FullHouse,
  Flush,
  Straight,
  ThreeOfKind,
  TwoPair,
  Lost,
};

// Keyed by the category base of the five cards' value, and in the order of the win types.
inline const PayTable<int> FIVE_CARD_BONUS_PAYS{
    {900, 20000}, {800, 2000}, {700, 100}, {600, 75}, {500, 50}, {400, 25}, {300, 9}, {200, 6},
};

// A fresh record is that of a bet that was not placed.
struct LetItRideFiveCardBonusResult : SideBetResult {
  CardHand hand;
  LetItRideFiveCardBonusWinType winType = LetItRideFiveCardBonusWinType::Lost;
};

struct LetItRideDeal {
  CardIds cards;  // The own three, then the two shared in the order they are turned.
  ThreeCardBetResult threeCard;
};

struct LetItRideEnd {
  CardHand hand;
  std::optional<int> row;  // Nothing for a loss.
  Decimal payOut;          // -1 for a loss.
  Decimal winMoney;        // Of the spots still on the table, stakes left out.
  int spotsInPlay = 0;
  // The last decision took its bet back, rather than letting it ride.
  bool lastTakenBack = false;
  LetItRideFiveCardBonusResult fiveCard;
  SixCardBonusResult sixCard;
};

}  // namespace quenby
