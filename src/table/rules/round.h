// The ledger of one hand, and a rules engine's only way to the bankroll. A stake is debited when it
// is placed and a win is credited when it is decided, so leaving during a reveal loses nothing and
// leaving an undecided hand forfeits its stakes. Chips that arrive from anywhere else during the
// hand (a refill, an advert, the slot machine) never pass through here, and so are never winnings.
#pragma once

#include <vector>

#include "cards/side_bet_result.h"
#include "table/rules/stakes.h"

namespace quenby {

class Round {
 public:
  struct Bet {
    Decimal stake;
    Decimal returned;  // Stake and winnings together; 0 for a loss.
    bool settled = false;
    // Lost without a stake ever being laid: a banker's payment, a fee.
    bool charged = false;

    // The winnings alone: 0 for a push, negative for a loss.
    Decimal Net() const { return returned - stake; }
  };

  // Forgets the last hand, whose figures can be read until now.
  void Begin();
  // Ends the hand. Whatever is still unsettled is lost.
  void Finish();
  bool IsOpen() const { return _isOpen; }

  // Debits an amount and adds it to a bet. The scene has tested that the bankroll covers it.
  void Stake(SpotId spot, Decimal amount);
  void Stake(const Stakes& stakes);
  // Gives back the whole stake of a bet that is still open, as if it had never been placed.
  void Withdraw(SpotId spot);

  // Settles a bet, crediting its stake plus `net`: the winnings, 0 for a push, down to minus the
  // stake for a loss. A bonus is a bet with no stake. Settling a bet again is a fault and pays
  // nothing.
  void Settle(SpotId spot, Decimal net);
  void Push(SpotId spot) { Settle(spot, 0); }
  void Lose(SpotId spot) { Settle(spot, -StakeOn(spot)); }
  // Takes an amount lost on a spot where nothing lay, as a banker pays a seat or a fee is paid: it
  // is debited and settled at once, and the balance on screen holds it back until it is shown.
  void Charge(SpotId spot, Decimal amount);
  // Settles a bet at `payOut` to one, where 0 loses.
  SideBetResult SettleAt(SpotId spot, Decimal payOut);

  // Money of the hand that belongs to no spot, such as a fee or the jackpot.
  void Debit(Decimal amount);
  void Credit(Decimal amount);

  Bet operator[](SpotId spot) const;
  Decimal StakeOn(SpotId spot) const { return (*this)[spot].stake; }
  // Every spot with a stake or a win.
  std::vector<SpotId> Spots() const;
  // What the hand has done to the bankroll so far.
  Decimal Net() const { return _net; }

 private:
  // Adds to a bet, and returns what is to be debited for it.
  Decimal Record(SpotId spot, Decimal amount);
  Bet& BetOn(SpotId spot);

  std::vector<Bet> _bets;
  Decimal _net;
  bool _isOpen = false;
};

}  // namespace quenby
