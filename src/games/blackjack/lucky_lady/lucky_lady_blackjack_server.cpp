/*
 * Settles the Lucky Lady bet from the main hand's cards and the dealer's rank, and keeps the
 * result for the scene to read.
 */
#include "games/blackjack/lucky_lady/lucky_lady_blackjack_server.h"

#include <algorithm>

namespace quenby {

void LuckyLadyBlackjackServer::SettleSideBets() {
  // Cleared before the stake is looked at, so that a round without the bet reads NONE and not the
  // last round's win.
  _luckyLady = {};
  if (_round.StakeOn(BlackjackSpot::LuckyLady) == 0) return;
  const LuckyLadyWinType winType = GetLuckyLadyWinType();
  _luckyLady = {_round.SettleAt(BlackjackSpot::LuckyLady, LUCKY_LADY_PAYS.Pay(winType)), winType};
}

// Only two ten-valued cards count: an ace and a nine do not.
LuckyLadyWinType LuckyLadyBlackjackServer::GetLuckyLadyWinType() const {
  using enum LuckyLadyWinType;
  const CardIds& cards = GetListUserCard(BlackjackPot::MAIN);
  if (!std::ranges::all_of(cards, BlackjackHandRanker::IsTenCard)) return NONE;
  // The hand must hold its two cards by now.
  const Card first(cards[0]);
  const Card second(cards[1]);
  if (first.Suit() != second.Suit()) return UNSUITED_20;
  if (first != second) return SUITED_20;
  if (first.RankNumber() != CardRankNumber::Queen || first.Suit() != CardSuit::Hearts) {
    return MATCH_20;
  }
  return GetDealerRank().isBlackjack ? Q_HEART_DEALER_BJ : Q_HEART;
}

}  // namespace quenby
