// The rules and the money of Three Card Hold'em. Between hands a decision is ignored.
#pragma once

#include "engine/core/sequence.h"
#include "games/holdem_dealer/shared/morvane_round.h"
#include "games/holdem_dealer/shared/poker_vm_start_game_model.h"
#include "games/holdem_dealer/three_card_holdem/three_card_holdem_records.h"
#include "table/rules/base_game_server_poker.h"

namespace quenby {

class ThreeCardHoldemServer : public BaseGameServerPoker {
 public:
  // Each answer comes after the money has moved, with the player's best hand so far.
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence FlopRoundResponse(PokerVMStartGameModel, CardHand, PairBetWinType) {
      return {};
    }
    virtual Sequence RiverRoundResponse(CardHand) { return {}; }
    virtual Sequence GameResultResponse(ThreeCardHoldemGameResultModel) { return {}; }
    virtual Sequence OnFoldResponse() { return {}; }
  };

  explicit ThreeCardHoldemServer(Client& client) : _client(client) {}

  // Deals, and settles the Pair bet.
  void RequestFlopRound(const Stakes& stakes);
  void RequestBet();
  void RequestCheck();
  void RequestFold();

  // Turn at the first decision, River at the second.
  MorvaneRound GetCurrentRound() const { return _currentRound; }
  // What either decision's bet costs.
  Decimal GetBetMoney() const { return _round.StakeOn(ThreeCardHoldemBettingPhase::Ante); }

 private:
  void NextStreet();
  void Showdown();
  void Finish();
  CardHand BestHand(const CardIds& holeCards, int boardCount) const;

  Client& _client;
  MorvaneRound _currentRound = MorvaneRound::Entry;
  PokerVMStartGameModel _cards;
};

}  // namespace quenby
