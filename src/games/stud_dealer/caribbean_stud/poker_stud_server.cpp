/*
 * Runs the rules of a hand: it deals, exchanges cards, settles the bets and reports each step to
 * the table through `_client`. `_moment` decides which requests count: a deal opens at Decide for
 * Oasis and at Switched otherwise, a switch moves Decide to Switched, and a raise or a fold
 * returns it to Entry. Each request updates the cards, the round and the moment before it calls
 * the client, because the table reads them back while it plays the result.
 */
#include "games/stud_dealer/caribbean_stud/poker_stud_server.h"

#include <algorithm>

#include "cards/card_hand_ranker.h"
#include "games/stud_dealer/caribbean_stud/poker_stud_pay_tables.h"

namespace quenby {
namespace {

using enum PokerStudBettingPhase;
using enum CardHandCompareResult;
using Moment = PokerStudServer::Moment;
using CardHandRanker::CalculateHandRankFromListCardID;

constexpr int HAND_CARDS = 5;
constexpr int ACE = 0;
constexpr int KING = 12;

// Card ids run in fours by rank, so 0 to 3 are the aces and 48 to 51 the kings.
bool HoldsRank(const CardIds& cards, int rank) {
  return std::ranges::any_of(cards, [rank](int id) { return id / 4 == rank; });
}

}  // namespace

// A pair or better is enough; below that the hand needs both an ace and a king, so ace-queen high
// fails.
bool PokerStudServer::IsQualified(const CardIds& dealerCards) {
  if (CardHandRanker::CalculateBestValue(dealerCards) >= CardHandRank::ONE_PAIR_RANK) {
    return true;
  }
  return HoldsRank(dealerCards, ACE) && HoldsRank(dealerCards, KING);
}

void PokerStudServer::RequestDealCard(const Stakes& stakes, PokerStudGameVariant variant) {
  if (stakes[Ante] <= 0 || !ResetStartGame(stakes)) return;
  GenerateCard(1);
  _listUserCard = DrawCards(HAND_CARDS);
  _listDealerCard = DrawCards(HAND_CARDS);
  _userHand = CalculateHandRankFromListCardID(_listUserCard);
  _dealerHand = CalculateHandRankFromListCardID(_listDealerCard);
  // The jackpot goes by the dealt five, whatever a switch brings later.
  DecidePokerJackpot(_listUserCard);
  // The six-card hand is the player's five dealt cards and the dealer's first, taken before any
  // switch can change them.
  CardIds sixCards = _listUserCard;
  sixCards.push_back(_listDealerCard.front());
  const SixCardBonusResult sixCard = GetResultSixCard(sixCards, SixCard, false);
  _moment = variant == PokerStudGameVariant::Oasis ? Moment::Decide : Moment::Switched;
  _client.AnimDealCard(_listUserCard, _listDealerCard, _userHand, sixCard);
}

// Taken once a hand, and only at Decide. An empty list is accepted too, and uses up the switch.
void PokerStudServer::RequestSwitchCard(const CardIds& listCardWillSwitch) {
  if (_moment != Moment::Decide || listCardWillSwitch.size() > HAND_CARDS) return;
  // Checked in full before the hand is touched, so a refused request changes nothing.
  for (const int id : listCardWillSwitch) {
    if (std::ranges::count(_listUserCard, id) != 1) return;
  }
  CardIds listCardIn;
  for (const int id : listCardWillSwitch) {
    // New cards join the end of the hand, so its order changes; `listCardIn` keeps the order of
    // the cards given up.
    std::erase(_listUserCard, id);
    listCardIn.push_back(_listUserCard.emplace_back(GetCardFromList()));
  }
  const int fee = FeeOfSwitch(listCardWillSwitch.size());
  // The fee is paid, not bet: it never counts among the bets laid.
  for (int i = 0; i < fee; ++i) _round.Charge(SWITCH_FEE_SPOTS[i], _round.StakeOn(Ante));
  _userHand = CalculateHandRankFromListCardID(_listUserCard);
  _moment = Moment::Switched;
  _client.AnimSwitchCard(listCardWillSwitch, listCardIn, _userHand, fee);
}

// Open from Decide as well as Switched, since the player may raise without switching. Moving to
// Entry first makes a second request do nothing.
void PokerStudServer::RequestBet() {
  if (_moment == Moment::Entry) return;
  _moment = Moment::Entry;
  const Decimal ante = _round.StakeOn(Ante);
  _round.Stake(Raise, 2 * ante);
  _userHand = CalculateHandRankFromListCardID(_listUserCard);
  _dealerHand = CalculateHandRankFromListCardID(_listDealerCard);
  PokerStudResultResponse result{.anteMoney = ante,
                                 .flopMoney = 2 * ante,
                                 .dealerHand = _dealerHand,
                                 .userHand = _userHand,
                                 .isQualified = IsQualified(_listDealerCard)};
  // An ace-king dealer qualifies without a pair, so the main bets are compared but the Power Play
  // is not settled by the showdown.
  const bool dealerHasPair = _dealerHand.HandRank() >= CardHandRank::ONE_PAIR_RANK;
  // The hands are not compared here: even a worse player's hand wins the ante, and the raise is
  // pushed.
  if (!result.isQualified) {
    result.compareResult = Win;
    _round.Settle(Ante, ante);
    _round.Push(Raise);
  } else {
    result.compareResult = CardHandComparer::ComparePokerRank(_userHand, _dealerHand);
    // With an ante of 10 and a flush, the factor is 5 and the raise of 20 wins 2 * 10 * 5 = 100. A
    // lone pair falls to the last row and wins 20.
    const Decimal factor = POKER_STUD_RAISE_PAYS.Pay(PokerStudRaiseRow(_userHand.HandRank()));
    SettleShowdown(Ante, result.compareResult);
    SettleShowdown(Raise, result.compareResult, factor);
    if (result.compareResult == Win) result.flopWinAdditionMoney = 2 * ante * factor;
    if (dealerHasPair && _round.StakeOn(PowerPlay) > 0) {
      SettleShowdown(PowerPlay, result.compareResult, POKER_STUD_POWER_PLAY_PAYS);
    }
  }
  _round.Finish();
  result.powerPlayWinMoney = _round[PowerPlay].Net();
  _client.AnimateResult(result);
}

// No bet is settled before the round is finished, and the dealer's hand is not evaluated again.
void PokerStudServer::RequestFold() {
  if (_moment == Moment::Entry) return;
  _moment = Moment::Entry;
  _round.Finish();
  _client.AnimFoldAndRestart();
}

}  // namespace quenby
