// The rules and the money of Caribbean Stud and Oasis Poker. A request that does not fit the
// moment is ignored.
#pragma once

#include "engine/core/sequence.h"
#include "games/stud_dealer/caribbean_stud/poker_stud_records.h"
#include "table/rules/base_game_server_poker.h"

namespace quenby {

class PokerStudServer : public BaseGameServerPoker {
 public:
  enum class Moment { Entry, Decide, Switched };

  // Each answer comes after the money has moved. As it stands it is a table that shows nothing.
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence AnimDealCard(CardIds, CardIds, CardHand, SixCardBonusResult) { return {}; }
    virtual Sequence AnimSwitchCard(CardIds, CardIds, CardHand, int) { return {}; }
    virtual Sequence AnimateResult(PokerStudResultResponse) { return {}; }
    virtual Sequence AnimFoldAndRestart() { return {}; }
  };

  explicit PokerStudServer(Client& client) : _client(client) {}

  // Oasis Poker offers one switch before the raise; the rules are otherwise the same.
  void RequestDealCard(const Stakes& stakes, PokerStudGameVariant variant);
  // Gives up the listed cards for as many new ones, for the fee of their number.
  void RequestSwitchCard(const CardIds& listCardWillSwitch);
  void RequestBet();
  void RequestFold();

  Moment GetCurrentRound() const { return _moment; }
  const CardIds& GetListUserCard() const { return _listUserCard; }
  const CardHand& GetDealerHand() const { return _dealerHand; }
  // Ace-king high or better.
  static bool IsQualified(const CardIds& dealerCards);
  static int FeeOfSwitch(size_t cardCount) { return SWITCH_FEE_ANTES.at(cardCount); }

 private:
  Client& _client;
  Moment _moment = Moment::Entry;
  CardIds _listUserCard;
  CardIds _listDealerCard;
  CardHand _userHand;
  CardHand _dealerHand;
};

}  // namespace quenby
