// The order in which the four-card engines draw, and a round played through the lab.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "cards/card.h"
#include "lab/player.h"

namespace quenby::four_card_test {

using Play = std::vector<std::string>;
using Money = std::map<std::string, Decimal, std::less<>>;

// Player, dealer, as long as both have cards, then the dealer's others, then `more`.
inline std::vector<int> Alternately(const CardIds& player, const CardIds& dealer,
                                    const CardIds& more = {}) {
  std::vector<int> cards;
  for (size_t i = 0; i < dealer.size(); ++i) {
    if (i < player.size()) cards.push_back(player[i]);
    cards.push_back(dealer[i]);
  }
  cards.insert(cards.end(), more.begin(), more.end());
  return cards;
}

inline Decimal Net(const std::string& scene, int variant, Money stakes,
                   const std::vector<int>& cards, Play play) {
  return lab::PlayRound({.scene = scene, .variant = variant, .stakes = stakes, .play = play},
                        cards);
}

}  // namespace quenby::four_card_test
