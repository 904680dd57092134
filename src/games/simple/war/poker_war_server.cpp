/*
 * Deals one card to the player and two to the dealer, then keeps the decision open through at most
 * one trade until RequestEndGame closes it. The cards in _deal carry the hand between calls, and a
 * trade replaces the player's card there, so the showdown and the Perfect Match both judge the new
 * one. The shoe outlives the round, while _didTrade is cleared on each deal.
 */
#include "games/simple/war/poker_war_server.h"

#include <algorithm>

#include "cards/card_utils.h"

namespace quenby {
namespace {

using enum PokerWarBettingPhase;
using CardUtils::GetCardRankNumber;

CardHandCompareResult Compare(int user, int dealer) {
  if (user > dealer) return CardHandCompareResult::Win;
  return user == dealer ? CardHandCompareResult::Draw : CardHandCompareResult::Lose;
}

}  // namespace

PokerWarPerfectMatchType PokerWarServer::GetPerfectMatchType(int userCard, int dealerCard,
                                                             int dealerCard2) {
  using enum PokerWarPerfectMatchType;
  const int rank = GetCardRankNumber(userCard);
  const int matches =
      (GetCardRankNumber(dealerCard) == rank) + (GetCardRankNumber(dealerCard2) == rank);
  // The same card from another deck counts here and in matches alike, so exact cannot exceed
  // matches. Two dealer cards of the player's rank with only one of his suit give 2 and 1, which
  // is BothCard.
  const int exact = (dealerCard == userCard) + (dealerCard2 == userCard);
  if (matches == 2) return exact == 2 ? PerfectBothCard : BothCard;
  if (matches == 1) return exact == 1 ? PerfectOneCard : OneCard;
  return NoMatch;
}

int PokerWarServer::GetCurrentRound() const {
  if (!_isDeciding) return 0;
  return _didTrade ? 2 : 1;
}

int PokerWarServer::GetUserPoint() const {
  return GetCardRankNumber(_deal.userCardID);
}

void PokerWarServer::RequestStartGame(const Stakes& stakes) {
  if (stakes[Ante] <= 0 || !CanAfford(stakes.Total()) || !ResetStartGame(stakes)) return;
  // This is checked only between hands. A hand draws at most four cards, three dealt and one
  // traded, so a shoe of 100 that just escapes replacement still holds 96 afterwards.
  if (_shoe.Count() <= LOW_SHOE) GenerateCard(DECKS);
  _didTrade = false;
  _deal.userCardID = GetCardFromList(DECKS);
  _deal.dealerCardID = GetCardFromList(DECKS);
  _deal.dealerCardID2 = GetCardFromList(DECKS);
  _isDeciding = true;
  _client.HandleStartGame(_deal);
}

bool PokerWarServer::RequestTrade() {
  // The price and a later raise are both covered up front: with an ante of 10, a bankroll of 19 is
  // refused, while 20 leaves 10 for the raise.
  if (!_isDeciding || _didTrade || !CanAfford(GetAnte() * 2)) return false;
  _didTrade = true;
  _round.Stake(Trade, GetAnte());
  // The card given up is not returned to the shoe.
  _deal.userCardID = GetCardFromList(DECKS);
  _client.HandleTrade(_deal.userCardID);
  return true;
}

bool PokerWarServer::RequestEndGame(PokerWarAction action) {
  const bool isRaise = action == PokerWarAction::Raise;
  if (!_isDeciding || (isRaise && !CanAfford(GetAnte()))) return false;
  // Closed only after the bankroll check, so a refused raise can still be followed by a stand.
  _isDeciding = false;
  if (isRaise) _round.Stake(Raise, GetAnte());

  PokerWarShowdown showdown{.action = action};
  const int first = GetCardRankNumber(_deal.dealerCardID);
  const int second = GetCardRankNumber(_deal.dealerCardID2);
  // On equal dealer ranks the second card is named; the result is the same either way.
  showdown.dealerChosenCardID = first > second ? _deal.dealerCardID : _deal.dealerCardID2;
  showdown.result = Compare(GetUserPoint(), std::max(first, second));
  // A win pays the ante and the raise even money and gives the trade price back; a draw pushes
  // every stake.
  for (const PokerWarBettingPhase spot : {Ante, Raise, Trade}) {
    if (_round.StakeOn(spot) <= 0) continue;
    const bool isPaid = spot != Trade && showdown.result == CardHandCompareResult::Win;
    if (showdown.result == CardHandCompareResult::Lose) {
      _round.Lose(spot);
    } else {
      _round.Settle(spot, isPaid ? _round.StakeOn(spot) : Decimal());
    }
  }
  if (showdown.result == CardHandCompareResult::Win) {
    // Read after the loop, once the nets are settled. With an ante, a raise and a trade of 10
    // each, this gives 10 + 10 + 10 = 30, of which the last 10 is the returned price.
    showdown.winMoney = _round[Ante].Net() + _round[Raise].Net() + _round.StakeOn(Trade);
  }
  // Settled whatever the main result, so it can pay on a lost hand. Without this bet the type
  // stays NoMatch even when ranks agree.
  if (_round.StakeOn(PerfectMatch) > 0) {
    showdown.perfectMatchType =
        GetPerfectMatchType(_deal.userCardID, _deal.dealerCardID, _deal.dealerCardID2);
    showdown.perfectMatchWinRate = POKER_WAR_PERFECT_MATCH_PAYS.Pay(showdown.perfectMatchType);
    showdown.perfectMatchWinMoney =
        _round.SettleAt(PerfectMatch, showdown.perfectMatchWinRate).winMoney;
  }
  _round.Finish();
  _client.HandleEndGame(showdown);
  return true;
}

}  // namespace quenby
