// The exact return of a hole card bonus, summed over every two hole cards and every two of the
// dealer's, with the outcomes worked out here. A table pays the first of its rows that the cards
// make.
#pragma once

#include <algorithm>
#include <optional>
#include <set>

#include "cards/card.h"
#include "cards/pay_table.h"
#include "games/holdem_dealer/shared/hole_card_bonus.h"

namespace quenby {

// Every row that two hole cards make beside the dealer's. Ids as rank x 4 + suit, the ace 0 and the
// king 12; diamonds and hearts are the suits 2 and 3.
inline std::set<HoleCardWinType> HoleCardRowsMade(int first, int second, bool dealerHasAces) {
  using enum HoleCardWinType;
  constexpr int ACE = 0, JACK = 10, KING = 12;
  const int low = std::min(first / 4, second / 4);
  const int high = std::max(first / 4, second / 4);
  const bool suited = first % 4 == second % 4;
  if (low == high) {
    if (low != ACE) return {Pair221010, low >= JACK ? KKQQJJ : Pair221010};
    std::set<HoleCardWinType> aces{AA, PairAces, Pair221010};
    if (dealerHasAces) aces.insert(PlayerAA_DealerAA);
    if (first % 4 >= 2 && second % 4 >= 2) aces.insert(RedAces);
    return aces;
  }
  if (low != ACE || high < JACK) return {};
  const HoleCardWinType face = suited ? AceFaceSuited : AceFaceUnsuited;
  if (high == KING) return {face, suited ? AkSuited : AkUnsuited};
  return {face, suited ? AqAjSuited : AqAjUnsuited};
}

// What a unit brings back, stake included. The dealer's two matter only as a pair of aces or not.
inline double ExactHoleCardReturn(const PayTable<HoleCardWinType>& pays) {
  const auto returned = [&](const std::set<HoleCardWinType>& made) {
    for (const auto& row : pays) {
      if (made.contains(row.key)) return row.pay.ToDouble() + 1;
    }
    return 0.0;
  };
  double total = 0, deals = 0;
  for (int a = 0; a < Card::DECK_SIZE; ++a) {
    for (int b = a + 1; b < Card::DECK_SIZE; ++b) {
      const int acesLeft = 4 - (a / 4 == 0) - (b / 4 == 0);
      const double withAces = acesLeft * (acesLeft - 1) / 2;
      const double all = (Card::DECK_SIZE - 2) * (Card::DECK_SIZE - 3) / 2;
      total += withAces * returned(HoleCardRowsMade(a, b, true)) +
               (all - withAces) * returned(HoleCardRowsMade(a, b, false));
      deals += all;
    }
  }
  return total / deals;
}

}  // namespace quenby
