// The bets of Mississippi Stud, what its hands pay, and what the engine tells the table.
#pragma once

#include <optional>

#include "cards/card_hand.h"
#include "cards/flush_rush_rating.h"
#include "table/rules/lone_hand.h"
#include "table/rules/poker_bonuses.h"

namespace quenby {

enum class MisStudGameVariant { Standard, FlushRush, BigRaiseStud };

// The side bets before the deal, then one spot for each raise: the three of Standard, Big Raise's
// one (laid with three cards seen) and the two of Flush Rush.
enum class MisStudBettingPhase {
  Ante,
  ThreeCardBonus,
  SixCardBonus,
  AllOrNothing,
  TwoCard,
  ThreeCard,
  FourCard,
  FlushRushRaise1,
  FlushRushRaise2,
};

// The ante and every raise are paid at one factor; sixes to tens push.
inline const LoneHandPays MIS_STUD_PAYS{PayTable<int>{
    {900, 500},
    {800, 100},
    {700, 40},
    {600, 10},
    {500, 6},
    {400, 4},
    {300, 3},
    {200, 2},
    {111, 1},
    {106, 0},
}};

// Big Raise pays from tens and pushes sixes to nines.
inline const LoneHandPays BIG_RAISE_PAYS{PayTable<int>{
    {900, 500},
    {800, 100},
    {700, 40},
    {600, 8},
    {500, 6},
    {400, 4},
    {300, 3},
    {200, 2},
    {110, 1},
    {106, 0},
}};

// The table's own three-card bonus, keyed by the category base of a three-card value. The
// player's choice of three-card table does not apply here.
inline const PayTable<int> MIS_STUD_THREE_CARD_PAYS{
    {900, 50}, {800, 40}, {700, 30}, {500, 6}, {400, 3}, {100, 1},
};

// The ante's rates at Flush Rush, seven cards first; each raise pays 1 to 1 on any win.
inline constexpr FlushRushPayList FLUSH_RUSH_STRAIGHT_FLUSH_PAYS{1000, 500, 100, 15};
inline constexpr FlushRushPayList FLUSH_RUSH_FLUSH_PAYS{300, 20, 9, 4};

struct MisStudDeal {
  MisStudGameVariant variant = MisStudGameVariant::Standard;
  CardIds cards;  // Every card of the hand in the order they are turned; the own cards first.
  int shown = 0;  // The own cards.
  std::optional<MisStudFlushRushAllOrNothingResult> allOrNothing;  // When it was bet.
};

// A raise has turned the cards from `firstCard` up to `shown`.
struct MisStudStreet {
  int firstCard = 0;
  int shown = 0;
  int betCount = 0;  // Antes raised.
};

struct MisStudEnd {
  bool isFold = false;
  int firstUnturned = 0;  // The cards from here on were not yet turned by a raise.
  CardHand hand;          // The five cards, ranked; empty at Flush Rush.
  std::optional<MisStudFlushRushResult> flushRush;
  std::optional<int> row;  // The pay row earned; nothing for a loss or a fold.
  Decimal payOut;          // The ante's factor; -1 for a loss or a fold.
  Decimal winMoney;        // The main bets' winnings, stakes left out; 0 on a loss.
  ThreeCardBetResult threeCard;
  SixCardBonusResult sixCard;
};

}  // namespace quenby
