#include "cards/omaha_hand_ranker.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>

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
  if (std::popcount(ranks) != 5) return NO_LOW;
  int number = 0;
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
    if (low != NO_LOW && (best.low == NO_LOW || low < best.low)) best.low = low;
  });
  return best;
}

OmahaHand Rank(const CardIds& hole, const CardIds& board, bool withLow) {
  // Only the combinations of the best value need their kickers compared.
  int bestValue = -1;
  std::vector<Five> top;
  CardHand low;
  low.SetHandRankLow(NO_LOW);
  ForEachCombination(hole, board, [&](const Five& five) {
    const int value = CardHandRanker::CalculateValue(five);
    if (value > bestValue) {
      bestValue = value;
      top.clear();
    }
    if (value == bestValue) top.push_back(five);
    const int number = withLow ? LowOf(five) : NO_LOW;
    if (number != NO_LOW && (low.HandRankLow() == NO_LOW || number < low.HandRankLow())) {
      low = CardHand(CardIds(five.begin(), five.end()));
      low.SetHandRankLow(number);
    }
  });
  CardHand high;
  for (const Five& five : top) {
    CardHandComparer::KeepBetter(
        high, CardHandRanker::CalculateHandRankFromListCardID(CardIds(five.begin(), five.end())));
  }
  return {high, low};
}

std::string LowText(const CardHand& low) {
  return std::to_string(LowNumber(low.GetListCardID()));
}

}  // namespace quenby::OmahaHandRanker
