// An outside model of the four-card hands, written apart from the rankers: a category and the rank
// that decides within it, for the best four of five.
#pragma once

#include <algorithm>
#include <array>
#include <utility>

#include "cards/card.h"

namespace quenby::four_card_model {

enum Category { HighCard, Pair, TwoPair, Straight, Flush, Trips, StraightFlush, Quads };

inline int RankOf(int id) {
  return id / 4 == 0 ? 14 : id / 4 + 1;
}

// Trips rank above a flush and a straight, as Crazy Four and Four Card Poker play them.
inline std::pair<Category, int> OfFour(const std::array<int, 4>& cards) {
  std::array<int, 15> counts{};
  bool flush = true;
  for (const int id : cards) {
    ++counts[RankOf(id)];
    flush = flush && id % 4 == cards[0] % 4;
  }
  int most = 0, top = 0, pairs = 0;
  for (int rank = 2; rank <= 14; ++rank) {
    if (counts[rank] >= most) most = counts[rank], top = rank;
    if (counts[rank] == 2) ++pairs;
  }
  // A straight's top card is its highest, the ace low in A-2-3-4.
  bool straight = false;
  for (int low = 1; low <= 11 && most == 1; ++low) {
    const auto has = [&](int rank) { return counts[rank == 1 ? 14 : rank] == 1; };
    if (has(low) && has(low + 1) && has(low + 2) && has(low + 3)) straight = true, top = low + 3;
  }
  if (most == 4) return {Quads, top};
  if (straight && flush) return {StraightFlush, top};
  if (most == 3) return {Trips, top};
  if (flush) return {Flush, top};
  if (straight) return {Straight, top};
  if (pairs == 2) return {TwoPair, top};
  if (most == 2) return {Pair, top};
  return {HighCard, top};
}

// The best category of the five, and within it the highest deciding rank.
inline std::pair<Category, int> BestFourOfFive(const CardIds& five) {
  std::pair<Category, int> best{HighCard, 0};
  for (int left = 0; left < 5; ++left) {
    std::array<int, 4> four{};
    for (int i = 0, j = 0; i < 5; ++i) {
      if (i != left) four[j++] = five[i];
    }
    best = std::max(best, OfFour(four));
  }
  return best;
}

}  // namespace quenby::four_card_model
