// The rules and the money of Nine Card Fortune Flush: nine cards to the player and no dealer, every
// bet judged by the longest one-suit group of the colour that the player chose. A request that does
// not fit the moment is ignored.
#pragma once

#include "engine/core/sequence.h"
#include "games/flush/nine_card/nine_card_records.h"
#include "table/rules/base_game_server.h"

namespace quenby {

class NineCardFortuneFlushServer : public BaseGameServer {
 public:
  // Each answer comes after the money has moved. As it stands it is a table that shows nothing.
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence AnimStartGame(NineCardStartModel) { return {}; }
    virtual Sequence AnimEndGame(NineCardEndModel) { return {}; }
  };

  explicit NineCardFortuneFlushServer(Client& client) : _client(client) {}

  // Debits the ante and the side bets, deals nine cards and settles the First 3.
  void RequestStartGame(const Stakes& stakes, bool isRed);
  // A raise of one more ante, or a fold; then every other bet is settled.
  void RequestEndGame(bool isRaise);

  // 1 while the player is to raise or fold, else 0.
  int GetCurrentRound() const { return _isDecisionOpen ? 1 : 0; }
  Decimal GetAnte() const;
  bool IsRed() const { return _color == FlushColor::Red; }
  const CardIds& GetCards() const { return _listUserCard; }
  // The longest flush, straight and straight flush among all nine cards, of any suit.
  void GetPlayerHighestHand(int& flush, int& straight, int& straightFlush) const;

  // Cards ranked for a colour.
  static HighCardFlushCardHand RankForColour(const CardIds& cards, FlushColor color);

 private:
  CardIds Cards(int first, int count) const;
  NineCardSideBetResult SettleSideBet(NineCardFortuneFlushBettingPhase spot,
                                      const LoneHandPays& pays, const CardIds& cards);

  Client& _client;
  CardIds _listUserCard;
  HighCardFlushCardHand _userHand;
  FlushColor _color = FlushColor::Red;
  bool _isDecisionOpen = false;
};

}  // namespace quenby
