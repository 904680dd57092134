// The rules and the money of Red Dog, played on the spread between two cards from a fresh deck: a
// pair calls a third card for three of a kind, adjacent ranks push, and on any wider spread the
// player may raise up to the ante before the third card falls inside or out.
#pragma once

#include <optional>

#include "cards/pay_table.h"
#include "engine/core/sequence.h"
#include "table/rules/base_game_server.h"

namespace quenby {

enum class RedDogBettingPhase { Ante, Raise };

// To one, on the ante and the raise alike, by the spread, widest first; the first row serves every
// wider spread.
inline constexpr int RED_DOG_WIDE_SPREAD = 4;
inline const PayTable<int> RED_DOG_SPREAD_PAYS{{RED_DOG_WIDE_SPREAD, 1}, {3, 2}, {2, 4}, {1, 5}};

struct RedDogThirdCard {
  int card2 = 0;
  Decimal winMoney;  // without the stakes; 0 on a loss or a push
  int winMoneyFactor = 0;
};

class RedDogServer : public BaseGameServer {
 public:
  // Each answer comes after the money has moved.
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence HandleStartGame(int /*card0*/, int /*card1*/, Decimal /*ante*/) { return {}; }
    virtual Sequence HandlePush() { return {}; }
    virtual Sequence HandleDuplicate(RedDogThirdCard) { return {}; }
    // `spreadCount` is the spread plus one.
    virtual Sequence HandleConsecutiveCard(RedDogThirdCard, int /*spreadCount*/) { return {}; }
  };

  static constexpr int THREE_OF_A_KIND_PAYS = 11;

  explicit RedDogServer(Client& client) : _client(client) {}

  // Deals two cards and settles a pair or adjacent ranks at once; a spread waits for the raise.
  void RequestStartGame(const Stakes& stakes);
  // False, with the decision still open, for a raise outside 0 to the ante, or one of any size
  // while the bankroll holds less than a full ante.
  bool RequestConsecutiveCard(Decimal raiseMoney);

  // 1 while the raise is open, 0 otherwise.
  int GetCurrentRound() const { return _isDeciding ? 1 : 0; }

  std::optional<int> GetSpread() const { return GetSpread(_card0, _card1); }
  Decimal GetAnte() const { return _round.StakeOn(RedDogBettingPhase::Ante); }
  // The ranks strictly between two cards, the ace always high; none for a pair.
  static std::optional<int> GetSpread(int card0, int card1);
  // To one, on the ante and the raise alike.
  static int GetSpreadPays(int spread);

 private:
  void RequestDuplicateCard();
  void RequestPush();

  Client& _client;
  int _card0 = 0;
  int _card1 = 0;
  bool _isDeciding = false;
};

}  // namespace quenby
