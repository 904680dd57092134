// The rules and the money of Roulette Poker: one hand of five from six decks decides every slot.
#pragma once

#include "engine/core/sequence.h"
#include "games/dice/poker_bo/poker_bo_records.h"
#include "table/rules/base_game_server_poker.h"

namespace quenby {

class PokerBoServer : public BaseGameServerPoker {
 public:
  // The answer comes after every slot is settled. As it stands it is a table that shows nothing.
  class Client {
   public:
    virtual ~Client() = default;
    virtual void HandleEndGame(PokerBoResult) {}
  };

  explicit PokerBoServer(Client& client) : _client(client) {}

  // Debits the stakes, deals from a fresh shoe and settles each slot at once. Ignored with nothing
  // staked.
  void RequestStartGame(const Stakes& stakes);

  const CardIds& GetListUserCard() const { return _listUserCard; }

 private:
  Client& _client;
  CardIds _listUserCard;
};

}  // namespace quenby
