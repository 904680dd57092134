/*
 * Runs a hand through its rounds: Entry, then Flop, Turn and River for the three streets, and back
 * to Entry. The stakes sit in the shared round record; each bet, fold or showdown moves money
 * there first and tells the client afterwards. A hand ends by a fold or by the raise on the
 * Middle, and both settle the bonus before the round is finished.
 */
#include "games/four_card/criss_cross_poker_server.h"

#include "cards/card_hand_comparer.h"
#include "cards/card_hand_ranker.h"
#include "games/four_card/criss_cross_pay_tables.h"

namespace quenby {
namespace {

using enum CrissCrossPokerBettingPhase;
using CardHandRanker::CalculateHandRankFromListCardID;

constexpr int COMMUNITY_CARDS = 5;
constexpr int USER_CARDS = 2;
// As a rate, -1 times the stake is the loss of the whole stake, so a loss needs no case of its own
// in settling.
constexpr int LOST = -1;

int RateOf(const CrissCrossPays& pays, int handValue) {
  const auto row = RowOf(pays, handValue);
  return row ? row->rate : LOST;
}

}  // namespace

// Entry reads as Middle too, so callers must rule out Entry first, as RequestRaise does.
CrissCrossPokerBettingPhase CrissCrossPokerServer::GetStreet() const {
  if (_currentRound == MorvaneRound::Flop) return Across;
  return _currentRound == MorvaneRound::Turn ? Down : Middle;
}

void CrissCrossPokerServer::RequestStartGame(Stakes stakes) {
  if (_currentRound != MorvaneRound::Entry || stakes[Ante] == 0) return;
  // The Ante Down is copied from the Ante whatever was sent for it, and street bets are dropped:
  // an ante of 10 stakes 20 before the bonus.
  Stakes placed{
      {Ante, stakes[Ante]}, {AnteDown, stakes[Ante]}, {FiveCardBonus, stakes[FiveCardBonus]}};
  // On refusal no card is drawn and the round stays at Entry, so a new request can follow.
  if (!ResetStartGame(placed)) return;
  GenerateCard(1);
  _listCommunityCard = DrawCards(COMMUNITY_CARDS);
  _listUserCard = DrawCards(USER_CARDS);
  _currentRound = MorvaneRound::Flop;
  _client.AnimStartGame(_listCommunityCard, _listUserCard);
}

void CrissCrossPokerServer::RequestRaise(int betCount) {
  if (_currentRound == MorvaneRound::Entry || betCount < 1 || betCount > MAX_BET_COUNT) return;
  const CrissCrossPokerBettingPhase street = GetStreet();
  const Decimal ante = _round.StakeOn(Ante);
  _round.Stake(street, ante * betCount);
  _client.AnimBetStreet(street, betCount, ante);
  // The showdown follows without waiting for the bet's animation, so the client has to put the two
  // in order.
  if (street == Middle) return RequestEndGame();
  _currentRound = street == Across ? MorvaneRound::Turn : MorvaneRound::River;
}

void CrissCrossPokerServer::RequestFold() {
  if (_currentRound == MorvaneRound::Entry) return;
  // The bonus reads its stake from the round and settles it there, so this comes before Finish.
  const CrissCrossPokerFiveCardBonusResult bonus = GetResultFiveCardBonus();
  _round.Finish();
  _currentRound = MorvaneRound::Entry;
  _client.AnimFold(bonus);
}

// The antes win even money on any paying line; the street bets are paid at the line's rate.
void CrissCrossPokerServer::RequestEndGame() {
  CrissCrossShowdown showdown;
  showdown.across = Line(ACROSS_CARDS);
  showdown.down = Line(DOWN_CARDS);
  // Equal hands count as not better, and the Middle then takes Down.
  const bool acrossIsBetter =
      CardHandComparer::ComparePokerRank(showdown.across.hand, showdown.down.hand) ==
      CardHandCompareResult::Win;
  showdown.middle = acrossIsBetter ? showdown.across : showdown.down;
  // Caps a win at even money and leaves the rest alone: a flush's 8 becomes 1, a push stays 0 and
  // a loss stays -1.
  SettleLine(Ante, std::min(showdown.across.rate, 1));
  SettleLine(Across, showdown.across.rate);
  SettleLine(AnteDown, std::min(showdown.down.rate, 1));
  SettleLine(Down, showdown.down.rate);
  SettleLine(Middle, showdown.middle.rate);
  showdown.bonus = GetResultFiveCardBonus();
  _round.Finish();
  _currentRound = MorvaneRound::Entry;
  _client.AnimEndGame(showdown);
}

CrissCrossLine CrissCrossPokerServer::Line(const int (&community)[3]) const {
  CardIds ids;
  for (const int index : community) ids.push_back(_listCommunityCard[index]);
  ids.insert(ids.end(), _listUserCard.begin(), _listUserCard.end());
  CardHand hand = CalculateHandRankFromListCardID(ids);
  const int rate = RateOf(CRISS_CROSS_LINE_PAYS, hand.HandRank());
  // The rate is read from the hand beforehand, as the hand is moved away here.
  return {std::move(hand), rate};
}

void CrissCrossPokerServer::SettleLine(CrissCrossPokerBettingPhase spot, int rate) {
  // The amount is the net: a stake of 10 gives 30 at rate 3, 0 at a push and -10 at a loss.
  _round.Settle(spot, _round.StakeOn(spot) * rate);
}

CrissCrossPokerFiveCardBonusResult CrissCrossPokerServer::GetResultFiveCardBonus() {
  const Decimal stake = _round.StakeOn(FiveCardBonus);
  // Without a stake nothing is settled and the record has no hand, which is how the result panel
  // knows to leave the bonus's cards out.
  if (stake == 0) return {};
  CrissCrossPokerFiveCardBonusResult result;
  result.hand = CalculateHandRankFromListCardID(_listCommunityCard);
  result.payOut = RateOf(CRISS_CROSS_FIVE_CARD_PAYS, result.hand->HandRank());
  result.winMoney = stake * result.payOut;
  _round.Settle(FiveCardBonus, result.winMoney);
  return result;
}

}  // namespace quenby
