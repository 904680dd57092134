/*
 * Plays a hand in two steps. The deal stakes three antes and perhaps the bonus, draws the dealer's
 * five cards and the player's three, and settles the bonus. The second wager adds two antes,
 * completes the player's hand and settles everything else, working on the cards the deal left
 * behind.
 */
#include "games/three_card/boston5/boston5_server.h"

#include "cards/card_hand_ranker.h"
#include "cards/card_utils.h"
#include "cards/three_card_poker_hand_ranker.h"

namespace quenby {
namespace {

using enum Boston5BettingPhase;

constexpr int HAND_CARDS = 5;
constexpr int DEALT_USER_CARDS = 3;

}  // namespace

void Boston5Server::RequestStartGame(Decimal ante, bool betBonus) {
  if (ante <= 0) return;
  const Stakes stakes{
      {Ante, ante}, {FirstWager1, ante}, {FirstWager2, ante}, {Bonus, betBonus ? ante : 0}};
  if (!ResetStartGame(stakes)) return;
  GenerateCard(1);
  _listDealerCard = DrawCards(HAND_CARDS);
  _listUserCard = DrawCards(DEALT_USER_CARDS);

  Boston5Deal deal{_listUserCard, _listDealerCard};
  deal.userThreeCardHand = ThreeCardPokerHandRanker::CalculateHandRank(CardHand(_listUserCard));
  const Decimal pay =
      BOSTON5_THREE_CARD_PAYS.Pay(CardUtils::GetBareRank(deal.userThreeCardHand.HandRank()));
  deal.bonus = _round.SettleAt(Bonus, pay);
  // Set after SettleAt, whose result replaces the whole of deal.bonus.
  deal.bonus.payOut = pay;
  _client.HandleStartGame(deal);
}

void Boston5Server::RequestBet() {
  // Finish ends the round below, so a repeated request stakes and draws nothing.
  if (!_round.IsOpen()) return;
  const Decimal ante = GetAnte();
  _round.Stake({{SecondWager1, ante}, {SecondWager2, ante}});
  Boston5Showdown showdown{.lastUserCards = DrawCards(HAND_CARDS - DEALT_USER_CARDS)};
  // The two new cards join the first three before ranking, which needs all five.
  _listUserCard.insert(_listUserCard.end(), showdown.lastUserCards.begin(),
                       showdown.lastUserCards.end());
  showdown.userHand = CardHandRanker::CalculateHandRankFromListCardID(_listUserCard);
  showdown.dealerHand = CardHandRanker::CalculateHandRankFromListCardID(_listDealerCard);
  showdown.result = CardHandComparer::ComparePokerRank(showdown.userHand, showdown.dealerHand);

  // A win pays the four wagers even money; the ante is paid by the ante bonus alone.
  SettleShowdown(Ante, showdown.result, 0);
  for (const SpotId wager : {FirstWager1, FirstWager2, SecondWager1, SecondWager2}) {
    SettleShowdown(wager, showdown.result);
  }
  showdown.anteBonusPay =
      BOSTON5_ANTE_BONUS_PAYS.Pay(CardUtils::GetBareRank(showdown.userHand.HandRank()));
  // With no stake of its own, this bonus is counted from the ante: an ante of 10 and a hand in
  // category 500, paid 15, win 150, even when the showdown is lost.
  showdown.anteBonusWin = ante * showdown.anteBonusPay;
  _round.Settle(AnteBonus, showdown.anteBonusWin);
  _round.Finish();
  _client.HandleBet(showdown);
}

}  // namespace quenby
