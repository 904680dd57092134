/*
 * Opens a hand on the round, draws cards from the shoe and passes news to a listener, if one is
 * set.
 */
#include "table/rules/base_game_server.h"

#include <utility>

#include "app/wallet/user_controller.h"

namespace quenby {

bool BaseGameServer::ResetStartGame(const Stakes& stakes) {
  // The total is checked first because the other overload already opens the round. OnRoundBegun
  // therefore runs before these stakes are in it.
  if (stakes.Total() <= 0 || !ResetStartGame()) return false;
  _round.Stake(stakes);
  return true;
}

bool BaseGameServer::ResetStartGame() {
  if (_round.IsOpen()) return false;
  _round.Begin();
  if (_roundListener) _roundListener->OnRoundBegun();
  return true;
}

CardIds BaseGameServer::DrawCards(int count, int deckCount) {
  CardIds ids(count);
  for (int& id : ids) id = GetCardFromList(deckCount);
  return ids;
}

bool BaseGameServer::CanAfford(Decimal amount) {
  return UserController::GetInstance().BankRoll() >= amount;
}

void BaseGameServer::DecideJackpot(JackpotHand hand, CardIds cards) {
  if (_roundListener) _roundListener->OnJackpotDecided(hand, std::move(cards));
}

}  // namespace quenby
