// Cards written as text, so that a test reads like the hand it is about.
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cards/card.h"

namespace quenby {

// "As Th 2c 9d Jo": a rank and a suit each, and Jo for the joker.
inline CardIds Ids(const std::string& text) {
  CardIds ids;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (word == "Jo") {
      ids.push_back(Card::JOKER_CARD_ID);
      continue;
    }
    const size_t rank = std::string_view("A23456789TJQK").find(word[0]);
    const size_t suit = std::string_view("scdh").find(word[1]);
    if (rank > 12 || suit > 3) throw std::invalid_argument("No such card: " + word);
    ids.push_back(static_cast<int>(rank * 4 + suit));
  }
  return ids;
}

// Calls `visit` with every hand of `size` different ids below `deckSize`.
template <class Visit>
void ForEachHand(size_t size, Visit visit, int deckSize = Card::DECK_SIZE) {
  CardIds hand(size);
  const auto fill = [&](const auto& self, size_t position, int firstId) -> void {
    if (position == size) return visit(static_cast<const CardIds&>(hand));
    for (hand[position] = firstId; hand[position] < deckSize; ++hand[position]) {
      self(self, position + 1, hand[position] + 1);
    }
  };
  fill(fill, 0, 0);
}

}  // namespace quenby
