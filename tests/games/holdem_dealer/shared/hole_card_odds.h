// The exact return of the hole card bonus on a table of the kind that pays pairs and an ace with a
// king, queen or jack, and most for aces when the dealer holds aces too: summed over every two hole
// cards and every two of the dealer's, with the outcomes worked out here.
#pragma once

#include <algorithm>
#include <optional>

#include "cards/card.h"
#include "cards/pay_table.h"
#include "games/holdem_dealer/shared/hole_card_bonus.h"

namespace quenby {

// What a unit brings back, stake included. Ids as rank x 4 + suit, the ace 0 and the king 12.
inline double ExactHoleCardReturn(const PayTable<HoleCardWinType>& pays) {
  using enum HoleCardWinType;
  constexpr int ACE = 0, JACK = 10, KING = 12;
  const auto outcome = [](int first, int second, bool dealerHasAces) {
    const int low = std::min(first / 4, second / 4);
    const int high = std::max(first / 4, second / 4);
    const bool suited = first % 4 == second % 4;
    if (low == high) {
      if (low == ACE) return dealerHasAces ? PlayerAA_DealerAA : AA;
      return low >= JACK ? KKQQJJ : Pair221010;
    }
    if (low != ACE || high < JACK) return Loss;
    if (high == KING) return suited ? AkSuited : AkUnsuited;
    return suited ? AqAjSuited : AqAjUnsuited;
  };
  double returned = 0, deals = 0;
  for (int a = 0; a < Card::DECK_SIZE; ++a) {
    for (int b = a + 1; b < Card::DECK_SIZE; ++b) {
      for (int c = 0; c < Card::DECK_SIZE; ++c) {
        for (int d = c + 1; d < Card::DECK_SIZE; ++d) {
          if (c == a || c == b || d == a || d == b) continue;
          const std::optional<Decimal> pay = pays.Find(outcome(a, b, c / 4 == ACE && d / 4 == ACE));
          if (pay) returned += pay->ToDouble() + 1;
          ++deals;
        }
      }
    }
  }
  return returned / deals;
}

}  // namespace quenby
