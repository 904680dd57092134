/*
 * Settles the bets of a three-card hand on the given round and returns what the table shows of
 * them. Ace Plus depends on the player's cards alone, while the ante and raise follow from
 * comparing both hands.
 */
#include "games/blackjack/shared/three_card_settlement.h"

#include <algorithm>

namespace quenby {

using namespace ThreeCardBlackjackRanker;

ThreeCardBlackjackAcePlusResult SettleAcePlus(Round& round, SpotId acePlus,
                                              const CardIds& userCards) {
  if (round.StakeOn(acePlus) == 0) return {};
  const ThreeCardBlackjackAcePlusWinType winType = GetAcePlusType(userCards);
  return {round.SettleAt(acePlus, ACE_PLUS_PAYS.Pay(winType)), winType};
}

ThreeCardBlackjackShowdown SettleThreeCardShowdown(Round& round, ThreeCardBlackjackSpots spots,
                                                   const CardIds& userCards,
                                                   const CardIds& dealerCards, bool isRaise) {
  // Both hands are ranked even after a fold, so the result still carries the ranks and whether the
  // dealer qualified; its other fields keep their defaults.
  ThreeCardBlackjackShowdown showdown{.dealerHandRank = GetHandRank(dealerCards),
                                      .userHandRank = GetHandRank(userCards),
                                      .isRaise = isRaise};
  const ThreeCardBlackjackShowdownPays pays =
      Showdown(showdown.userHandRank, showdown.dealerHandRank);
  showdown.isDealerQualified = pays.isDealerQualified;
  if (!isRaise) {
    round.Lose(spots.ante);
    return showdown;
  }
  // Read before anything is settled, since the raise and both payouts are multiples of it.
  const Decimal ante = round.StakeOn(spots.ante);
  round.Stake(spots.raise, ante);
  round.Settle(spots.ante, ante * pays.ante);
  round.Settle(spots.raise, ante * pays.raise);
  showdown.result = pays.result;
  // A losing multiple is negative: an ante of 10 at -1 settles as -10 but shows 0.
  showdown.anteWinMoney = std::max<Decimal>(ante * pays.ante, 0);
  showdown.playWinMoney = std::max<Decimal>(ante * pays.raise, 0);
  showdown.isDraw = pays.result == BlackjackResult::DRAW;
  return showdown;
}

}  // namespace quenby
