// What Last Bet and Rebet lay. The wallet keeps one amount for each slot across tables and runs;
// the rest lasts for one visit to a table.
#pragma once

#include <optional>

#include "table/betting/betting_plan.h"

namespace quenby {

class BetMemory {
 public:
  // Notes the stakes of a hand that is being dealt.
  void Remember(const BettingPlan& plan, const Stakes& stakes);
  // Notes a stake just laid, for a bet whose Last Bet follows what is laid.
  void NoteLaid(const BetPhase& phase, Decimal stake);
  // Notes a stake the player has confirmed, for a bet whose Last Bet follows what is confirmed.
  void NoteConfirmed(const BetPhase& phase, Decimal stake);

  // The last stake that this bet had; never 0.
  Decimal LastBet(const BettingPlan& plan, const BetPhase& phase) const;
  // The last ante with exactly the side bets of the last hand, or before the first hand with every
  // side bet's last stake. Bets that are disabled are left out.
  Stakes Rebet(const BettingPlan& plan) const;
  // What the bankroll must hold for Rebet: the above, and the bets that need it although off.
  Stakes RebetNeeds(const BettingPlan& plan) const;

 private:
  Stakes _lastBets;
  std::optional<Stakes> _lastHand;
  // For a bet whose confirmed stake goes to the wallet at once: what the wallet held before.
  Stakes _storedBeforeConfirmed;
};

// Sets a bet and its copies.
void SetStake(Stakes& stakes, const BetPhase& phase, Decimal amount);

}  // namespace quenby
