#include "games/holdem_dealer/three_card_holdem/three_card_holdem_server.h"

#include "cards/card_lists.h"
#include "cards/three_card_poker_hand_ranker.h"

namespace quenby {
namespace {

using enum MorvaneRound;
using enum ThreeCardHoldemBettingPhase;

constexpr int BOARD_CARDS = 3;
constexpr int PAIR_OF_FOURS = ThreeCardHandRank::ONE_PAIR_RANK + 4;

PairBetWinType GetPairBetWinType(const CardIds& hole) {
  using enum PairBetWinType;
  using namespace CardRankNumber;
  const int low = CardUtils::GetMinRank(hole);
  if (CardUtils::IsSameSuit(hole)) return low == King ? AkSuited : Suited;
  if (low != CardUtils::GetMaxRank(hole)) return Loss;
  if (low == Ace) return Aces;
  return low == King ? Kings : OtherPair;
}

}  // namespace

void ThreeCardHoldemServer::RequestFlopRound(const Stakes& stakes) {
  if (!ResetStartGame(stakes)) return;
  GenerateCard(1);
  _cards = {DrawCards(2), DrawCards(2), DrawCards(BOARD_CARDS)};
  const PairBetWinType winType = GetPairBetWinType(_cards.listUserCard);
  _round.SettleAt(Pair, THREE_CARD_HOLDEM_PAIR_PAYS.Pay(winType));
  _currentRound = Turn;
  _client.FlopRoundResponse(_cards, BestHand(_cards.listUserCard, 1), winType);
}

void ThreeCardHoldemServer::RequestBet() {
  if (_currentRound == Entry) return;
  _round.Stake(_currentRound == Turn ? FlopBet : RiverBet, GetBetMoney());
  NextStreet();
}

void ThreeCardHoldemServer::RequestCheck() {
  if (_currentRound != Entry) NextStreet();
}

void ThreeCardHoldemServer::RequestFold() {
  if (_currentRound == Entry) return;
  Finish();
  _client.OnFoldResponse();
}

void ThreeCardHoldemServer::NextStreet() {
  if (_currentRound == River) return Showdown();
  _currentRound = River;
  _client.RiverRoundResponse(BestHand(_cards.listUserCard, 2));
}

void ThreeCardHoldemServer::Showdown() {
  const CardHand user = BestHand(_cards.listUserCard, BOARD_CARDS);
  const CardHand dealer = BestHand(_cards.listDealerCard, BOARD_CARDS);
  const CardHandCompareResult result = CardHandComparer::ComparePokerRank(user, dealer);
  const bool isDealerQualified = dealer.HandRank() >= PAIR_OF_FOURS;

  DecidePokerJackpot(_cards.WithBoard(_cards.listUserCard, BOARD_CARDS));
  SettleShowdown(Ante, result, isDealerQualified ? 1 : 0);
  SettleShowdown(FlopBet, result);
  SettleShowdown(RiverBet, result);
  Finish();
  _client.GameResultResponse({result, user, dealer, isDealerQualified});
}

void ThreeCardHoldemServer::Finish() {
  _round.Finish();
  _currentRound = Entry;
}

CardHand ThreeCardHoldemServer::BestHand(const CardIds& holeCards, int boardCount) const {
  return ThreeCardPokerHandRanker::CalculateHandRankFromListCardID(
      _cards.WithBoard(holeCards, boardCount));
}

}  // namespace quenby
