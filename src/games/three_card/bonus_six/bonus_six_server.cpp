/*
 * Draws all six cards as the hand opens, then only moves the count of cards shown, which decides
 * the requests that fit. Bets take the count from three to five, one ante each. An uninsured hand
 * settles with its fifth card; an insured one stays open until it buys the sixth, stands or folds.
 */
#include "games/three_card/bonus_six/bonus_six_server.h"

#include "cards/card_hand_ranker.h"

namespace quenby {
namespace {

using enum BonusSixBettingPhase;

constexpr int ALL_CARDS = 6;

}  // namespace

void BonusSixServer::RequestStartGame(Decimal ante, bool isInsured) {
  if (ante <= 0) return;
  const Stakes stakes{{Ante, ante}, {Insurance, isInsured ? ante / 2 : Decimal()}};
  if (!ResetStartGame(stakes)) return;
  GenerateCard(1);
  _cards = DrawCards(ALL_CARDS);
  _shown = SHOWN_AT_DEAL;
  _isInsured = isInsured;
  _client.HandleStartGame(Shown(), isInsured);
}

bool BonusSixServer::RequestBet() {
  if (!IsOpen() || _shown >= HAND_CARDS || !CanAfford(GetAnte())) return false;
  _round.Stake(_shown == SHOWN_AT_DEAL ? FourthCard : FifthCard, GetAnte());
  BonusSixCardModel model = Turn();
  if (_shown == HAND_CARDS) {
    // The jackpot is decided on the first five cards, so a bought sixth has no part in it.
    DecidePokerJackpot(Shown());
    if (!_isInsured) model = Settle(model);
  }
  _client.HandleBet(model);
  return true;
}

bool BonusSixServer::RequestBuy6Card() {
  if (!CanBuySixCard() || !CanAfford(GetAnte())) return false;
  _round.Stake(SixthCard, GetAnte());
  _client.HandleBuySixCard(Settle(Turn()));
  return true;
}

void BonusSixServer::RequestStand() {
  if (!CanBuySixCard()) return;
  // Standing turns no card, so the model names the fifth again, at index 4.
  BonusSixCardModel model{_shown - 1, _cards[_shown - 1], RankShown(Shown())};
  _client.HandleStand(Settle(model));
}

void BonusSixServer::RequestFold() {
  if (!IsOpen()) return;
  _round.Finish();
  _client.HandleFold();
}

CardHand BonusSixServer::RankShown(const CardIds& shown) {
  return CardHandRanker::CalculateHandRankFromListCardID(shown);
}

BonusSixCardModel BonusSixServer::Turn() {
  // The count moves before Shown() is read, so the new card is ranked too: from 4 shown, index is
  // 4 and all five are ranked.
  const int index = _shown++;
  return {index, _cards[index], _shown >= HAND_CARDS ? RankShown(Shown()) : CardHand()};
}

BonusSixCardModel BonusSixServer::Settle(BonusSixCardModel model) {
  // The insurance and the sixth card buy the chance of a better hand and never come back.
  model.result =
      SettleLoneHand(_round, BONUS_SIX_PAYS, model.hand.HandRank(), {Ante, FourthCard, FifthCard});
  _round.Finish();
  return model;
}

}  // namespace quenby
