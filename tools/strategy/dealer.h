// The exact chances of the dealer's final total, for one up card and any state of the shoe.
#pragma once

#include <array>
#include <map>

#include "shoe.h"

namespace quenby::strategy {

class Dealer {
 public:
  Dealer(int upCard, bool hitsSoft17);

  double BlackjackChance(const Shoe& shoe) const;
  // What standing on `total` wins a unit, counting the rounds with a dealer's blackjack as 0.
  double StandValue(int total, const Shoe& shoe);

 private:
  using Chances = std::array<double, BEST_TOTAL + 2>;  // By final total; the last is a bust.

  struct Ending {
    int total = 0;
    int orders = 0;  // In how many orders the dealer can draw exactly those cards.
  };

  void Draw(Cards hand, Cards drawn);
  Chances Play(const Shoe& shoe) const;

  int _upCard;
  bool _hitsSoft17;
  std::map<Cards, Ending> _endings;   // By the cards drawn.
  std::map<Cards, Chances> _chances;  // By the cards dealt: a dealer serves one size of shoe.
};

}  // namespace quenby::strategy
