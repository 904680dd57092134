// The exact returns of the side bets that are settled on the player's two cards and the dealer's
// up card, summed over every such deal from a fresh shoe. The outcomes are worked out here, apart
// from the tables' own rules; what each outcome pays is read from the pay tables that the tables
// settle with, so that a changed pay shows at once.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "cards/blackjack/blackjack_pay_tables.h"
#include "cards/card.h"
#include "table/rules/blackjack_bonuses.h"

namespace quenby {

// Ids as rank x 4 + suit, the ace 0 and the king 12. `table` picks among the Match the Dealer and
// Any Pair tables that the settings offer.
inline double PaysOnThreeCards(const std::string& bet, int first, int second, int up,
                               size_t table = 0) {
  const auto pay = [](const auto& pays, auto outcome) {
    return pays.Find(outcome) ? pays.Pay(outcome).ToDouble() : -1.0;
  };
  std::array ranks{first / 4, second / 4, up / 4};
  const bool suited = first % 4 == second % 4 && second % 4 == up % 4;
  if (bet == "anypair") {
    using enum BlackjackAnyPairWinType;
    const auto outcome = ranks[0] != ranks[1]      ? Loss
                         : first % 4 == second % 4 ? SuitedPair
                                                   : NonSuitedPair;
    return pay(BlackjackPayTables::ANY_PAIR.at(table), outcome);
  }
  if (bet == "match") {
    using enum BlackjackMatchTheDealerKind;
    const int matches = (ranks[0] == ranks[2]) + (ranks[1] == ranks[2]);
    const int suits = (first == up) + (second == up);
    const BlackjackMatchTheDealerKind kinds[3][3] = {
        {NONE, NONE, NONE},
        {NON_SUITED, SUITED, NONE},
        {DOUBLE_NON_SUITED, SUITED_NON_SUITED, DOUBLE_SUITED}};
    return pay(BlackjackPayTables::MATCH_DEALER.at(table), kinds[matches][suits]);
  }
  if (bet == "hot3") {
    using enum BlackjackHot3WinType;
    const auto value = [](int rank) { return std::min(rank + 1, 10); };
    int total = value(ranks[0]) + value(ranks[1]) + value(ranks[2]);
    if (std::ranges::count(ranks, 0) > 0 && total <= 11) total += 10;
    const auto outcome = ranks == std::array{6, 6, 6} ? ThreeSevens
                         : total == 21                ? (suited ? Suited21 : Point21)
                         : total == 20                ? Point20
                         : total == 19                ? Point19
                                                      : Loss;
    return pay(HOT_3_PAYS, outcome);
  }
  // 21+3: the three as a hand of poker, the ace high or low.
  using enum Blackjack213WinType;
  std::ranges::sort(ranks);
  const bool straight =
      (ranks[0] + 1 == ranks[1] && ranks[1] + 1 == ranks[2]) || ranks == std::array{0, 11, 12};
  const auto outcome = straight && suited     ? StraightFlush
                       : ranks[0] == ranks[2] ? ThreeOfKind
                       : straight             ? Straight
                       : suited               ? Flush
                                              : Loss;
  return pay(PAYS_213, outcome);
}

// Over a shoe of `copies` of each of the ids in `deck`: a card drawn before has one copy fewer.
inline double ExactThreeCardReturn(const std::string& bet, const std::vector<int>& deck, int copies,
                                   size_t table = 0) {
  double sum = 0, weight = 0;
  for (const int first : deck) {
    for (const int second : deck) {
      for (const int up : deck) {
        const double w = copies * (copies - (second == first)) *
                         static_cast<double>(copies - (up == first) - (up == second));
        sum += w * PaysOnThreeCards(bet, first, second, up, table);
        weight += w;
      }
    }
  }
  return sum / weight;
}

}  // namespace quenby
