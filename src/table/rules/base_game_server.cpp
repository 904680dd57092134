#include "table/rules/base_game_server.h"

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

void BaseGameServer::DecideJackpot(JackpotHand hand) {
  if (_roundListener) _roundListener->OnJackpotDecided(hand);
}

}  // namespace quenby
