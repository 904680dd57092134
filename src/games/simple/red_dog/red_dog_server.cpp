/*
 * Plays a hand in one or two calls, depending on the spread of the first two cards.
 * RequestStartGame either ends the hand itself, on a pair or adjacent ranks, or sets _isDeciding
 * and leaves the rest to RequestConsecutiveCard. The branch that ends the hand settles its stakes,
 * calls Finish and only then answers the client.
 */
#include "games/simple/red_dog/red_dog_server.h"

#include <algorithm>
#include <cstdlib>

#include "cards/card_utils.h"

namespace quenby {
namespace {

using enum RedDogBettingPhase;
using CardUtils::GetCardRankNumber;

}  // namespace

std::optional<int> RedDogServer::GetSpread(int card0, int card1) {
  const int apart = std::abs(GetCardRankNumber(card0) - GetCardRankNumber(card1));
  if (apart == 0) return std::nullopt;
  return apart - 1;
}

int RedDogServer::GetSpreadPays(int spread) {
  // Spreads above 4 share the row for 4, so 7 pays 1 to 1.
  return static_cast<int>(
      RED_DOG_SPREAD_PAYS.Pay(std::clamp(spread, 1, RED_DOG_WIDE_SPREAD)).ToInt64());
}

void RedDogServer::RequestStartGame(const Stakes& stakes) {
  if (stakes[Ante] <= 0 || !CanAfford(stakes.Total()) || !ResetStartGame(stakes)) return;
  GenerateCard(1);
  _card0 = GetCardFromList();
  _card1 = GetCardFromList();
  _client.HandleStartGame(_card0, _card1, _round.StakeOn(Ante));
  const std::optional<int> spread = GetSpread(_card0, _card1);
  // The pair is tested first because it has no spread, and the next test dereferences the
  // optional.
  if (!spread) return RequestDuplicateCard();
  if (*spread == 0) return RequestPush();
  _isDeciding = true;
}

void RedDogServer::RequestPush() {
  _round.Push(Ante);
  _round.Finish();
  _client.HandlePush();
}

void RedDogServer::RequestDuplicateCard() {
  RedDogThirdCard third{.card2 = GetCardFromList()};
  if (GetCardRankNumber(third.card2) == GetCardRankNumber(_card0)) {
    third.winMoneyFactor = THREE_OF_A_KIND_PAYS;
    third.winMoney = _round.StakeOn(Ante) * THREE_OF_A_KIND_PAYS;
  }
  _round.Settle(Ante, third.winMoney);
  _round.Finish();
  _client.HandleDuplicate(third);
}

bool RedDogServer::RequestConsecutiveCard(Decimal raiseMoney) {
  const Decimal ante = _round.StakeOn(Ante);
  if (!_isDeciding || raiseMoney < 0 || raiseMoney > ante) return false;
  if (raiseMoney > 0 && !CanAfford(ante)) return false;
  _isDeciding = false;
  if (raiseMoney > 0) _round.Stake(Raise, raiseMoney);

  RedDogThirdCard third{.card2 = GetCardFromList()};
  // The braces choose the overload that returns values; the two-argument one would leave
  // references to temporaries already gone.
  const auto [low, high] = std::minmax({GetCardRankNumber(_card0), GetCardRankNumber(_card1)});
  const int rank = GetCardRankNumber(third.card2);
  // A third card level with either end loses. Between 5 and 9, a 7 pays 2 to 1 for spread 3, so an
  // ante of 10 and a raise of 4 win 28.
  if (low < rank && rank < high) {
    third.winMoneyFactor = GetSpreadPays(high - low - 1);
    third.winMoney = (ante + raiseMoney) * third.winMoneyFactor;
    _round.Settle(Ante, ante * third.winMoneyFactor);
    if (raiseMoney > 0) _round.Settle(Raise, raiseMoney * third.winMoneyFactor);
  } else {
    _round.Lose(Ante);
    if (raiseMoney > 0) _round.Lose(Raise);
  }
  _round.Finish();
  _client.HandleConsecutiveCard(third, high - low);
  return true;
}

}  // namespace quenby
