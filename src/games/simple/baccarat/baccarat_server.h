// The rules and the money of Baccarat, punto banco from a six-deck shoe that lasts across coups.
// The player backs Player, and may add a Tie bet of the same size.
#pragma once

#include "engine/core/sequence.h"
#include "table/rules/base_game_server.h"

namespace quenby {

enum class BaccaratBettingPhase { Player, Tie };

// One dealt coup, settled. The hands hold their cards in the order they were drawn.
struct BaccaratCoup {
  CardIds userCards;
  CardIds bankerCards;
  int userPoint2Card = 0;  // the points of the first two cards
  int dealerPoint2Card = 0;
  int userPoint3Card = 0;  // the final points
  int dealerPoint3Card = 0;

  Decimal ante;      // the Player stake
  Decimal winMoney;  // what the banner shows: the ante on a win or a tie, 9 antes on a Tie win,
                     // minus the ante on a loss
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
  // A tie with the Tie bet returns this many antes: the Player stake, and the Tie bet's stake and
  // winnings at 7 to 1.
  static constexpr int TIE_RETURNS = 9;

  explicit BaccaratServer(Client& client) : _client(client) {}

  // Debits the Player stake, and as much again with the Tie bet, deals and settles the coup.
  // Nothing happens for a wager below 1, one the bankroll cannot cover, or while a coup is open.
  void RequestStartGame(Decimal betMoney, bool isTieBet);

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
