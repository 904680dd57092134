// The side bets of the blackjack tables: how each can come out, and the record of a settled one.
// A fresh record is that of a bet that was not placed.
#pragma once

#include "cards/card.h"
#include "cards/side_bet_result.h"

namespace quenby {

// The spot that a chip goes to.
enum class Spanish21BetingPhase {
  Ante,
  MatchDealerUp,
  MatchDealerDown,
  SideBet213,
  SideBetAnyPair,
  C4,
  Hot3,
  AcePlus,
  Bonus16,
  Caribbean21Insurance,
  BetTheBust,
  Push22,
};

// How the player's first two cards match the rank, and then the suit, of one dealer card.
enum class BlackjackMatchTheDealerKind {
  NON_SUITED,
  DOUBLE_NON_SUITED,
  SUITED,
  SUITED_NON_SUITED,
  DOUBLE_SUITED,
  NONE,
};

enum class Blackjack213WinType { StraightFlush, ThreeOfKind, Straight, Flush, Loss };
enum class BlackjackAnyPairWinType { SuitedPair, NonSuitedPair, Loss };
enum class BlackjackHot3WinType { ThreeSevens, Suited21, Point21, Point20, Point19, Loss };
// A is an ace, T a ten-valued card and x any other.
enum class ThreeCardBlackjackAcePlusWinType { AAA, AAT, AAx, ATT, ATx, Axx, No_Ace };

struct BlackjackMatchDealerResult : SideBetResult {
  BlackjackMatchTheDealerKind winType = BlackjackMatchTheDealerKind::NONE;
};

struct Blackjack213Result : SideBetResult {
  Blackjack213WinType winType = Blackjack213WinType::Loss;
};

struct BlackjackAnyPairResult : SideBetResult {
  BlackjackAnyPairWinType winType = BlackjackAnyPairWinType::Loss;
};

struct BlackjackHot3Result : SideBetResult {
  BlackjackHot3WinType winType = BlackjackHot3WinType::Loss;
};

struct BlackjackBetTheBust : SideBetResult {
  int winType = 0;  // When the dealer busted: the up card, 0 for the ace up to 9 for any ten.
};

struct BlackjackPush22Result : SideBetResult {
  CardIds listDealerCard;  // With the cards that were drawn for this bet alone.
};

struct BlackjackBonus16Result : SideBetResult {
  int dealerCardCount = 0;  // Of a dealer's hand that ended on 16; otherwise 0.
};

struct ThreeCardBlackjackAcePlusResult : SideBetResult {
  ThreeCardBlackjackAcePlusWinType winType = ThreeCardBlackjackAcePlusWinType::No_Ace;
};

}  // namespace quenby
