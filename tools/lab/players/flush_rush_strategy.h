// The best play of Flush Rush, worked out over every card still to come. A hand played out nets
// rate + 2 antes (the three antes return rate + 5) or loses 3; a fold after four cards loses 1 and
// after six loses 2.
#pragma once

#include <algorithm>
#include <array>
#include <map>

#include "cards/flush_rush_rating.h"
#include "games/flush/high_card_flush/hcf_pay_tables.h"
#include "lab/players/lone_hand_odds.h"

namespace quenby::lab {

// A hand's cards by suit, each a set of ranks, in an order that no suit's name affects: the
// rating sees only which ranks share a suit.
using SuitShape = std::array<int, 4>;

inline SuitShape ShapeOf(const CardIds& cards) {
  SuitShape shape{};
  for (const int id : cards) shape[static_cast<size_t>(Card(id).Suit())] |= 1 << Card(id).Rank();
  std::ranges::sort(shape);
  return shape;
}

inline double FlushRushNet(const CardIds& seven) {
  const int rate =
      CalculateFlushRushHand(seven, HCF_FLUSH_RUSH_STRAIGHT_FLUSH_PAYS, HCF_FLUSH_RUSH_FLUSH_PAYS)
          .payOutRate;
  return rate < 0 ? -3 : rate + 2;
}

// The mean net of raising with six cards seen.
inline double FlushRushSixMean(const CardIds& six) {
  static std::map<SuitShape, double> known;
  const SuitShape shape = ShapeOf(six);
  if (const auto found = known.find(shape); found != known.end()) return found->second;
  CardIds seven = six;
  seven.push_back(0);
  double total = 0;
  const CardIds unseen = Unseen(six);
  for (const int id : unseen) {
    seven.back() = id;
    total += FlushRushNet(seven);
  }
  return known[shape] = total / static_cast<double>(unseen.size());
}

inline bool FlushRushRaisesAtSix(const CardIds& six) {
  return FlushRushSixMean(six) > -2;
}

inline bool FlushRushRaisesAtFour(const CardIds& four) {
  static std::map<SuitShape, bool> known;
  const SuitShape shape = ShapeOf(four);
  if (const auto found = known.find(shape); found != known.end()) return found->second;
  const CardIds unseen = Unseen(four);
  CardIds six = four;
  six.resize(6);
  double total = 0;
  int count = 0;
  for (size_t i = 0; i < unseen.size(); ++i) {
    for (size_t j = i + 1; j < unseen.size(); ++j) {
      six[4] = unseen[i];
      six[5] = unseen[j];
      total += std::max(-2.0, FlushRushSixMean(six));
      ++count;
    }
  }
  return known[shape] = total / count > -1;
}

}  // namespace quenby::lab
