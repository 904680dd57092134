// The two side bets that many poker tables share, and how their hands are ranked. Their pay tables
// are keyed by the category base of a hand's value.
#pragma once

#include <optional>
#include <string>

#include "cards/card_hand.h"
#include "cards/side_bet_result.h"

namespace quenby {

enum class SixCardBonusWinType {
  SuperRoyalFlush,
  RoyalFlush,
  StraightFlush,
  FullHouse,
  FourOfKind,
  Flush,
  Straight,
  ThreeOfKind,
  None,
};

enum class ThreeCardBonusWinType {
  MiniRoyal,
  StraightFlush,
  ThreeOfKind,
  Straight,
  Flush,
  Pair,
  None,
};

// A fresh record is that of a bet that was not placed.
struct SixCardBonusResult : SideBetResult {
  std::optional<int> sixCardId;  // The card that was drawn for this bet alone.
  CardHand hand;
  SixCardBonusWinType winType = SixCardBonusWinType::None;
};

struct ThreeCardBetResult : SideBetResult {
  CardHand hand;
  ThreeCardBonusWinType winType = ThreeCardBonusWinType::None;
};

// The best five cards, or all six when they run from nine to ace in one suit.
CardHand GetSixCardBonusHandRank(const CardIds& listCard);
SixCardBonusWinType GetSixCardBonusWinType(const CardHand& userHand);
ThreeCardBonusWinType GetThreeCardBonusWinType(const CardHand& userHand);
// The name of a six-card win, for its banner; empty for none.
std::string GetSixCardWinText(SixCardBonusWinType winType);
std::string GetThreeCardWinText(ThreeCardBonusWinType winType);

}  // namespace quenby
