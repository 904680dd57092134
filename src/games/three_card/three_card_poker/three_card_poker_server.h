// The rules and the money of Three Card Poker in its four variants. The first three deal three
// cards each and ask one decision; hold'em is played by the rules that it shares with Three Card
// Hold'em. A decision that does not fit the moment is ignored.
#pragma once

#include "engine/core/sequence.h"
#include "games/three_card/three_card_poker/three_card_poker_records.h"
#include "table/rules/base_game_server_three_card_holdem.h"

namespace quenby {

class ThreeCardPokerServer : public BaseGameServerThreeCardHoldem {
 public:
  // Each answer comes after the money has moved.
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence AnimStartGame(ThreeCardPokerDeal) { return {}; }
    virtual Sequence AnimStartGame3CardHoldem(PokerVMStartGameModel, CardHand, PairSuitedWinType) {
      return {};
    }
    // After the first hold'em raise, with the player's best hand of two board cards.
    virtual Sequence AnimFirstRaiseThreeCardHoldem(CardHand) { return {}; }
    virtual Sequence AnimEndGame(ThreeCardPokerShowdown) { return {}; }
    virtual Sequence AnimEndGame3CardHoldem(ThreeCardHoldemShowdown) { return {}; }
  };

  explicit ThreeCardPokerServer(Client& client);

  // Stakes that the variant does not offer are left on the table; the Blind is the ante's copy.
  void RequestStartGame(const Stakes& stakes, ThreeCardPokerVariant variant);
  // The decision of the first three variants: 0 folds, 1 plays one ante, 3 three antes where the
  // deal allowed it.
  void RequestPlay(int raiseCount);

  // Turn while a decision is awaited.
  MorvaneRound GetCurrentRound() const;
  ThreeCardPokerVariant GetVariant() const { return _variant; }
  // What a Face Up hand of this ante pays to play, and never gets back.
  static Decimal FeeToPlay(Decimal ante) { return (ante / 100).Round(); }

 private:
  void StartThreeCard();
  void OnRiverRound(CardHand userHand) override { _client.AnimFirstRaiseThreeCardHoldem(userHand); }
  void OnShowdown(ThreeCardHoldemGameResultModel model) override;
  void OnFold() override;
  void BeforeFinish(bool isFold) override;
  void SettleMainBets(const ThreeCardPokerShowdown& showdown);

  Client& _client;
  ThreeCardPokerVariant _variant = ThreeCardPokerVariant::Standard;
  int _raiseCountAllow = 0;  // 0 unless a decision of the first three variants is awaited
  ThreeCardHoldemShowdown _holdemEnd;
};

}  // namespace quenby
