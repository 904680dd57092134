// The rules and the money of Crazy Four Poker: five cards each, the best four count. The Queen Up
// is settled at the deal, everything else when the player plays or folds. A decision between hands
// is ignored.
#pragma once

#include "engine/core/sequence.h"
#include "games/four_card/crazy_four_records.h"
#include "table/rules/base_game_server_poker.h"
#include "table/rules/morvane_round.h"
#include "table/rules/stakes.h"

namespace quenby {

class CrazyFourPokerServer : public BaseGameServerPoker {
 public:
  // Each answer comes after the money has moved.
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence HandleStartGame(CrazyFourDeal) { return {}; }
    virtual Sequence HandleEndGame(CrazyFourShowdown) { return {}; }
  };

  explicit CrazyFourPokerServer(Client& client) : _client(client) {}

  void SetQueenUpPays(PayTable<int> pays) { _queenUpPays = std::move(pays); }

  // The Super Bonus is staked at the ante's amount, whatever `stakes` holds for it.
  void RequestStartGame(Stakes stakes);
  // Plays 1 or 3 antes, 3 only on a pair of aces or better.
  void RequestRaise(int betCount);
  void RequestFold() { RequestEndGame(0); }

  // Flop while the decision is awaited, Entry between hands.
  MorvaneRound GetCurrentRound() const {
    return _isDealt ? MorvaneRound::Flop : MorvaneRound::Entry;
  }
  bool CanPlay3() const { return _deal.canPlay3; }

  static CrazyFourPokerSuperBonusWinType GetSuperBonusWinType(const CardIds& dealt,
                                                              const CardHand& bestFour);

 private:
  void RequestEndGame(int betCount);
  void SettleSuperBonus(CrazyFourShowdown& showdown);
  void SettleAnteAndPlay(CrazyFourShowdown& showdown);

  Client& _client;
  PayTable<int> _queenUpPays;
  CrazyFourDeal _deal;
  bool _isDealt = false;
};

}  // namespace quenby
