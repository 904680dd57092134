#include "table/rules/base_game_server.h"

#include <utility>

namespace quenby {

bool BaseGameServer::ResetStartGame(const Stakes& stakes) {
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

void BaseGameServer::DecideJackpot(JackpotHand hand, CardIds cards) {
  if (_roundListener) _roundListener->OnJackpotDecided(hand, std::move(cards));
}

}  // namespace quenby
