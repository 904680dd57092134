// Three cards as the three-card tables' side bets see them, worked out here apart from the
// engine's rankers, so that a count over every three can check what the engine pays.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "cards/card_text.h"
#include "lab/player.h"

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
  // The base of the three-card scale, where a straight beats a flush: 900 the mini royal (A-K-Q of
  // one suit, where the ace may be high), 800 another straight flush, 700 three of a kind, 500 a
  // straight, 400 a flush, 100 a pair.
  int Category(bool aceHigh) const {
    const bool miniRoyal = aceHigh && Suited() && Ranks() == std::array{0, 11, 12};
    return miniRoyal                  ? 900
           : Run(aceHigh) && Suited() ? 800
           : Trips()                  ? 700
           : Run(aceHigh)             ? 500
           : Suited()                 ? 400
           : Pair()                   ? 100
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

// What a side bet on three cards nets as the engine settles it, per unit: the same round with and
// without it, dealt `before` other cards, the three, and then `after` more, the lowest ids left.
inline double EngineNet(lab::Plan plan, const std::string& stake, const ThreeCards& hand,
                        size_t before, size_t after) {
  CardIds cards;
  for (int id = 0; cards.size() < before + after; ++id) {
    if (std::ranges::count(hand.ids, id) == 0) cards.push_back(id);
  }
  cards.insert(cards.begin() + static_cast<std::ptrdiff_t>(before), hand.ids.begin(),
               hand.ids.end());
  const Decimal with = lab::PlayRound(plan, cards);
  const Decimal amount = plan.stakes.at(stake);
  plan.stakes.erase(stake);
  return ((with - lab::PlayRound(plan, cards)) / amount).ToDouble();
}

}  // namespace quenby
