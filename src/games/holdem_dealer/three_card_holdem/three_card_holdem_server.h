// The rules and the money of Three Card Hold'em. Either decision may be a bet, a check or a fold;
// between hands each is ignored.
#pragma once

#include "engine/core/sequence.h"
#include "games/holdem_dealer/three_card_holdem/three_card_holdem_records.h"
#include "table/rules/base_game_server_three_card_holdem.h"

namespace quenby {

class ThreeCardHoldemServer : public BaseGameServerThreeCardHoldem {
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

  explicit ThreeCardHoldemServer(Client& client);

  // Deals, and settles the Pair bet.
  void RequestFlopRound(const Stakes& stakes);

 private:
  void OnRiverRound(CardHand userHand) override { _client.RiverRoundResponse(userHand); }
  void OnShowdown(ThreeCardHoldemGameResultModel model) override {
    _client.GameResultResponse(model);
  }
  void OnFold() override { _client.OnFoldResponse(); }
  bool AnswersEveryDecision() const override { return true; }

  Client& _client;
};

}  // namespace quenby
