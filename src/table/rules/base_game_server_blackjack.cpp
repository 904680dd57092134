/*
 * Settles the shared side bets on the current round and returns what the table needs to show. Most
 * operations classify the cards first and leave the stake check and the payment to SettleSideBet,
 * which looks the outcome up in a pay table. Push 22 differs, since it has to finish a dealer's
 * hand before there is a total to pay on.
 */
#include "table/rules/base_game_server_blackjack.h"

#include "cards/blackjack/blackjack_hand_ranker.h"
#include "table/rules/blackjack_bonuses.h"

namespace quenby {
namespace {

using enum Spanish21BetingPhase;

constexpr int PUSH_22_DECKS = 6;
constexpr int DEALER_STANDS = 17;

}  // namespace

template <class Result, class WinType>
Result BaseGameServerBlackjack::SettleSideBet(SpotId spot, WinType winType,
                                              const PayTable<WinType>& pays) {
  // The result is then left at its defaults, so its win type says nothing about the cards. Callers
  // must not read it as the outcome of a bet that was never placed.
  if (_round.StakeOn(spot) == 0) return {};
  return {_round.SettleAt(spot, pays.Pay(winType)), winType};
}

BlackjackMatchDealerResult BaseGameServerBlackjack::GetMatchDealerResult(int userCard0,
                                                                         int userCard1,
                                                                         int dealerCard,
                                                                         bool isUpCard) {
  return SettleSideBet<BlackjackMatchDealerResult>(
      isUpCard ? MatchDealerUp : MatchDealerDown,
      GetMatchTheDealerKind(Card(userCard0), Card(userCard1), Card(dealerCard)),
      _payTables.MatchDealer());
}

Blackjack213Result BaseGameServerBlackjack::Calculate213Result(int userCard0, int userCard1,
                                                               int dealerCard) {
  return SettleSideBet<Blackjack213Result>(
      SideBet213, Get213WinType({userCard0, userCard1, dealerCard}), PAYS_213);
}

BlackjackAnyPairResult BaseGameServerBlackjack::CalculateAnyPairResult(int userCard0,
                                                                       int userCard1) {
  return SettleSideBet<BlackjackAnyPairResult>(
      SideBetAnyPair, GetAnyPairWinType(Card(userCard0), Card(userCard1)), _payTables.AnyPair());
}

BlackjackHot3Result BaseGameServerBlackjack::CalculateHot3Result(int userCard0, int userCard1,
                                                                 int dealerUpCard) {
  return SettleSideBet<BlackjackHot3Result>(
      Hot3, GetHot3WinType({userCard0, userCard1, dealerUpCard}), HOT_3_PAYS);
}

BlackjackBetTheBust BaseGameServerBlackjack::CalculateBetTheBustResult(int dealerUpCardID,
                                                                       bool isDealerBust) {
  // A dealer who stands is settled at 0 without consulting the table, and the result carries no
  // table key.
  if (!isDealerBust) return {_round.SettleAt(BetTheBust, 0)};
  // The table is keyed by the up card's points less one, so a 7 looks up key 6.
  return SettleSideBet<BlackjackBetTheBust>(BetTheBust,
                                            BlackjackHandRanker::GetPointOfCard(dealerUpCardID) - 1,
                                            BlackjackPayTables::BET_THE_BUST);
}

int BaseGameServerBlackjack::DrawPush22Card() {
  return GetCardFromList(PUSH_22_DECKS);
}

// The hand is taken by value, so the cards added here never reach the caller's dealer hand.
BlackjackPush22Result BaseGameServerBlackjack::CalculatePush22Result(CardIds listDealerCard) {
  // The lambda holds the list by reference, so each call ranks the cards drawn so far. A ten and a
  // six make 16 and take another card: a six gives 22, which pays 11, while a five gives 21, which
  // has no row in PUSH_22_PAYS.
  const auto total = [&] { return BlackjackHandRanker::CalculateRank(listDealerCard).point; };
  while (total() < DEALER_STANDS) listDealerCard.push_back(DrawPush22Card());
  return {_round.SettleAt(Push22, PUSH_22_PAYS.Pay(total())), listDealerCard};
}

}  // namespace quenby
