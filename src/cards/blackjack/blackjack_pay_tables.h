// The blackjack pay tables, and the player's choice among them.
#pragma once

#include <array>

#include "cards/blackjack/blackjack_side_bets.h"
#include "cards/pay_table.h"

namespace quenby {

// A plain value that the settings hand to an engine and to the pay panel. Each choice is a position
// in its list below; one outside the list reads as the first.
struct BlackjackPayTables {
  static const std::array<PayTable<BlackjackMatchTheDealerKind>, 2> MATCH_DEALER;
  static const std::array<PayTable<BlackjackAnyPairWinType>, 4> ANY_PAIR;
  static const std::array<PayTable<int>, 2> BONUS_16;  // By the dealer's cards; 6 is "or more".
  static const PayTable<int> BET_THE_BUST;  // By the up card, 0 for the ace up to 9 for any ten.
  static constexpr std::array<Decimal, 4> BLACKJACK{1.5_m, 1.2_m, 1, 2};

  int matchDealerTable = 0;
  int anyPairTable = 0;
  int bonus16Table = 0;
  int bjPayOutOption = 0;

  const PayTable<BlackjackMatchTheDealerKind>& MatchDealer() const;
  const PayTable<BlackjackAnyPairWinType>& AnyPair() const;
  const PayTable<int>& Bonus16() const;

  // Pays to one; 0 for a losing outcome.
  Decimal GetPayOutMatchDealer(BlackjackMatchTheDealerKind winType) const;
  Decimal GetPayOutAnyPair(BlackjackAnyPairWinType winType) const;
  Decimal GetPayOutBonus16(int count) const;
  Decimal GetPayOutBlackjack() const;
  static Decimal GetPayOutBetTheBust(int dealerBustCardRank);
};

}  // namespace quenby
