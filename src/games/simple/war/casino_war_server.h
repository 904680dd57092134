// The rules and the money of Casino War: a card each from six fresh decks, the higher rank wins,
// and equal ranks offer one war or a surrender of half the ante.
#pragma once

#include "cards/pay_table.h"
#include "engine/core/sequence.h"
#include "table/rules/base_game_server.h"

namespace quenby {

enum class CasinoWarBettingPhase { Ante, Tie, War };

// How a round ended, as the table shows it.
enum class WarEndGameType { USER_WIN = 1, DEALER_WIN, TIE_AFTER_WAR, WIN_AFTER_WAR };

// To one: the ante on a higher card, and the war stake after a war, the ante pushing.
inline const PayTable<WarEndGameType> CASINO_WAR_PAYS{{WarEndGameType::USER_WIN, 1},
                                                      {WarEndGameType::WIN_AFTER_WAR, 1},
                                                      {WarEndGameType::TIE_AFTER_WAR, 1}};
// The Tie bet on first cards of one rank.
inline const PayTable<bool> CASINO_WAR_TIE_PAYS{{true, 10}};

struct CasinoWarCards {
  int userCardID = 0;
  int dealerCardID = 0;
  int userPoint = 0;
  int dealerPoint = 0;
};

class CasinoWarServer : public BaseGameServer {
 public:
  // Each answer comes after the money has moved.
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence HandleStartGame(CasinoWarCards) { return {}; }
    // The first cards tied: the Tie bet's winnings without its stake, 0 when none stood.
    virtual Sequence HandleTie(Decimal) { return {}; }
    virtual Sequence HandleSurrender(Decimal) { return {}; }
    virtual Sequence HandleEnterWar(Decimal, CasinoWarCards) { return {}; }
    // The winnings without the stakes.
    virtual Sequence HandleEndGame(WarEndGameType, Decimal) { return {}; }
  };

  static constexpr int DECKS = 6;

  explicit CasinoWarServer(Client& client) : _client(client) {}

  // Deals the first cards. Different ranks settle the round at once; equal ranks settle the Tie
  // bet and leave war or surrender open.
  void RequestStartGame(const Stakes& stakes);
  // False, with the decision still open, when the bankroll cannot cover a second ante.
  bool RequestWar();
  void RequestSurrender();

  // 1 while war or surrender is open, 0 otherwise.
  int GetCurrentRound() const { return _isDeciding ? 1 : 0; }

 private:
  CasinoWarCards DrawCards();
  void Settle(bool isInWar);

  Client& _client;
  CasinoWarCards _cards;
  bool _isDeciding = false;
};

}  // namespace quenby
