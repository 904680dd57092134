/*
 * Runs a hand from Entry through Turn and River and back to Entry. DealHoldem draws all the cards
 * at once, so the streets only change how many board cards are counted. The requests are gated by
 * _currentRound, and a hand leaves through Showdown or Fold, both of which call Finish before
 * telling the table.
 */
#include "table/rules/base_game_server_three_card_holdem.h"

#include "cards/card_lists.h"
#include "cards/three_card_poker_hand_ranker.h"

namespace quenby {
namespace {

using enum MorvaneRound;

constexpr int PAIR_OF_FOURS = ThreeCardHandRank::ONE_PAIR_RANK + 4;

}  // namespace

PairBetWinType GetPairBetWinType(const CardIds& hole) {
  using enum PairBetWinType;
  using namespace CardRankNumber;
  const int low = CardUtils::GetMinRank(hole);
  // In a single deck two suited cards differ in rank, so a lowest card of King leaves only an ace
  // beside it.
  if (CardUtils::IsSameSuit(hole)) return low == King ? AkSuited : Suited;
  // Two cards form a pair exactly when their lowest and highest ranks agree.
  if (low != CardUtils::GetMaxRank(hole)) return Loss;
  if (low == Ace) return Aces;
  return low == King ? Kings : OtherPair;
}

bool BaseGameServerThreeCardHoldem::DealHoldem(const Stakes& stakes) {
  if (!ResetStartGame(stakes)) return false;
  GenerateCard(1);
  // Braces evaluate from left to right, which fixes the order of the draws.
  _cards = {DrawCards(2), DrawCards(2), DrawCards(BOARD_CARDS)};
  // Settled before the first decision, so a later fold cannot affect it.
  _round.SettleAt(_spots.pair, THREE_CARD_HOLDEM_PAIR_PAYS.Pay(PairWinType()));
  _currentRound = Turn;
  return true;
}

void BaseGameServerThreeCardHoldem::RequestBet() {
  if (_currentRound == Entry) return;
  // The stake must go in before NextStreet, which changes _currentRound and on the River settles
  // this very raise.
  _round.Stake(_currentRound == Turn ? _spots.firstRaise : _spots.secondRaise, GetBetMoney());
  NextStreet();
}

void BaseGameServerThreeCardHoldem::RequestCheck() {
  if (_currentRound == River || (_currentRound == Turn && AnswersEveryDecision())) NextStreet();
}

void BaseGameServerThreeCardHoldem::RequestFold() {
  if (_currentRound == Turn || (_currentRound == River && AnswersEveryDecision())) Fold();
}

void BaseGameServerThreeCardHoldem::Fold() {
  Finish(true);
  OnFold();
}

void BaseGameServerThreeCardHoldem::NextStreet() {
  if (_currentRound == River) return Showdown();
  _currentRound = River;
  OnRiverRound(BestUserHand(2));
}

ThreeCardHoldemGameResultModel BaseGameServerThreeCardHoldem::CompareHands() const {
  const CardHand user = BestUserHand(BOARD_CARDS);
  const CardHand dealer = BestHand(_cards.listDealerCard, BOARD_CARDS);
  return {CardHandComparer::ComparePokerRank(user, dealer), user, dealer,
          dealer.HandRank() >= PAIR_OF_FOURS};
}

void BaseGameServerThreeCardHoldem::Showdown() {
  const ThreeCardHoldemGameResultModel model = CompareHands();
  DecideJackpotOnBoard();
  // Against a dealer below a pair of fours, a winning ante of 10 comes back without winnings,
  // while each raise of 10 still wins 10.
  SettleShowdown(_spots.ante, model.compareResult, model.isDealerQualified ? 1 : 0);
  SettleShowdown(_spots.firstRaise, model.compareResult);
  SettleShowdown(_spots.secondRaise, model.compareResult);
  Finish(false);
  OnShowdown(model);
}

void BaseGameServerThreeCardHoldem::Finish(bool isFold) {
  // The hook runs while the round is still open, so bets can be settled in it. Entry then makes
  // further requests do nothing.
  BeforeFinish(isFold);
  _round.Finish();
  _currentRound = Entry;
}

CardHand BaseGameServerThreeCardHoldem::BestHand(const CardIds& holeCards, int boardCount) const {
  return ThreeCardPokerHandRanker::CalculateHandRankFromListCardID(
      _cards.WithBoard(holeCards, boardCount));
}

}  // namespace quenby
