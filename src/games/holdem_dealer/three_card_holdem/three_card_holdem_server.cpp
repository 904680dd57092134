/*
 * Opens a hand on top of the base rules: the deal comes first, and the client hears of the flop
 * round only if DealHoldem returns true.
 */
#include "games/holdem_dealer/three_card_holdem/three_card_holdem_server.h"

namespace quenby {
namespace {

using enum ThreeCardHoldemBettingPhase;

}  // namespace

ThreeCardHoldemServer::ThreeCardHoldemServer(Client& client)
    : BaseGameServerThreeCardHoldem({Ante, Pair, FlopBet, RiverBet}), _client(client) {}

void ThreeCardHoldemServer::RequestFlopRound(const Stakes& stakes) {
  if (!DealHoldem(stakes)) return;
  _client.FlopRoundResponse(_cards, BestUserHand(1), PairWinType());
}

}  // namespace quenby
