// How many of the hands of five, six and seven cards of one deck have their best five in each
// category, the royal flush (9) apart from the other straight flushes (8). The ranker's own tests
// count them by enumeration, so that a bet paid on the best five can be summed from them.
#pragma once

#include <map>
#include <optional>

#include "cards/pay_table.h"

namespace quenby {

struct PokerHandCounts {
  std::map<int, int> byCategory;
  double hands;
};

inline const PokerHandCounts FIVE_CARD_COUNTS{{{9, 4},
                                               {8, 36},
                                               {7, 624},
                                               {6, 3744},
                                               {5, 5108},
                                               {4, 10200},
                                               {3, 54912},
                                               {2, 123552},
                                               {1, 1098240},
                                               {0, 1302540}},
                                              2'598'960};

inline const PokerHandCounts SIX_CARD_COUNTS{{{9, 188},
                                              {8, 1656},
                                              {7, 14664},
                                              {6, 165984},
                                              {5, 205792},
                                              {4, 361620},
                                              {3, 732160},
                                              {2, 2532816},
                                              {1, 9730740},
                                              {0, 6612900}},
                                             20'358'520};

inline const PokerHandCounts SEVEN_CARD_COUNTS{{{9, 4324},
                                                {8, 37260},
                                                {7, 224848},
                                                {6, 3473184},
                                                {5, 4047644},
                                                {4, 6180020},
                                                {3, 6461620},
                                                {2, 31433400},
                                                {1, 58627800},
                                                {0, 23294460}},
                                               133'784'560};

// What a unit of a bet that pays by the category base (300 for three of a kind) of the best five
// brings back, stake included.
inline double CountedReturn(const PokerHandCounts& counts, const PayTable<int>& pays) {
  double returned = 0;
  for (const auto& [category, count] : counts.byCategory) {
    const std::optional<Decimal> pay = pays.Find(category * 100);
    if (pay) returned += count * (pay->ToDouble() + 1);
  }
  return returned / counts.hands;
}

}  // namespace quenby
