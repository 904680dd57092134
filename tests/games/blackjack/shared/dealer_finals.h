// The dealer's final totals from a shoe, worked out apart from the tables: every draw, each card
// weighed by how many of its value are left.
#pragma once

#include <array>
#include <map>
#include <numeric>

namespace quenby {

// How many cards of each value are left, the ace first and the ten-valued last.
using ShoeValues = std::array<int, 10>;

// The chance of each final total of a dealer who stands on `standsOn` or more, soft or hard: 0
// for a blackjack, and a bust by its hard total. With an `up` card of 1 to 10, that one is dealt
// already and no longer in the shoe.
inline std::map<int, double> DealerFinals(ShoeValues left, int standsOn, int up = 0) {
  std::map<int, double> finals;
  const auto deal = [&](const auto& self, int cards, int hard, bool hasAce, double chance) -> void {
    const int soft = hasAce && hard + 10 <= 21 ? hard + 10 : hard;
    const bool isBlackjack = cards == 2 && soft == 21;
    if (cards >= 2 && (soft >= standsOn || isBlackjack)) {
      finals[isBlackjack ? 0 : soft] += chance;
      return;
    }
    const int total = std::accumulate(left.begin(), left.end(), 0);
    for (int point = 1; point <= 10; ++point) {
      if (left[point - 1] == 0) continue;
      const double draw = chance * left[point - 1] / total;
      --left[point - 1];
      self(self, cards + 1, hard + point, hasAce || point == 1, draw);
      ++left[point - 1];
    }
  };
  deal(deal, up ? 1 : 0, up, up == 1, 1);
  return finals;
}

}  // namespace quenby
