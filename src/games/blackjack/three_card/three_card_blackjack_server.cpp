/*
 * Deals and settles the Ace Plus bet in one request, keeps the deal in _deal, and settles the ante
 * and the play from it in the next, answering the client after each.
 */
#include "games/blackjack/three_card/three_card_blackjack_server.h"

namespace quenby {
namespace {

using enum ThreeCardBlackjackBettingPhase;

constexpr int HAND_CARDS = 3;

}  // namespace

void ThreeCardBlackjackServer::RequestStartGame(const Stakes& stakes) {
  if (!ResetStartGame(stakes)) return;
  GenerateCard(1);
  _deal = {.listUserCard = DrawCards(HAND_CARDS), .listDealerCard = DrawCards(HAND_CARDS)};
  _deal.acePlus = SettleAcePlus(_round, AcePlus, _deal.listUserCard);
  _deal.userHandRank = ThreeCardBlackjackRanker::GetHandRank(_deal.listUserCard);
  _deal.userHandRank.acePlusWinType = _deal.acePlus.winType;
  _client.AnimStartGame(_deal);
}

void ThreeCardBlackjackServer::RequestRaise(bool isRaise) {
  // With a natural, a fold is ignored and the round stays open; a raise still goes through.
  if (!IsDecisionOpen() || (!isRaise && !CanFold())) return;
  const ThreeCardBlackjackShowdown showdown = SettleThreeCardShowdown(
      _round, {Ante, Play}, _deal.listUserCard, _deal.listDealerCard, isRaise);
  _round.Finish();
  _client.AnimEndGame(showdown);
}

}  // namespace quenby
