// The rules and the money of Three Card Blackjack: a fresh deck every hand, Ace Plus settled at the
// deal, then one decision, to raise as much as the ante or to fold. A request that does not fit the
// moment is ignored.
#pragma once

#include "engine/core/sequence.h"
#include "games/blackjack/shared/three_card_settlement.h"
#include "games/blackjack/three_card/three_card_blackjack_records.h"
#include "table/rules/base_game_server.h"

namespace quenby {

class ThreeCardBlackjackServer : public BaseGameServer {
 public:
  // Each answer comes after the money has moved.
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence AnimStartGame(ThreeCardBlackjackDeal) { return {}; }
    virtual Sequence AnimEndGame(ThreeCardBlackjackShowdown) { return {}; }
  };

  explicit ThreeCardBlackjackServer(Client& client) : _client(client) {}

  void RequestStartGame(const Stakes& stakes);
  void RequestRaise(bool isRaise);

  // Between the deal and the decision.
  bool IsDecisionOpen() const { return _round.IsOpen(); }
  // Nobody folds a natural, so it is not offered.
  bool CanFold() const { return IsDecisionOpen() && !_deal.userHandRank.isBlackjack; }
  // What the raise costs.
  Decimal GetRaiseMoney() const { return _round.StakeOn(ThreeCardBlackjackBettingPhase::Ante); }
  const ThreeCardBlackjackDeal& GetDeal() const { return _deal; }

 private:
  Client& _client;
  ThreeCardBlackjackDeal _deal;
};

}  // namespace quenby
