/*
 * Combines each pair of hole cards with each triple of the board and keeps the best high and, on
 * request, the lowest qualifying low. Rank drives an Evaluation to its end, so the stepped and the
 * immediate search share one result; Values makes a single pass and keeps only the numbers. Fewer
 * than two hole cards or three board cards give no combinations, which leaves the starting results
 * in place.
 */
#include "cards/omaha_hand_ranker.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <utility>

#include "cards/card_hand_comparer.h"
#include "cards/card_hand_ranker.h"

namespace quenby::OmahaHandRanker {
namespace {

using Five = std::array<int, 5>;

// Calls `visit` with every two of the hole cards followed by three of the board, the pairs in
// index order and within each pair the triples in index order.
template <class Visit>
void ForEachCombination(const CardIds& hole, const CardIds& board, Visit visit) {
  const size_t h = hole.size();
  const size_t b = board.size();
  for (size_t i = 0; i < h; ++i) {
    for (size_t j = i + 1; j < h; ++j) {
      for (size_t k = 0; k < b; ++k) {
        for (size_t l = k + 1; l < b; ++l) {
          for (size_t m = l + 1; m < b; ++m)
            visit(Five{hole[i], hole[j], board[k], board[l], board[m]});
        }
      }
    }
  }
}

// The ace counts one.
int LowValue(int id) {
  // Ids run four to a rank from the aces up: 0 to 3 give 1, 28 to 31 give 8.
  return id / 4 + 1;
}

int LowOf(const Five& five) {
  // One bit a low rank; five different ranks of eight or less set five bits.
  unsigned ranks = 0;
  for (const int id : five) {
    const int value = LowValue(id);
    if (value > 8) return NO_LOW;
    ranks |= 1u << value;
  }
  // A repeated rank sets the same bit again, so a pair leaves fewer than five.
  if (std::popcount(ranks) != 5) return NO_LOW;
  int number = 0;
  // Putting the highest digit first lets a plain comparison decide from the top card down: 8 4 3 2
  // A gives 84321 and loses to 7 6 5 4 3 with 76543.
  for (int value = 8; value >= 1; --value) {
    if ((ranks & (1u << value)) != 0) number = number * 10 + value;
  }
  return number;
}

}  // namespace

int LowNumber(const CardIds& five) {
  if (five.size() != 5) return NO_LOW;
  return LowOf(Five{five[0], five[1], five[2], five[3], five[4]});
}

OmahaValues Values(const CardIds& hole, const CardIds& board, bool withLow) {
  OmahaValues best{0, NO_LOW};
  ForEachCombination(hole, board, [&](const Five& five) {
    best.high = std::max(best.high, CardHandRanker::CalculateValue(five));
    const int low = withLow ? LowOf(five) : NO_LOW;
    // NO_LOW is negative and would win a bare less-than, so both sides are tested for it first.
    if (low != NO_LOW && (best.low == NO_LOW || low < best.low)) best.low = low;
  });
  return best;
}

OmahaHand Rank(const CardIds& hole, const CardIds& board, bool withLow) {
  Evaluation evaluation(hole, board, withLow);
  while (!evaluation.Step()) {
  }
  return evaluation.Result();
}

Evaluation::Evaluation(CardIds hole, CardIds board, bool withLow)
    : _hole(std::move(hole)), _board(std::move(board)), _withLow(withLow) {
  _result.low.SetHandRankLow(NO_LOW);
}

bool Evaluation::Step() {
  switch (_stage) {
    case Stage::Begin:
      _stage = Stage::Lay;
      return false;
    case Stage::Lay:
      ForEachCombination(_hole, _board, [&](const Five& five) {
        _combinations.emplace_back(five.begin(), five.end());
      });
      _stage = Stage::Value;
      return false;
    case Stage::Value:
      break;
    case Stage::Done:
      return true;
  }
  // Without combinations this block is skipped and the first step in this stage already finishes.
  if (_valued < _combinations.size()) {
    const size_t end = std::min(_combinations.size(), _valued + COMBINATIONS_A_STEP);
    for (; _valued < end; ++_valued) {
      const CardIds& cards = _combinations[_valued];
      const Five five{cards[0], cards[1], cards[2], cards[3], cards[4]};
      // Only the combinations of the best value need their kickers compared at the end.
      const int value = CardHandRanker::CalculateValue(five);
      if (value > _bestValue) {
        _bestValue = value;
        _top.clear();
      }
      // Also true right after a new best was set, so the cleared list gets its first entry here.
      if (value == _bestValue) _top.push_back(_valued);
      const int number = _withLow ? LowOf(five) : NO_LOW;
      CardHand& low = _result.low;
      if (number != NO_LOW && (low.HandRankLow() == NO_LOW || number < low.HandRankLow())) {
        low = CardHand(cards);
        // The assignment above replaced the whole hand, so its number has to be set after it.
        low.SetHandRankLow(number);
      }
    }
    return false;
  }
  // These are positions in _combinations, which may be cleared only after this loop.
  for (const size_t index : _top) {
    CardHandComparer::KeepBetter(
        _result.high, CardHandRanker::CalculateHandRankFromListCardID(_combinations[index]));
  }
  _combinations.clear();
  _stage = Stage::Done;
  return true;
}

std::string LowText(const CardHand& low) {
  return std::to_string(LowNumber(low.GetListCardID()));
}

}  // namespace quenby::OmahaHandRanker
