/*
 * Answers what Last Bet and Rebet offer from three sources: the stakes noted during this visit,
 * the last hand as a whole, and the wallet's amount for each slot. Until a hand is remembered,
 * Rebet reads the wallet; after that it follows the last hand.
 */
#include "table/betting/bet_memory.h"

#include <vector>

#include "app/wallet/user_controller.h"

namespace quenby {

void BetMemory::Remember(const BettingPlan& plan, const Stakes& stakes) {
  // What each bet keeps, read before this hand changes what Last Bet would offer.
  std::vector<Decimal> kept;
  for (const BetPhase& phase : plan.phases) {
    Decimal stake = stakes[phase.spot];
    // With an ante of 10 and nothing on such a side bet, 10 is kept for it, so its Last Bet offers
    // 10 next time.
    if (stake == 0 && phase.lastBetFollowsAnte) {
      stake = stakes[plan.phases.front().spot];
    } else if (stake == 0 && phase.followsAnteAcrossVisits && !phase.shareOfAnte) {
      stake = LastBet(plan, phase);
    }
    kept.push_back(stake);
  }
  _lastHand = stakes;
  for (size_t i = 0; i < plan.phases.size(); ++i) {
    const BetPhase& phase = plan.phases[i];
    // A kept 0 leaves the older memory alone: a side bet of 5 that is skipped this hand still has
    // 5 as its last bet.
    if ((phase.shareOfAnte && !phase.shareStoresLastBet) || kept[i] == 0) continue;
    _lastBets.Set(phase.spot, kept[i]);
    // An amount borrowed from the ante stays out of the wallet unless the bet follows the ante
    // across visits.
    const bool stores =
        phase.storesLastBet && (stakes[phase.spot] > 0 || phase.followsAnteAcrossVisits);
    if (stores) UserController::GetInstance().SetLastBet(phase.lastBetSlot, kept[i]);
  }
}

void BetMemory::NoteLaid(const BetPhase& phase, Decimal stake) {
  if (phase.lastBetFollowsLaid && stake > 0) _lastBets.Set(phase.spot, stake);
}

void BetMemory::NoteConfirmed(const BetPhase& phase, Decimal stake) {
  if (!(phase.lastBetFollowsConfirmed || phase.walletTakesConfirmed) || stake <= 0) return;
  UserController& user = UserController::GetInstance();
  if (phase.lastBetFollowsConfirmed) {
    _lastBets.Set(phase.spot, stake);
  } else if (!_lastHand && _storedBeforeConfirmed[phase.spot] == 0) {
    // What the visit opened with, which Last Bet goes on offering until a hand is dealt.
    _storedBeforeConfirmed.Set(phase.spot, user.LastBet(phase.lastBetSlot));
  }
  if (phase.storesLastBet) user.SetLastBet(phase.lastBetSlot, stake);
}

Decimal BetMemory::LastBet(const BettingPlan& plan, const BetPhase& phase) const {
  const Decimal thisVisit = _lastBets[phase.spot];
  if (thisVisit > 0) return thisVisit;
  // The first phase must not carry this flag itself, or the call would go on calling itself.
  if (phase.followsAnteAcrossVisits && !_lastHand) return LastBet(plan, plan.phases.front());
  if (!_lastHand && _storedBeforeConfirmed[phase.spot] > 0)
    return _storedBeforeConfirmed[phase.spot];
  return UserController::GetInstance().LastBet(phase.lastBetSlot);
}

Stakes BetMemory::Rebet(const BettingPlan& plan) const {
  Stakes stakes;
  for (const BetPhase& phase : plan.phases) {
    if (!phase.enabled && !phase.rebetsUnasked) continue;
    const bool isAnte = &phase == &plan.phases.front();
    // A share is worked out from the ante already set in this loop, so the ante has to come first.
    // With a share of 0.5 and an ante of 20 it lays 10 if the last hand had the bet, else 0.
    if (phase.shareOfAnte && (_lastHand || !phase.shareStoresLastBet)) {
      const bool said = _lastHand && (*_lastHand)[phase.spot] > 0;
      SetStake(stakes, phase, said ? *phase.shareOfAnte * stakes[plan.phases.front().spot] : 0);
    } else if (!_lastHand) {
      const BetPhase& stored = phase.firstRebetFollowsAnte ? plan.phases.front() : phase;
      SetStake(stakes, phase, UserController::GetInstance().LastBet(stored.lastBetSlot));
    } else if (isAnte) {
      SetStake(stakes, phase, LastBet(plan, phase));
    } else {
      // After a hand that skipped a side bet of 5, the last hand holds 0 for it while the visit's
      // memory still holds 5.
      SetStake(stakes, phase, (phase.rebetOutlastsSkip ? _lastBets : *_lastHand)[phase.spot]);
    }
  }
  return stakes;
}

Stakes BetMemory::RebetNeeds(const BettingPlan& plan) const {
  BettingPlan needs = plan;
  for (BetPhase& phase : needs.phases) phase.rebetsUnasked |= phase.rebetNeedsWhenOff;
  return Rebet(needs);
}

void SetStake(Stakes& stakes, const BetPhase& phase, Decimal amount) {
  stakes.Set(phase.spot, amount);
  for (const SpotId copy : phase.copies) stakes.Set(copy, amount);
}

}  // namespace quenby
