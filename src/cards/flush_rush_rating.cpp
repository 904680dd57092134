/*
 * Rates a hand by matching its longest straight flush and longest flush against one table, and
 * separately rates four cards by how they spread over the suits. CalculateFlushRushHand finds both
 * card lists first, then walks TESTS and stops at the first row whose kind and length match. That
 * row also decides which of the caller's pay lists is read.
 */
#include "cards/flush_rush_rating.h"

#include <algorithm>
#include <cstddef>

#include "cards/card_lists.h"
#include "cards/card_runs.h"
#include "cards/high_card_flush_hand_ranker.h"

namespace quenby {
namespace {

enum class Kind { StraightFlush, Flush };

struct Test {
  Kind kind;
  std::size_t length;
  MisStudFlushRushWinType winType;
  // Seven less the length, since the pay lists put seven cards first.
  int payIndex;
};

// Tried in turn. Where two can hold at once they come in the order of their usual rates; the two
// pairs out of that order (six and seven in sequence, flushes of four and five) exclude each other.
constexpr std::array TESTS{
    Test{Kind::StraightFlush, 6, MisStudFlushRushWinType::StraightFlush6, 1},
    Test{Kind::StraightFlush, 7, MisStudFlushRushWinType::StraightFlush7, 0},
    Test{Kind::Flush, 7, MisStudFlushRushWinType::Flush7, 0},
    Test{Kind::StraightFlush, 5, MisStudFlushRushWinType::StraightFlush5, 2},
    Test{Kind::Flush, 6, MisStudFlushRushWinType::Flush6, 1},
    Test{Kind::StraightFlush, 4, MisStudFlushRushWinType::StraightFlush4, 3},
    Test{Kind::Flush, 4, MisStudFlushRushWinType::Flush4, 3},
    Test{Kind::Flush, 5, MisStudFlushRushWinType::Flush5, 2},
};

}  // namespace

MisStudFlushRushResult CalculateFlushRushHand(const CardIds& listCard,
                                              FlushRushPayList straightFlushPays,
                                              FlushRushPayList flushPays) {
  const CardIds straightFlush = CardUtils::FindListHighestStraight(listCard, true);
  const CardIds flush = CardUtils::FindListHighestFlush(listCard);
  for (const Test& test : TESTS) {
    const bool isStraight = test.kind == Kind::StraightFlush;
    const CardIds& cards = isStraight ? straightFlush : flush;
    // Lengths must match exactly, which lets the six-card row stand before the seven. Suited
    // 4-5-6-7 with a suited jack meets the four-card straight flush row before the five-card flush
    // and takes straightFlushPays[3].
    if (cards.size() != test.length) continue;
    const FlushRushPayList& pays = isStraight ? straightFlushPays : flushPays;
    return {cards, pays[test.payIndex], test.winType};
  }
  return {flush, -1, MisStudFlushRushWinType::Lose};
}

MisStudFlushRushAllOrNothingResult RateAllOrNothing(const CardIds& listCard) {
  const std::array<CardIds, 4> suits = HighCardFlushHandRanker::FindListFlush(listCard);
  const auto holds = [](std::size_t count) {
    // The count is captured by value because the returned predicate outlives this call.
    return [count](const CardIds& suit) { return suit.size() == count; };
  };
  if (std::ranges::all_of(suits, holds(1)))
    return {ALL_OR_NOTHING_FOUR_SUITS_PAYS, MisStudAllOrNothingWinType::Nothing};
  if (std::ranges::any_of(suits, holds(4)))
    return {ALL_OR_NOTHING_ONE_SUIT_PAYS, MisStudAllOrNothingWinType::All};
  // Four cards split 2-1-1-0 over the suits pass neither test.
  return {0, MisStudAllOrNothingWinType::Lose};
}

}  // namespace quenby
