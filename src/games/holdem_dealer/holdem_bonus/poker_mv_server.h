// The rules and the money of Texas Hold'em Bonus. A request that does not fit the moment is
// ignored.
#pragma once

#include "engine/core/sequence.h"
#include "games/holdem_dealer/holdem_bonus/mv_records.h"
#include "table/rules/base_game_server_poker.h"
#include "table/rules/morvane_round.h"
#include "table/rules/poker_vm_start_game_model.h"

namespace quenby {

class PokerMVServer : public BaseGameServerPoker {
 public:
  // Each answer comes after the money has moved. As it stands it is a table that shows nothing.
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence StartGameResponse(PokerVMStartGameModel) { return {}; }
    virtual Sequence FlopRoundResponse(CardHand) { return {}; }
    virtual Sequence AnimTurnRound(CardHand) { return {}; }
    virtual Sequence RiverRoundResponse(PokerVMGameResultModel) { return {}; }
    virtual Sequence AnimFoldAndRestart(MvSideBetResults) { return {}; }
  };

  explicit PokerMVServer(Client& client) : _client(client) {}

  void RequestStartGame(const Stakes& stakes);
  void RequestBet();
  void RequestCheck();
  void RequestFold();

  MorvaneRound GetCurrentRound() const { return _currentRound; }
  const CardIds& GetListUserCard() const { return _cards.listUserCard; }
  // What a bet costs now, and the spot it is laid on.
  Decimal GetBetMoney() const;
  MorvaneBettingPhase GetBetSpot() const;

 private:
  void NextStreet();
  void Showdown();
  void SettleMainBets(CardHandCompareResult result, const CardHand& userHand);
  MvSideBetResults SettleSideBetsAndFinish();
  CardIds UserCards(int boardCount) const;

  Client& _client;
  MorvaneRound _currentRound = MorvaneRound::Entry;
  PokerVMStartGameModel _cards;
};

}  // namespace quenby
