// The rules and the money of Baccarat, punto banco from a six-deck shoe that lasts across coups.
// The player backs Player, and may add a Tie bet of the same size.
#pragma once

#include "cards/pay_table.h"
#include "engine/core/sequence.h"
#include "table/rules/base_game_server.h"

namespace quenby {

enum class BaccaratBettingPhase { Player, Tie };

enum class BaccaratOutcome { PlayerWins, Tie, BankerWins };

// To one; an outcome without a row loses. A tie returns the Player stake.
inline const PayTable<BaccaratOutcome> BACCARAT_PLAYER_PAYS{{BaccaratOutcome::PlayerWins, 1},
                                                            {BaccaratOutcome::Tie, 0}};
inline const PayTable<BaccaratOutcome> BACCARAT_TIE_PAYS{{BaccaratOutcome::Tie, 7}};

// One dealt coup, settled. The hands hold their cards in the order they were drawn.
struct BaccaratCoup {
  CardIds userCards;
  CardIds bankerCards;
  int userPoint2Card = 0;  // the points of the first two cards
  int dealerPoint2Card = 0;
  int userPoint3Card = 0;  // the final points
  int dealerPoint3Card = 0;

  BaccaratOutcome outcome = BaccaratOutcome::Tie;
  Decimal ante;  // the Player stake
  // What the banner shows: the ante on a Player win or a tie, all that a Tie win returns, and
  // minus the ante on a loss.
  Decimal winMoney;
  bool isTieBet = false;
  bool isTieWin = false;
  bool isTie = false;
};

class BaccaratServer : public BaseGameServer {
 public:
  // The coup comes after the money has moved.
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence HandleStartGame(BaccaratCoup) { return {}; }
  };

  static constexpr int DECKS = 6;
  static constexpr int SHOE_CARDS = DECKS * Card::DECK_SIZE;
  // A coup takes at most six cards, so the shoe is topped up before one could run it dry.
  static constexpr int REFILL_AT = 5;
  // Below this the table offers chips rather than a wager.
  static constexpr int MIN_BANKROLL = 6;
  // The slider reaches this share of the bankroll.
  static constexpr int BANKROLL_PER_WAGER = 12;

  explicit BaccaratServer(Client& client) : _client(client) {}

  // Debits the Player stake, and as much again with the Tie bet, deals and settles the coup.
  // Nothing happens for a wager below 1, one the bankroll cannot cover, or while a coup is open.
  void RequestStartGame(Decimal betMoney, bool isTieBet);
  // Closes the coup once the table has shown it, so that no other is dealt over its cards.
  void RequestEndgame() { _round.Finish(); }

  // The ace counts 1, the ten and the court cards 0.
  static int GetPointOfCard(int cardID);
  static int GetPointOfHand(const CardIds& cards);
  // Whether the Banker draws on `bankerPoint` when the Player drew a card of `thirdCardPoint`;
  // with no third card for the Player, pass -1.
  static bool DoesBankerDraw(int bankerPoint, int thirdCardPoint);

  int GetShoeCount() const { return _shoe.Count(); }

 private:
  Client& _client;
};

}  // namespace quenby
