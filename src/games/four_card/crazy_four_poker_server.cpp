/*
 * Runs a hand in two steps: a start request stakes, deals and settles the Queen Up, then a raise
 * or a fold leads to one shared ending that compares the hands and settles the rest. The deal is
 * kept between the two, and one flag marks that a decision is awaited, so a second start, or a
 * decision with no hand dealt, does nothing.
 */
#include "games/four_card/crazy_four_poker_server.h"

#include <algorithm>

#include "cards/card_lists.h"
#include "cards/card_utils.h"
#include "cards/crazy_four_poker_hand_ranker.h"
#include "games/four_card/crazy_four_pay_tables.h"

namespace quenby {
namespace {

using enum CrazyFourBettingPhase;
using enum CrazyFourPokerSuperBonusWinType;
using enum CardHandCompareResult;
using namespace CrazyFourPokerHandRank;

constexpr int PAIR_OF_ACES = ONE_PAIR_RANK + CardRankNumber::Ace;
constexpr int KING_HIGH = CardRankNumber::King;

}  // namespace

void CrazyFourPokerServer::RequestStartGame(Stakes stakes) {
  if (_isDealt) return;
  // Both spots are overwritten before the round takes the stakes: an ante of 10 always brings a
  // Super Bonus of 10, and nothing lies on PlayBet until a raise.
  stakes.Set(SuperBonus, stakes[Ante]);
  stakes.Set(PlayBet, 0);
  if (stakes[Ante] == 0 || !ResetStartGame(stakes)) return;
  GenerateCard(1);
  _deal = {};
  for (int i = 0; i < CardHand::HAND_LIMIT; ++i) {
    _deal.listUserCard.push_back(GetCardFromList());
    _deal.listDealerCard.push_back(GetCardFromList());
  }
  DecidePokerJackpot(_deal.listUserCard);
  _deal.userHand = CrazyFourPokerHandRanker::CalculateHand5Card(_deal.listUserCard);
  _deal.isQueenUpBet = _round.StakeOn(QueenUp) > 0;
  if (_deal.isQueenUpBet) {
    _deal.queenUpWin =
        _round.SettleAt(QueenUp, QueenUpPayOut(_queenUpPays, _deal.userHand)).winMoney;
  }
  _deal.canPlay3 = _deal.userHand.HandRank() >= PAIR_OF_ACES;
  // Set before the client is told, so a decision made from inside its handler is already accepted.
  _isDealt = true;
  _client.HandleStartGame(_deal);
}

void CrazyFourPokerServer::RequestRaise(int betCount) {
  if (!_isDealt || (betCount != 1 && !(betCount == 3 && _deal.canPlay3))) return;
  _round.Stake(PlayBet, _round.StakeOn(Ante) * betCount);
  RequestEndGame(betCount);
}

void CrazyFourPokerServer::RequestEndGame(int betCount) {
  if (!_isDealt) return;
  CrazyFourShowdown showdown;
  showdown.userHand = _deal.userHand;
  showdown.dealerHand = CrazyFourPokerHandRanker::CalculateHand5Card(_deal.listDealerCard);
  showdown.isDealerQualified = showdown.dealerHand.HandRank() >= KING_HIGH;
  showdown.result =
      CardHandComparer::CompareCrazyFourPokerRank(showdown.userHand, showdown.dealerHand);
  showdown.isFold = betCount == 0;
  SettleSuperBonus(showdown);
  SettleAnteAndPlay(showdown);
  showdown.sixCard = GetResultSixCard(_deal.listUserCard, SixCard, true);
  _round.Finish();
  // Cleared before the client is told, so its handler may already ask for the next hand.
  _isDealt = false;
  _client.HandleEndGame(showdown);
}

CrazyFourPokerSuperBonusWinType CrazyFourPokerServer::GetSuperBonusWinType(
    const CardIds& dealt, const CardHand& bestFour) {
  // Counted over all five dealt cards and tested first, because four aces would also pass the four
  // of a kind test below. The remaining tests run from the highest category down, and the first
  // match wins.
  if (CardUtils::CountRank(dealt, CardRankNumber::Ace) >= 4) return FOUR_ACE;
  const int value = bestFour.HandRank();
  if (value >= FOUR_OF_KIND) return FOUR_2K;
  if (value >= STRAIGHT_FLUSH_RANK) return STRAIGHT_FLUSH;
  if (value >= THREE_OF_KIND_RANK) return THREE_KIND;
  if (value >= FLUSH_RANK) return FLUSH;
  return value >= STRAIGHT_RANK ? STRAIGHT : NONE;
}

// A fold loses the Super Bonus with the ante, whatever the hand. After a PlayBet a straight or
// better is paid even when the dealer wins; anything less is lost only to a qualifying dealer who
// wins.
void CrazyFourPokerServer::SettleSuperBonus(CrazyFourShowdown& showdown) {
  const CrazyFourPokerSuperBonusWinType type =
      GetSuperBonusWinType(_deal.listUserCard, showdown.userHand);
  if (showdown.isFold) {
    showdown.superBonusType = NONE;
    return _round.Lose(SuperBonus);
  }
  showdown.superBonusType = type;
  const Decimal payOut = CRAZY_FOUR_SUPER_BONUS_PAYS.Pay(type);
  // With 10 staked, a flush wins 15 here even against a better dealer hand. A pair has no rate, so
  // it is lost to a qualifying dealer who wins, and pushes on a draw or when the dealer does not
  // qualify.
  if (payOut > 0) {
    showdown.superBonusWin = _round.SettleAt(SuperBonus, payOut).winMoney;
  } else if (showdown.isDealerQualified && showdown.result == Lose) {
    _round.Lose(SuperBonus);
  } else {
    showdown.superBonusType = PUSH;
    _round.Push(SuperBonus);
  }
}

void CrazyFourPokerServer::SettleAnteAndPlay(CrazyFourShowdown& showdown) {
  if (showdown.isFold) return _round.Lose(Ante);
  // The comparison is not read here: without a king high or better from the dealer, PlayBet wins
  // its own amount even if the player's hand is the lower one.
  if (!showdown.isDealerQualified) {
    _round.Push(Ante);
    _round.Settle(PlayBet, _round.StakeOn(PlayBet));
  } else {
    SettleShowdown(Ante, showdown.result);
    SettleShowdown(PlayBet, showdown.result);
  }
  // A lost bet has a negative net, reported as a win of 0.
  showdown.anteWin = std::max(_round[Ante].Net(), Decimal());
  showdown.playWin = std::max(_round[PlayBet].Net(), Decimal());
}

}  // namespace quenby
