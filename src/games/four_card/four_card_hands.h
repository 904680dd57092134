// Reading the four-card values that both tables of five-card deals settle on.
#pragma once

#include <initializer_list>
#include <utility>

#include "cards/card_hand.h"
#include "cards/card_utils.h"

namespace quenby {

// The row of a hand's category, or `otherwise` for a category without one.
template <class Type>
Type ByCategory(const CardHand& hand, std::initializer_list<std::pair<int, Type>> rows,
                Type otherwise) {
  const int category = CardUtils::GetBareRank(hand.HandRank());
  for (const auto& [base, type] : rows) {
    if (base == category) return type;
  }
  return otherwise;
}

}  // namespace quenby
