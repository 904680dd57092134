/*
 * Plays one hand from deal to payout as a small state machine. A start request draws all the cards
 * at once, and the current round then decides which requests are accepted and what a bet costs.
 * Bets and checks share one step that opens the next street or the showdown, while a fold ends the
 * hand at the flop decision. The client is told once the round has moved on.
 */
#include "games/holdem_dealer/holdem_bonus/poker_mv_server.h"

#include "cards/card_hand_ranker.h"
#include "cards/card_lists.h"
#include "games/holdem_dealer/holdem_bonus/mv_pay_tables.h"

namespace quenby {
namespace {

using enum MorvaneBettingPhase;
using enum MorvaneRound;
using CardHandRanker::CalculateHandRankFromListCardID;

// The hint: fold unsuited 2-3 to 2-7 and 3-4, and play everything else.
bool WillFoldThisHand(const CardIds& hole) {
  const int low = CardUtils::GetMinRank(hole);
  const int high = CardUtils::GetMaxRank(hole);
  // Pairs and suited hands leave first, so 2-2 is played although it would pass the 2-to-7 test
  // below.
  if (low == high || CardUtils::IsSameSuit(hole)) return false;
  return (low == 2 && high <= 7) || (low == 3 && high == 4);
}

}  // namespace

void PokerMVServer::RequestStartGame(const Stakes& stakes) {
  if (!ResetStartGame(stakes)) return;
  GenerateCard(1);
  _cards.listUserCard = DrawCards(2);
  _cards.listDealerCard = DrawCards(2);
  // The whole board is fixed here and later streets only evaluate more of it, so a fold can still
  // settle side bets that need cards not yet shown.
  _cards.listCommunityCard = DrawCards(RIVER_CARDS);
  _cards.isHintFold = WillFoldThisHand(_cards.listUserCard);
  _currentRound = Flop;
  _client.StartGameResponse(_cards);
}

void PokerMVServer::RequestBet() {
  if (_currentRound == Entry) return;
  // Spot and price both depend on the current round, so the stake goes in before the street moves
  // on.
  _round.Stake(GetBetSpot(), GetBetMoney());
  NextStreet();
}

void PokerMVServer::RequestCheck() {
  if (_currentRound == Turn || _currentRound == River) NextStreet();
}

void PokerMVServer::RequestFold() {
  if (_currentRound == Flop) _client.AnimFoldAndRestart(SettleSideBetsAndFinish());
}

MorvaneBettingPhase PokerMVServer::GetBetSpot() const {
  if (_currentRound == Flop) return FlopBet;
  return _currentRound == Turn ? TurnBet : RiverBet;
}

Decimal PokerMVServer::GetBetMoney() const {
  // With an ante of 10 the flop bet costs 20, the turn and river bets 10 each.
  return _round.StakeOn(Ante) * (_currentRound == Flop ? 2 : 1);
}

void PokerMVServer::NextStreet() {
  if (_currentRound == Flop) {
    _currentRound = Turn;
    const CardIds flopCards = UserCards(FLOP_CARDS);
    DecidePokerJackpot(flopCards);
    _client.FlopRoundResponse(CalculateHandRankFromListCardID(flopCards));
  } else if (_currentRound == Turn) {
    _currentRound = River;
    _client.AnimTurnRound(CalculateHandRankFromListCardID(UserCards(TURN_CARDS)));
  } else {
    Showdown();
  }
}

void PokerMVServer::Showdown() {
  const CardHand user = CalculateHandRankFromListCardID(UserCards(RIVER_CARDS));
  const CardHand dealer =
      CalculateHandRankFromListCardID(_cards.WithBoard(_cards.listDealerCard, RIVER_CARDS));
  const CardHandCompareResult result = CardHandComparer::ComparePokerRank(user, dealer);
  SettleMainBets(result, user);
  // Building this argument also finishes the round and returns it to Entry, so the main bets have
  // to be settled before it.
  _client.RiverRoundResponse({result, user, dealer, SettleSideBetsAndFinish()});
}

void PokerMVServer::SettleMainBets(CardHandCompareResult result, const CardHand& userHand) {
  // The ante's pay is 1 from a straight upwards and 0 below that.
  const bool antePays = userHand.HandRank() >= CardHandRank::STRAIGHT_RANK;
  SettleShowdown(Ante, result, antePays ? 1 : 0);
  for (const auto spot : {FlopBet, TurnBet, RiverBet}) SettleShowdown(spot, result);
}

MvSideBetResults PokerMVServer::SettleSideBetsAndFinish() {
  MvSideBetResults results;
  if (_round.StakeOn(Bonus) > 0) {
    const auto winType =
        GetHoleCardWinType(_cards.listUserCard, _cards.listDealerCard, MV_BONUS_PAYS);
    results.bonus = {_round.SettleAt(Bonus, MV_BONUS_PAYS.Pay(winType)), winType};
  }
  results.sixCard = GetResultSixCard(UserCards(TURN_CARDS), SixCard, false);
  if (_round.StakeOn(C5) > 0) {
    const CardHand hand = CalculateHandRankFromListCardID(UserCards(RIVER_CARDS));
    const Decimal payOut = MV_C5_PAYS.Pay(CardUtils::GetBareRank(hand.HandRank()));
    results.c5 = {_round.SettleAt(C5, payOut), hand};
  }
  _round.Finish();
  _currentRound = Entry;
  return results;
}

CardIds PokerMVServer::UserCards(int boardCount) const {
  return _cards.WithBoard(_cards.listUserCard, boardCount);
}

}  // namespace quenby
