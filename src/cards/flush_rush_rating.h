// Rates a Flush Rush hand by its longest straight flush or flush, and the All Or Nothing bet on
// four cards. Pure functions: each table passes the pay lists it plays, so no table's rates leak
// into another's.
#pragma once

#include <array>

#include "cards/card.h"
#include "cards/flush_rush_win_type.h"

namespace quenby {

// Rates by the number of cards, seven first: index 0 is seven cards, index 3 four.
using FlushRushPayList = std::array<int, 4>;

struct MisStudFlushRushResult {
  CardIds listHighestCardId;  // The run or the suit that was rated; the longest suit on a loss.
  int payOutRate = 0;         // To one; -1 when the hand lost.
  MisStudFlushRushWinType winType = MisStudFlushRushWinType::StraightFlush7;
};

// `listCard` holds four to seven cards. A hand that qualifies two ways takes the row that pays
// more at the usual rates, so a seven-card flush outranks the five-card straight flush inside it.
MisStudFlushRushResult CalculateFlushRushHand(const CardIds& listCard,
                                              FlushRushPayList straightFlushPays,
                                              FlushRushPayList flushPays);

enum class MisStudAllOrNothingWinType {
  All,      // One suit.
  Nothing,  // Four suits.
  Lose,
};

struct MisStudFlushRushAllOrNothingResult {
  int payOutRate = 0;  // To one; 0 when lost.
  MisStudAllOrNothingWinType winType = MisStudAllOrNothingWinType::All;
};

// The fixed pays of All Or Nothing, to one.
inline constexpr int ALL_OR_NOTHING_ONE_SUIT_PAYS = 30;
inline constexpr int ALL_OR_NOTHING_FOUR_SUITS_PAYS = 5;

// Rates four cards: all of one suit or all of different suits win.
MisStudFlushRushAllOrNothingResult RateAllOrNothing(const CardIds& listCard);

}  // namespace quenby
