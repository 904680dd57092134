// The base of every rules engine: a shoe and the ledger of the hand. An engine sees no view and no
// settings panel, so the same one plays on screen and in the lab.
#pragma once

#include "table/rules/jackpot_hand.h"
#include "table/rules/round.h"
#include "table/rules/shoe.h"

namespace quenby {

// What every table must hear from its engine, whatever the game.
class RoundListener {
 public:
  virtual void OnRoundBegun() = 0;
  // `cards` are those that make the hand, which the player must see before hearing of the win.
  virtual void OnJackpotDecided(JackpotHand hand, CardIds cards) = 0;

 protected:
  ~RoundListener() = default;
};

class BaseGameServer {
 public:
  // What one more card could win, and what the hand loses without it.
  struct HigherHandMoney {
    Decimal winMoney;
    Decimal loseMoney;
  };

  virtual ~BaseGameServer() = default;

  Round& GetRound() { return _round; }
  const Round& GetRound() const { return _round; }
  void SetRoundListener(RoundListener* listener) { _roundListener = listener; }

  virtual HigherHandMoney GetHigherHandRankWinMoney() const { return {}; }

 protected:
  // Begins a hand and debits its stakes. False, with nothing changed, while a hand is open or when
  // nothing is staked.
  [[nodiscard]] bool ResetStartGame(const Stakes& stakes);
  // Begins a hand at a table where the stakes come later, as blinds do.
  [[nodiscard]] bool ResetStartGame();

  void GenerateCard(int deckCount) { _shoe.Fill(deckCount); }
  int GetCardFromList(int deckCount = 1) { return _shoe.Draw(deckCount); }
  CardIds DrawCards(int count, int deckCount = 1);
  // Whether the bankroll covers a stake that is yet to be debited.
  static bool CanAfford(Decimal amount);

  // Call it as soon as the jackpot's cards are in play. If this hand took the jackpot bet, a win is
  // credited now and waits for the scene to show it, once `cards` lie face up.
  void DecideJackpot(JackpotHand hand, CardIds cards);

  Round _round;
  Shoe _shoe;

 private:
  RoundListener* _roundListener = nullptr;
};

}  // namespace quenby
