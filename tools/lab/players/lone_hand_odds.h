// What a hand paid on a fixed table is worth before all its cards are seen, for the players of
// tables with no dealer to beat.
#pragma once

#include <algorithm>
#include <optional>

#include "cards/card_hand_ranker.h"
#include "table/rules/lone_hand.h"

namespace quenby::lab {

// The deck less the cards seen.
inline CardIds Unseen(const CardIds& shown) {
  CardIds unseen;
  for (int id = 0; id < Card::DECK_SIZE; ++id) {
    if (std::ranges::find(shown, id) == shown.end()) unseen.push_back(id);
  }
  return unseen;
}

// The factor of five cards; -1 loses the stakes.
inline double Factor(const LoneHandPays& pays, const CardIds& five) {
  const std::optional<Decimal> pay = pays.PayOf(CardHandRanker::CalculateValue(five));
  return pay ? pay->ToDouble() : -1;
}

// The mean factor over every way of completing the cards seen to five.
inline double MeanFactor(const LoneHandPays& pays, const CardIds& shown) {
  const CardIds unseen = Unseen(shown);
  CardIds five = shown;
  five.resize(5);
  double total = 0;
  int count = 0;
  const auto fill = [&](const auto& self, size_t position, size_t first) -> void {
    if (position == five.size()) {
      total += Factor(pays, five);
      ++count;
      return;
    }
    for (size_t i = first; i < unseen.size(); ++i) {
      five[position] = unseen[i];
      self(self, position + 1, i + 1);
    }
  };
  fill(fill, shown.size(), 0);
  return total / count;
}

}  // namespace quenby::lab
