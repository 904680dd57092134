// The bets of Three Card Rummy, what they pay, and what the engine tells the table.
#pragma once

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "cards/pay_table.h"
#include "table/rules/poker_bonuses.h"

namespace quenby {

// The four bets before the deal, in the order they are asked for, then the raise.
enum class ThreeCardRummyBettingPhase { Ante, PairPlus, Bonus, SixCard, Raise };

// What the player's points are to the Bonus bet. The engine gives 13 points or more as Lose.
enum class ThreeCardRummyBonusBetWinType {
  SuitedA23,
  Point0,
  Point16,
  Point7_10,
  Point11_12,
  Point13_30,
  Lose
};

// What a won raise pays, by the player's points.
enum class ThreeCardRummyRaisePay { Point0, Point1_5, Point6Up };

inline constexpr int RUMMY_DEALER_QUALIFIES = 20;  // points or fewer

inline const PayTable<ThreeCardRummyRaisePay> RUMMY_RAISE_PAYS{
    {ThreeCardRummyRaisePay::Point0, 4},
    {ThreeCardRummyRaisePay::Point1_5, 2},
    {ThreeCardRummyRaisePay::Point6Up, 1},
};

// 11 or 12 points pay more than 1 to 10: a hand that close to the worst is rare.
inline const PayTable<ThreeCardRummyBonusBetWinType> RUMMY_BONUS_PAYS{
    {ThreeCardRummyBonusBetWinType::SuitedA23, 100}, {ThreeCardRummyBonusBetWinType::Point0, 25},
    {ThreeCardRummyBonusBetWinType::Point16, 2},     {ThreeCardRummyBonusBetWinType::Point7_10, 1},
    {ThreeCardRummyBonusBetWinType::Point11_12, 4},
};

// Keyed by the category base of the three-card value, ranked with the ace always low.
inline const PayTable<int> RUMMY_PAIR_PLUS_PAYS{
    {800, 40}, {700, 30}, {500, 6}, {400, 3}, {100, 1},
};

struct ThreeCardRummyDeal {
  CardIds listUserCard;
  CardIds listDealerCard;
  int playerPoints = 0;
  CardHand userPairPlusHand;
  SideBetResult pairPlus;
  ThreeCardRummyBonusBetWinType bonusWinType = ThreeCardRummyBonusBetWinType::Lose;
  SideBetResult bonus;
};

// What each bet won is in the round.
struct ThreeCardRummyShowdown {
  CardHandCompareResult result = CardHandCompareResult::Lose;
  int playerPoints = 0;
  int dealerPoints = 0;
  bool isRaise = false;
  bool isDealerQualified = false;
  SixCardBonusResult sixCard;
};

}  // namespace quenby
