// What the Criss Cross engine tells its table, and the names of its bets.
#pragma once

#include <optional>

#include "cards/card_hand.h"
#include "engine/core/decimal.h"

namespace quenby {

// The streets are numbered as the table's betting phases. Ante Down is the copy of Ante Across.
enum class CrissCrossPokerBettingPhase { Ante, FiveCardBonus, Across, Down, Middle, AnteDown };

// A fresh record is that of a bonus that was not bet.
struct CrissCrossPokerFiveCardBonusResult {
  std::optional<CardHand> hand;  // the five community cards, ranked
  int payOut = 0;                // to one; -1 when lost
  Decimal winMoney;              // without the stake; minus the stake when lost
};

// Each line's rate is to one: 0 pushes, -1 loses.
struct CrissCrossLine {
  CardHand hand;
  int rate = -1;
};

struct CrissCrossShowdown {
  CrissCrossLine across;
  CrissCrossLine down;
  CrissCrossLine middle;  // the better of the two
  CrissCrossPokerFiveCardBonusResult bonus;
};

}  // namespace quenby
