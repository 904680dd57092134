/*
 * Settles the bets that several poker games share. The showdown takes a comparison already made,
 * while the bonus bets rank the cards themselves and look the rank up in the chosen pay table. The
 * jackpot only translates the ranked hand into a prize type and passes it to the base.
 */
#include "table/rules/base_game_server_poker.h"

#include "cards/card_hand_ranker.h"
#include "cards/card_utils.h"
#include "cards/three_card_poker_hand_ranker.h"
#include "services/jackpot/jackpot_controller.h"

namespace quenby {
namespace {

constexpr int SIX_CARD_DECKS = 6;

}  // namespace

void BaseGameServerPoker::SettleShowdown(SpotId spot, CardHandCompareResult result,
                                         Decimal payOut) {
  if (result == CardHandCompareResult::Lose) return _round.Lose(spot);
  if (result == CardHandCompareResult::Draw) return _round.Push(spot);
  // Settle takes an amount of winnings, whereas SettleAt takes a rate. A stake of 20 at a payOut
  // of 1 therefore passes 20, and at 0 it passes 0.
  _round.Settle(spot, _round.StakeOn(spot) * payOut);
}

SixCardBonusResult BaseGameServerPoker::GetResultSixCard(CardIds listCard, SpotId spot,
                                                         bool willGetNewCard) {
  if (_round.StakeOn(spot) == 0) return {};
  std::optional<int> sixCardId;
  // emplace_back returns the card it added, so the same id joins the hand and is reported in the
  // result. This must come before the ranking. listCard is a copy, so the caller's hand does not
  // grow.
  if (willGetNewCard) sixCardId = listCard.emplace_back(GetCardFromList(SIX_CARD_DECKS));
  const CardHand hand = GetSixCardBonusHandRank(listCard);
  const Decimal payOut = _sixCardPays.Pay(CardUtils::GetBareRank(hand.HandRank()));
  return {_round.SettleAt(spot, payOut), sixCardId, hand, GetSixCardBonusWinType(hand)};
}

ThreeCardBetResult BaseGameServerPoker::GetResultThreeCard(const CardIds& listCard, SpotId spot) {
  if (_round.StakeOn(spot) == 0) return {};
  const CardHand hand = ThreeCardPokerHandRanker::CalculateHandRank(CardHand(listCard));
  const Decimal payOut = _threeCardPays.Pay(CardUtils::GetBareRank(hand.HandRank()));
  return {_round.SettleAt(spot, payOut), hand, GetThreeCardBonusWinType(hand)};
}

void BaseGameServerPoker::DecidePokerJackpot(const CardIds& listCard) {
  const CardHand hand = CardHandRanker::CalculateHandRankFromListCardID(listCard);
  DecideJackpot(
      JackpotController::HandTypeToPokerJackpotType(CardHandRanker::FindHandTypeFromHand(hand)),
      listCard);
}

}  // namespace quenby
