// The rules and the money of Sic Bo: three dice, and every slot that they win pays its factor.
#pragma once

#include "engine/core/sequence.h"
#include "games/dice/sicbo/sicbo_records.h"
#include "table/rules/base_game_server.h"

namespace quenby {

class SicboServer : public BaseGameServer {
 public:
  // The answer comes after every slot is settled. As it stands it is a table that shows nothing.
  class Client {
   public:
    virtual ~Client() = default;
    virtual void AnimResult(SicboRollResult) {}
  };

  explicit SicboServer(Client& client) : _client(client) {}

  // Debits the stakes, rolls and settles each slot at once. Ignored with nothing staked.
  void RequestStartGame(const Stakes& stakes);

  // Every slot that the dice win, in the order of the slots.
  static std::vector<SicboBetSlotType> GetListBetSlotWinFromDices(const SicboDice& dice);
  // The pay factor of a slot for these dice, to one.
  static int GetMoneyWinFactorOfBetSlot(SicboBetSlotType slot, const SicboDice& dice);
  static int CountDiceAppearTimesInListDice(const SicboDice& dice, int face);

 private:
  Client& _client;
};

}  // namespace quenby
