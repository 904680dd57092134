// The best play of Flush Rush, worked out over every card still to come. A hand played out nets
// rate + 2 antes (the three antes return rate + 5) or loses 3; a fold after four cards loses 1 and
// after six loses 2.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "cards/flush_rush_rating.h"
#include "games/flush/high_card_flush/hcf_pay_tables.h"

namespace quenby::lab {

constexpr int FLUSH_RUSH_RANKS = 13;

// A hand's cards by suit, each a set of ranks.
using SuitShape = std::array<int, 4>;

inline SuitShape ShapeOf(const CardIds& cards) {
  SuitShape shape{};
  for (const int id : cards) shape[static_cast<size_t>(Card(id).Suit())] |= 1 << Card(id).Rank();
  return shape;
}

inline bool ShapeHolds(const SuitShape& shape, int id) {
  return (shape[static_cast<size_t>(id % 4)] >> (id / 4) & 1) != 0;
}

inline SuitShape ShapeWith(SuitShape shape, int id) {
  shape[static_cast<size_t>(id % 4)] |= 1 << (id / 4);
  return shape;
}

// One key for a shape under every naming of its suits: the rating sees only which ranks share a
// suit.
inline uint64_t KeyOf(SuitShape shape) {
  std::ranges::sort(shape);
  uint64_t key = 0;
  for (const int mask : shape) key = key << FLUSH_RUSH_RANKS | static_cast<uint64_t>(mask);
  return key;
}

// Seven cards rate by their one suit of four or more, if they have one (they cannot have two), so
// each set of ranks that suit can hold is rated once, on the first seven that shows it; 0 stands
// for no such suit.
inline double FlushRushNet(const SuitShape& seven) {
  static std::vector<double> known(size_t{1} << FLUSH_RUSH_RANKS, NAN);
  int rated = 0;
  for (const int mask : seven) {
    if (std::popcount(static_cast<unsigned>(mask)) >= 4) rated = mask;
  }
  double& net = known[static_cast<size_t>(rated)];
  if (std::isnan(net)) {
    CardIds cards;
    for (int id = 0; id < Card::DECK_SIZE; ++id) {
      if (ShapeHolds(seven, id)) cards.push_back(id);
    }
    const int rate =
        CalculateFlushRushHand(cards, HCF_FLUSH_RUSH_STRAIGHT_FLUSH_PAYS, HCF_FLUSH_RUSH_FLUSH_PAYS)
            .payOutRate;
    net = rate < 0 ? -3 : rate + 2;
  }
  return net;
}

// The mean net of raising with six cards seen. Only a suit of three cards or more can be the suit
// of four that rates the seven, so the mean hangs on those suits alone: a card falling in any other
// leaves the rating as the six had it.
inline double FlushRushSixMean(const SuitShape& six) {
  static std::unordered_map<uint64_t, double> known;
  SuitShape rated = six;
  for (int& mask : rated) {
    if (std::popcount(static_cast<unsigned>(mask)) < 3) mask = 0;
  }
  const uint64_t key = KeyOf(rated);
  if (const auto found = known.find(key); found != known.end()) return found->second;
  double total = 0;
  int count = 0;
  for (int id = 0; id < Card::DECK_SIZE; ++id) {
    if (ShapeHolds(six, id)) continue;
    total += FlushRushNet(ShapeWith(six, id));
    ++count;
  }
  return known[key] = total / count;
}

inline bool FlushRushRaisesAtSix(const CardIds& six) {
  return FlushRushSixMean(ShapeOf(six)) > -2;
}

inline bool FlushRushRaisesAtFour(const CardIds& four) {
  static std::unordered_map<uint64_t, bool> known;
  const SuitShape shape = ShapeOf(four);
  const uint64_t key = KeyOf(shape);
  if (const auto found = known.find(key); found != known.end()) return found->second;
  double total = 0;
  int count = 0;
  for (int a = 0; a < Card::DECK_SIZE; ++a) {
    if (ShapeHolds(shape, a)) continue;
    for (int b = a + 1; b < Card::DECK_SIZE; ++b) {
      if (ShapeHolds(shape, b)) continue;
      total += std::max(-2.0, FlushRushSixMean(ShapeWith(ShapeWith(shape, a), b)));
      ++count;
    }
  }
  return known[key] = total / count > -1;
}

}  // namespace quenby::lab
