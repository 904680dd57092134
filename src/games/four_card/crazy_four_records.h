// What the Crazy Four engine tells its table, and the names of its bets.
#pragma once

#include <optional>

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "table/rules/poker_bonuses.h"

namespace quenby {

// The Super Bonus is the ante's copy, laid and debited with it.
enum class CrazyFourBettingPhase { Ante, SuperBonus, QueenUp, SixCard, PlayBet };

enum class CrazyFourPokerSuperBonusWinType {
  FOUR_ACE,
  FOUR_2K,
  STRAIGHT_FLUSH,
  THREE_KIND,
  FLUSH,
  STRAIGHT,
  PUSH,
  NONE,
};

struct CrazyFourDeal {
  CardIds listUserCard;
  CardIds listDealerCard;
  bool canPlay3 = false;  // a pair of aces or better
  CardHand userHand;      // the best four
  Decimal queenUpWin;     // without the stake
  bool isQueenUpBet = false;
};

struct CrazyFourShowdown {
  CardHand userHand;
  CardHand dealerHand;
  CardHandCompareResult result = CardHandCompareResult::Draw;
  bool isFold = false;
  bool isDealerQualified = false;
  // Each without its stake.
  Decimal anteWin;
  Decimal superBonusWin;
  CrazyFourPokerSuperBonusWinType superBonusType = CrazyFourPokerSuperBonusWinType::NONE;
  Decimal playWin;
  SixCardBonusResult sixCard;
};

}  // namespace quenby
