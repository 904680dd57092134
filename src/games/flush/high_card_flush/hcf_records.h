// The bets of the High Card Flush table, and what its engine tells the table.
#pragma once

#include <optional>

#include "cards/card_hand_comparer.h"
#include "cards/flush_rush_rating.h"
#include "cards/high_card_flush_hand_ranker.h"
#include "cards/side_bet_result.h"
#include "games/flush/shared/flush_variants.h"

namespace quenby {

// The spots, and the decisions of a round. The X-Tra stake is the ante's copy, laid with it.
enum class HighCardFlushBettingPhase {
  Ante,
  FlushBet,
  StraightFlushBet,
  AllOrNothing,
  SecondChance,
  Raise,
  FlushRushRaise1,
  FlushRushRaise2,
  ChaseFlushRaise3xAnte,
  ChaseFlushRaise2xAnte,
  ChaseFlushRaise1xAnte,
  SameSuit,
  XTra,
};

struct HighCardFlushFlushBetResult {
  int flushBetWinFactor = 0;  // To one; 0 when nothing is paid.
  Decimal flushBetWinMoney;   // Without the stake.
  int length = 0;             // Of the flush it was judged on.
};

struct HighCardflushStraightFlushBetResult {
  int straightFlushBetWinFactor = 0;
  Decimal straightFlushBetWinMoney;
  CardIds straightFlushHand;  // The best run in one suit, possibly empty.
};

struct HighCardFlushSecondChanceBetResult : SideBetResult {
  CardIds listHighestStraightFlush;
};

// A side bet that was not placed has no result.
struct HighCardFlushSideBets {
  std::optional<HighCardFlushFlushBetResult> flush;
  std::optional<HighCardflushStraightFlushBetResult> straightFlush;
  std::optional<MisStudFlushRushResult> sameSuit;
  Decimal sameSuitWin;  // Without the stake.
  std::optional<HighCardFlushSecondChanceBetResult> secondChance;
};

struct HighCardFlushDeal {
  HighCardflushVariant variant = HighCardflushVariant::HIGH_CARD_FLUSH;
  CardIds listUserCard;
  CardIds listDealerCard;
  CardIds listComCard;  // Straight variant and Chase The Flush
  HighCardFlushCardHand userHand;
  CardIds userStraight;  // Straight variant
  int highestRaise = 1;  // in antes
  // Flush and Straight Flush are settled here except in Flush Rush and Chase The Flush.
  HighCardFlushSideBets sideBets;
  // Flush Rush
  std::optional<MisStudFlushRushAllOrNothingResult> allOrNothing;
  Decimal allOrNothingWin;        // Without the stake.
  MisStudFlushRushResult rating;  // of the cards shown so far
};

// Flush Rush: a street raise, or Chase The Flush: a check, and the cards it shows.
struct HighCardFlushStreet {
  HighCardFlushBettingPhase phase = HighCardFlushBettingPhase::FlushRushRaise1;  // now open
  int shown = 0;                   // the player's cards, or the community cards, face up
  MisStudFlushRushResult rating;   // Flush Rush
  HighCardFlushCardHand userHand;  // Chase The Flush
  // Chase The Flush's second check settles Flush and Same Suit.
  HighCardFlushSideBets sideBets;
};

struct HighCardFlushShowdown {
  HighCardflushVariant variant = HighCardflushVariant::HIGH_CARD_FLUSH;
  bool isFold = false;
  HighCardFlushCardHand userHand;
  HighCardFlushCardHand dealerHand;
  CardHandCompareResult result = CardHandCompareResult::Lose;
  bool isDealerQualified = false;
  int raiseCount = 0;
  // Each without its stake.
  Decimal anteWin;
  Decimal raiseWin;
  // Chase The Flush: A x factor on a win, -A and -1 on a loss, 0 on a draw.
  Decimal xtraWin;
  int xtraFactor = 0;
  // Straight variant
  CardIds dealerStraight;
  CardIds userStraight;
  // Flush Rush: the rating of the seven cards, and the main game's return; -1 when it lost.
  MisStudFlushRushResult rating;
  Decimal baseWin;
  // Only those settled at this moment.
  HighCardFlushSideBets sideBets;
};

}  // namespace quenby
