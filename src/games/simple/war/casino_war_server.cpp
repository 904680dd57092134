/*
 * Draws a card for each side and settles at once on different ranks, or sets _isDeciding and waits
 * for RequestWar or RequestSurrender. A war overwrites _cards with a second pair, so Settle
 * compares the latest draw on either path. Settle and RequestSurrender both finish the round
 * before the client hears how it ended.
 */
#include "games/simple/war/casino_war_server.h"

#include <utility>

#include "cards/card_utils.h"

namespace quenby {
namespace {

using enum CasinoWarBettingPhase;

}  // namespace

void CasinoWarServer::RequestStartGame(const Stakes& stakes) {
  if (stakes[Ante] <= 0 || !CanAfford(stakes.Total()) || !ResetStartGame(stakes)) return;
  GenerateCard(DECKS);
  _cards = DrawCards();
  _client.HandleStartGame(_cards);
  if (_cards.userPoint != _cards.dealerPoint) {
    _round.Lose(Tie);
    return Settle(false);
  }
  const Decimal tieWin = _round.StakeOn(Tie) * CASINO_WAR_TIE_PAYS.Pay(true);
  _round.Settle(Tie, tieWin);
  // Set before HandleTie, so a client that asks for the current round inside that callback already
  // reads 1.
  _isDeciding = true;
  _client.HandleTie(tieWin);
}

bool CasinoWarServer::RequestWar() {
  const Decimal ante = _round.StakeOn(Ante);
  if (!_isDeciding || !CanAfford(ante)) return false;
  _isDeciding = false;
  _round.Stake(War, ante);
  _cards = DrawCards();
  _client.HandleEnterWar(ante, _cards);
  Settle(true);
  return true;
}

void CasinoWarServer::RequestSurrender() {
  // The exchange tests and closes the decision in one step, so a repeated surrender, or one after
  // a war, does nothing.
  if (!std::exchange(_isDeciding, false)) return;
  // Exactly half, so an odd ante leaves a half chip.
  const Decimal refund = _round.StakeOn(Ante) / 2;
  // Settle takes the net result: an ante of 5 settles at -2.5 and the other 2.5 comes back.
  _round.Settle(Ante, -refund);
  _round.Finish();
  _client.HandleSurrender(refund);
}

CasinoWarCards CasinoWarServer::DrawCards() {
  CasinoWarCards cards;
  cards.userCardID = GetCardFromList(DECKS);
  cards.dealerCardID = GetCardFromList(DECKS);
  cards.userPoint = CardUtils::GetCardRankNumber(cards.userCardID);
  cards.dealerPoint = CardUtils::GetCardRankNumber(cards.dealerCardID);
  return cards;
}

// After a war the ante pushes and the war stake pays even money, a tied war included.
void CasinoWarServer::Settle(bool isInWar) {
  using enum WarEndGameType;
  const Decimal ante = _round.StakeOn(Ante);
  const bool isUserAhead = _cards.userPoint > _cards.dealerPoint;
  WarEndGameType type = DEALER_WIN;
  if (_cards.userPoint < _cards.dealerPoint) {
    _round.Lose(Ante);
    if (isInWar) _round.Lose(War);
  } else if (isInWar) {
    _round.Push(Ante);
    _round.Settle(War, ante);
    type = isUserAhead ? WIN_AFTER_WAR : TIE_AFTER_WAR;
  } else {
    // Equal ranks do not reach this branch, since RequestStartGame settles without a war only when
    // the points differ.
    _round.Settle(Ante, ante);
    type = USER_WIN;
  }
  _round.Finish();
  _client.HandleEndGame(type, type == DEALER_WIN ? Decimal() : ante);
}

}  // namespace quenby
