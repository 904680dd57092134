/*
 * Runs one hand on a single stake: a deal opens the round, each right guess multiplies the running
 * stake, and a wrong guess or a collect finishes it. Guesses and collects are turned down unless a
 * round is open. The client is called last in each request, once the state is up to date.
 */
#include "games/simple/hi_lo/hi_lo_server.h"

#include <array>

namespace quenby {
namespace {

using enum HiLoBettingPhase;

// Read at the face-up card's point less 2, the 2 to the queen.
constexpr std::array HIGH_PAYS{1.1_m, 1.15_m, 1.2_m, 1.3_m, 1.5_m, 1.7_m,
                               2.1_m, 2.6_m,  3.5_m, 5.3_m, 10.7_m};
constexpr int LOWEST_PAYING = 2;
constexpr Decimal OUT_OF_TABLE = 1.1_m;

Decimal PayAt(int cardPoint, bool isHigh) {
  const int index = cardPoint - LOWEST_PAYING;
  // Lower on a 5 has index 3 and reads entry 10 - 3 = 7, so it pays 2.6.
  if (index < 0 || index >= std::ssize(HIGH_PAYS)) return OUT_OF_TABLE;
  // The two columns mirror each other: Lower on a 2 pays as Higher on a queen.
  return HIGH_PAYS[isHigh ? index : std::ssize(HIGH_PAYS) - 1 - index];
}

bool IsAceOrKing(int cardID) {
  const int point = HiLoServer::GetCardPoint(cardID);
  return point == HiLoServer::ACE || point == HiLoServer::KING;
}

}  // namespace

Decimal HiLoServer::GetPayOutHigh(int cardPoint) {
  return PayAt(cardPoint, true);
}

Decimal HiLoServer::GetPayOutLow(int cardPoint) {
  return PayAt(cardPoint, false);
}

CardIds HiLoServer::GetCardDeal(int pointToBeAvoided, bool isDiscardAK) {
  CardIds drawn;
  do {
    drawn.push_back(GetCardFromList());
  } while (GetCardPoint(drawn.back()) == pointToBeAvoided ||
           (isDiscardAK && IsAceOrKing(drawn.back())));
  return drawn;
}

void HiLoServer::RequestDeal(Decimal money) {
  if (money <= 0 || !CanAfford(money) || !ResetStartGame({{Ante, money}})) return;
  _runningStake = money;
  _streak = 0;
  // No card has point 0, so only aces and kings are burnt here.
  CardIds faceUp = GetCardDeal(0, true);
  _faceUpCard = faceUp.back();
  _client.HandleStartGame(std::move(faceUp));
}

bool HiLoServer::RequestHiLo(bool isReqHigh) {
  if (!_round.IsOpen()) return false;
  ++_requests;
  const int point = GetCardPoint(_faceUpCard);
  CardIds listDealCard = GetCardDeal(point, false);
  const int deciding = listDealCard.back();
  CardIds listDealCardAfterAK;
  // The guess is judged on the ace or king itself; the replacement only becomes the next face-up
  // card.
  if (IsAceOrKing(deciding)) listDealCardAfterAK = GetCardDeal(point, true);
  _faceUpCard = listDealCardAfterAK.empty() ? deciding : listDealCardAfterAK.back();

  // Ties were burnt in the draw, so a card that is not higher is lower.
  const bool isHigher = GetCardPoint(deciding) > point;
  if (isHigher != isReqHigh) {
    _round.Lose(Ante);
    _round.Finish();
    _client.HandleLoseGame(deciding, isHigher);
    return true;
  }
  const Decimal before = _runningStake;
  _runningStake *= isReqHigh ? GetPayOutHigh(point) : GetPayOutLow(point);
  ++_streak;
  // Only the reported winnings are cut: 11 at 1.15 makes 12.65 and reports 1, while the stake
  // keeps its fraction.
  _client.HandleWinBet((_runningStake - before).Truncate(), std::move(listDealCard),
                       std::move(listDealCardAfterAK), isReqHigh);
  return true;
}

bool HiLoServer::RequestCollect() {
  if (!_round.IsOpen() || _streak == 0) return false;
  ++_requests;
  const Decimal collected = _runningStake.Truncate();
  // Settles the gain over the ante: 12.65 collected on an ante of 10 gives 12 - 10 = 2.
  _round.Settle(Ante, collected - _round.StakeOn(Ante));
  _round.Finish();
  _runningStake = 0;
  _client.HandleCollect(collected);
  return true;
}

}  // namespace quenby
