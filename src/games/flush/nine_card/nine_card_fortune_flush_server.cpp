/*
 * Plays a hand in two requests. The first takes the stakes, draws nine cards, ranks them for the
 * chosen colour, settles First 3 and opens the decision; the second closes it, settles the ante,
 * with a raise or as a fold, and then the other two side bets. The cards, colour and nine-card
 * rank stay in members between the two, so the second draws nothing. Each request calls the client
 * last, when its own state is already complete.
 */
#include "games/flush/nine_card/nine_card_fortune_flush_server.h"

#include "cards/card_lists.h"
#include "cards/card_runs.h"

namespace quenby {
namespace {

using enum NineCardFortuneFlushBettingPhase;

// Counted from zero: indexes 3 to 8 are the fourth to ninth cards, and 3 + 6 ends exactly at the
// nine drawn.
constexpr int PLAYER6_FIRST = 3;
constexpr int PLAYER6_COUNT = 6;

}  // namespace

void NineCardFortuneFlushServer::RequestStartGame(const Stakes& stakes, bool isRed) {
  if (stakes[Ante] <= 0 || stakes[Raise] > 0) return;
  if (!ResetStartGame(stakes)) return;
  GenerateCard(1);
  _color = isRed ? FlushColor::Red : FlushColor::Black;
  _listUserCard = DrawCards(NINE_CARD_COUNT);
  // All nine count: a group of eight or nine cards is what the top bonus pays for.
  _userHand = RankForColour(_listUserCard, _color);
  _isDecisionOpen = true;
  NineCardStartModel model{_listUserCard, {}};
  model.first3 = SettleSideBet(First3, NINE_CARD_FIRST3_PAYS, Cards(0, NINE_CARD_FIRST3_COUNT));
  _client.AnimStartGame(std::move(model));
}

void NineCardFortuneFlushServer::RequestEndGame(bool isRaise) {
  if (!_isDecisionOpen) return;
  // Closed before any money moves, so a second request for the same hand stops at the check above.
  _isDecisionOpen = false;
  if (isRaise) {
    // The raise must be on its spot before the next line, which settles it together with the ante.
    _round.Stake(Raise, GetAnte());
    SettleLoneHand(_round, NINE_CARD_ANTE_PAYS, ColourFlushLength(_userHand), {Ante, Raise});
  } else {
    _round.Lose(Ante);
  }
  NineCardEndModel model{.listComCard = Cards(PLAYER6_FIRST, PLAYER6_COUNT),
                         .isRaise = isRaise,
                         .anteHand = _userHand};
  model.player6 = SettleSideBet(Player6, NINE_CARD_PLAYER6_PAYS, model.listComCard);
  model.bonus9 = SettleSideBet(NineCardBonus, NINE_CARD_BONUS9_PAYS, _listUserCard);
  _round.Finish();
  _client.AnimEndGame(std::move(model));
}

Decimal NineCardFortuneFlushServer::GetAnte() const {
  return _round.StakeOn(Ante);
}

void NineCardFortuneFlushServer::GetPlayerHighestHand(int& flush, int& straight,
                                                      int& straightFlush) const {
  flush = static_cast<int>(CardUtils::FindListHighestFlush(_listUserCard).size());
  straight = static_cast<int>(CardUtils::FindListHighestStraight(_listUserCard, false).size());
  straightFlush = static_cast<int>(CardUtils::FindListHighestStraight(_listUserCard, true).size());
}

HighCardFlushCardHand NineCardFortuneFlushServer::RankForColour(const CardIds& cards,
                                                                FlushColor color) {
  return HighCardFlushHandRanker::CalculateHandRank(HighCardFlushCardHand(cards), color);
}

CardIds NineCardFortuneFlushServer::Cards(int first, int count) const {
  return {_listUserCard.begin() + first, _listUserCard.begin() + first + count};
}

NineCardSideBetResult NineCardFortuneFlushServer::SettleSideBet(
    NineCardFortuneFlushBettingPhase spot, const LoneHandPays& pays, const CardIds& cards) {
  NineCardSideBetResult result;
  const Decimal stake = _round.StakeOn(spot);
  if (stake <= 0) return result;
  result.hand = RankForColour(cards, _color);
  // Three hearts, two diamonds and a spade, played as red, give length 3, which Player's 6 pays at
  // 2. A length below every row has no pay and goes on as 0.
  const std::optional<Decimal> pay = pays.PayOf(ColourFlushLength(result.hand));
  // Assigns the base part only, so the hand stored above is kept.
  static_cast<SideBetResult&>(result) = _round.SettleAt(spot, pay.value_or(0));
  return result;
}

}  // namespace quenby
