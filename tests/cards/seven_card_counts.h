// How many of the 133,784,560 hands of seven cards of one deck have their best five in each
// category, the royal flush (9) apart from the other straight flushes (8). The ranker's own test
// counts them by enumeration, so that bets paid on the best five of seven can be summed from them.
#pragma once

#include <map>
#include <optional>

#include "cards/pay_table.h"

namespace quenby {

inline const std::map<int, int> SEVEN_CARD_COUNTS{
    {9, 4324},    {8, 37260},   {7, 224848},   {6, 3473184},  {5, 4047644},
    {4, 6180020}, {3, 6461620}, {2, 31433400}, {1, 58627800}, {0, 23294460}};
inline constexpr double SEVEN_CARD_HANDS = 133'784'560;

// The return a unit of a bet that pays by the category base (300 for three of a kind) of the best
// five of seven cards of a fresh deck.
inline double SevenCardReturn(const PayTable<int>& pays) {
  double returned = 0;
  for (const auto& [category, count] : SEVEN_CARD_COUNTS) {
    const std::optional<Decimal> pay = pays.Find(category * 100);
    if (pay) returned += count * (pay->ToDouble() + 1);
  }
  return returned / SEVEN_CARD_HANDS;
}

}  // namespace quenby
