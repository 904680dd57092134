// The rules and the money of Three Card Rummy, where the fewer points win. Between hands a decision
// is ignored.
#pragma once

#include "engine/core/sequence.h"
#include "games/three_card/three_card_rummy/three_card_rummy_records.h"
#include "table/rules/base_game_server_poker.h"

namespace quenby {

class ThreeCardRummyServer : public BaseGameServerPoker {
 public:
  // Each answer comes after the money has moved.
  class Client {
   public:
    virtual ~Client() = default;

    // Pair Plus and Bonus are settled at the deal.
    virtual Sequence AnimStartGame(ThreeCardRummyDeal) { return {}; }
    virtual Sequence AnimEndGame(ThreeCardRummyShowdown) { return {}; }
  };

  explicit ThreeCardRummyServer(Client& client) : _client(client) {}

  void RequestStartGame(const Stakes& stakes);
  // The raise costs one more ante, and is refused (false) while the bankroll can't cover it.
  bool RequestRaise(bool isRaise);

  // 1 while the player decides, 0 otherwise.
  int GetCurrentRound() const { return _isDeciding ? 1 : 0; }
  int GetPlayerPoints() const { return _playerPoints; }
  Decimal GetRaiseMoney() const { return _round.StakeOn(ThreeCardRummyBettingPhase::Ante); }

  static ThreeCardRummyBonusBetWinType GetBonusWinType(const CardHand& pairPlusHand, int points);
  static ThreeCardRummyRaisePay GetRaisePay(int points);

 private:
  Client& _client;
  CardIds _listUserCard;
  CardIds _listDealerCard;
  int _playerPoints = 0;
  bool _isDeciding = false;
};

}  // namespace quenby
