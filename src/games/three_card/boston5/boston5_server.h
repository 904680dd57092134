// The rules and the money of Boston 5: five cards against the dealer's five, with no fold. Between
// hands the second wager is ignored.
#pragma once

#include "engine/core/sequence.h"
#include "games/three_card/boston5/boston5_records.h"
#include "table/rules/base_game_server_poker.h"

namespace quenby {

class Boston5Server : public BaseGameServerPoker {
 public:
  // Each answer comes after the money has moved.
  class Client {
   public:
    virtual ~Client() = default;

    // The three-card bonus is settled at the deal.
    virtual Sequence HandleStartGame(Boston5Deal) { return {}; }
    virtual Sequence HandleBet(Boston5Showdown) { return {}; }
  };

  // The deal takes the ante three times; the bonus is one more, and the second wager two.
  static constexpr int DEAL_ANTES = 3;
  static constexpr int SECOND_WAGER_ANTES = 2;

  explicit Boston5Server(Client& client) : _client(client) {}

  void RequestStartGame(Decimal ante, bool betBonus);
  // The second wager: the player's last two cards, and the showdown.
  void RequestBet();

  // 1 while the second wager is awaited, 0 otherwise.
  int GetCurrentRound() const { return _round.IsOpen() ? 1 : 0; }
  Decimal GetAnte() const { return _round.StakeOn(Boston5BettingPhase::Ante); }

 private:
  Client& _client;
  CardIds _listUserCard;
  CardIds _listDealerCard;
};

}  // namespace quenby
