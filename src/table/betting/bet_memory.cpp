#include "table/betting/bet_memory.h"

#include "app/wallet/user_controller.h"

namespace quenby {

void BetMemory::Remember(const BettingPlan& plan, const Stakes& stakes) {
  _lastHand = stakes;
  for (const BetPhase& phase : plan.phases) {
    if (phase.shareOfAnte) continue;
    if (const Decimal stake = stakes[phase.spot]; stake > 0) {
      _lastBets.Set(phase.spot, stake);
      UserController::GetInstance().SetLastBet(phase.lastBetSlot, stake);
    } else if (phase.lastBetFollowsAnte) {
      _lastBets.Set(phase.spot, stakes[plan.phases.front().spot]);
    }
  }
}

Decimal BetMemory::LastBet(const BetPhase& phase) const {
  const Decimal thisVisit = _lastBets[phase.spot];
  return thisVisit > 0 ? thisVisit : UserController::GetInstance().LastBet(phase.lastBetSlot);
}

Stakes BetMemory::Rebet(const BettingPlan& plan) const {
  Stakes stakes;
  for (const BetPhase& phase : plan.phases) {
    if (!phase.enabled) continue;
    const bool isAnte = &phase == &plan.phases.front();
    if (phase.shareOfAnte) {
      const bool said = _lastHand && (*_lastHand)[phase.spot] > 0;
      SetStake(stakes, phase, said ? *phase.shareOfAnte * stakes[plan.phases.front().spot] : 0);
    } else if (!_lastHand && phase.firstRebetFollowsAnte) {
      SetStake(stakes, phase, LastBet(plan.phases.front()));
    } else if (!_lastHand || isAnte) {
      SetStake(stakes, phase, LastBet(phase));
    } else {
      SetStake(stakes, phase, (phase.rebetOutlastsSkip ? _lastBets : *_lastHand)[phase.spot]);
    }
  }
  return stakes;
}

void SetStake(Stakes& stakes, const BetPhase& phase, Decimal amount) {
  stakes.Set(phase.spot, amount);
  for (const SpotId copy : phase.copies) stakes.Set(copy, amount);
}

}  // namespace quenby
