// The rules and the money of Four Card Poker in its three variants. Standard and Four Card Prime
// play the player's best four of five against the dealer's best four of six; No Flop Pineapple
// deals three cards each and three to the board, and the player discards one before deciding. A
// request that does not fit the moment is ignored.
#pragma once

#include "engine/core/sequence.h"
#include "games/four_card/four_card_records.h"
#include "table/rules/base_game_server_poker.h"
#include "table/rules/morvane_round.h"
#include "table/rules/stakes.h"

namespace quenby {

class FourCardPokerServer : public BaseGameServerPoker {
 public:
  // Each answer comes after the money has moved.
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence HandleStartGame(FourCardDeal) { return {}; }
    virtual Sequence HandleStartGameNoFlopPineApple(FourCardDeal) { return {}; }
    virtual Sequence HandleEndGame(FourCardShowdown) { return {}; }
    virtual Sequence HandleEndGameNoFlopPineApple(FourCardShowdown) { return {}; }
  };

  explicit FourCardPokerServer(Client& client) : _client(client) {}

  void SetAceUpPays(PayTable<FourCardPokerAceUPWinType> pays) { _aceUpPays = std::move(pays); }
  void SetAceBabyPays(PayTable<FourCardPokerAceBabyWinType> pays) {
    _aceBabyPays = std::move(pays);
  }

  // Stakes that the variant does not offer are left on the table.
  void RequestStartGame(Stakes stakes, FourCardPokerVariant variant);
  // No Flop Pineapple: throws one of the player's three cards away, and pays the ante bonus and the
  // Pocket Pair on the hand that is left.
  std::optional<NoFlopPineappleDiscard> RequestUserDiscard(int cardID);
  // 1 to 3 antes, at No Flop Pineapple exactly 2.
  void RequestRaise(int betCount);
  void RequestFold();

  // Flop while the discard or the raise is awaited, Turn while No Flop Pineapple's raise is after
  // the discard, Entry between hands.
  MorvaneRound GetCurrentRound() const { return _currentRound; }
  FourCardPokerVariant GetVariant() const { return _variant; }
  const FourCardDeal& GetDeal() const { return _deal; }

  static FourCardPokerAceUPWinType GetAceUpWinType(const CardHand& userHand);
  static FourCardPokerAceBabyWinType GetAceBabyWinType(const CardIds& dealt,
                                                       const CardHand& userHand);
  static bool IsPrime(const CardIds& dealt);
  static FourCardPokerBonusWinType GetBonusWinType(const CardHand& userHand);
  static NoFlopPineappleAnteBonusWinType GetAnteBonusWinType(const CardHand& userHand);
  static NoFlopPineapplePocketPairWinType GetPocketPairWinType(const CardIds& kept,
                                                               const CardHand& userHand);

 private:
  void DealFiveAndSix();
  void DealNoFlopPineapple();
  void RequestEndGame(int betCount);
  void RequestEndGameNoFlopPineapple(bool isRaise);
  void SettleStandard(FourCardShowdown& showdown);
  void SettlePrime(FourCardShowdown& showdown);
  CardHand DealerHand() const;
  std::pair<CardHand, int> DealerHandNoFlopPineapple() const;

  Client& _client;
  PayTable<FourCardPokerAceUPWinType> _aceUpPays;
  PayTable<FourCardPokerAceBabyWinType> _aceBabyPays;
  FourCardPokerVariant _variant = FourCardPokerVariant::Standard;
  MorvaneRound _currentRound = MorvaneRound::Entry;
  FourCardDeal _deal;
};

}  // namespace quenby
