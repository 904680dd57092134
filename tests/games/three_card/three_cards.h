// Three cards as the three-card tables' side bets see them, worked out here apart from the
// engine's rankers, so that a count over every three can check what the engine pays.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "cards/card_text.h"

namespace quenby {

// Ids as rank x 4 + suit, the ace 0 and the king 12.
struct ThreeCards {
  std::array<int, 3> ids;

  int Rank(int i) const { return ids[i] / 4; }
  int Suit(int i) const { return ids[i] % 4; }
  bool Suited() const { return Suit(0) == Suit(1) && Suit(1) == Suit(2); }
  std::array<int, 3> Ranks() const {
    std::array<int, 3> ranks{Rank(0), Rank(1), Rank(2)};
    std::ranges::sort(ranks);
    return ranks;
  }
  // A-2-3 always; Q-K-A only where the ace may be high.
  bool Run(bool aceHigh) const {
    const std::array<int, 3> r = Ranks();
    return (r[0] + 1 == r[1] && r[1] + 1 == r[2]) || (aceHigh && r == std::array{0, 11, 12});
  }
  bool Trips() const { return Rank(0) == Rank(1) && Rank(1) == Rank(2); }
  bool Pair() const {
    const std::array<int, 3> r = Ranks();
    return !Trips() && (r[0] == r[1] || r[1] == r[2]);
  }
  // The base of the three-card scale, where a straight beats a flush: 800 a straight flush, 700
  // three of a kind, 500 a straight, 400 a flush, 100 a pair.
  int Category(bool aceHigh) const {
    return Run(aceHigh) && Suited() ? 800
           : Trips()                ? 700
           : Run(aceHigh)           ? 500
           : Suited()               ? 400
           : Pair()                 ? 100
                                    : 0;
  }
};

inline std::vector<ThreeCards> EveryThreeCards() {
  std::vector<ThreeCards> hands;
  ForEachHand(3, [&](const CardIds& ids) { hands.push_back({{ids[0], ids[1], ids[2]}}); });
  return hands;
}

// What a unit brings back beyond itself, -1 for an outcome without a row.
template <class Table, class Key>
double NetPay(const Table& table, const Key& outcome) {
  const auto pay = table.Find(outcome);
  return pay ? pay->ToDouble() : -1;
}

}  // namespace quenby
