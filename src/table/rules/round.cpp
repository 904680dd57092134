/*
 * Keeps the bets of a hand and moves the bankroll with them. Begin opens the ledger, Stake records
 * and debits, Settle closes a bet and credits what it returns, and Finish closes the rest without
 * a credit. All money passes through Credit, which keeps _net equal to the hand's effect on the
 * bankroll.
 */
#include "table/rules/round.h"

#include <utility>

#include "app/wallet/user_controller.h"
#include "engine/core/log.h"

namespace quenby {

void Round::Begin() {
  _bets.clear();
  _net = 0;
  _isOpen = true;
}

void Round::Finish() {
  for (Bet& bet : _bets) bet.settled = true;
  _isOpen = false;
}

void Round::Stake(SpotId spot, Decimal amount) {
  Debit(Record(spot, amount));
}

void Round::Stake(const Stakes& stakes) {
  Decimal total;
  // Record returns 0 for a refused stake, so the single debit covers just what was recorded.
  for (const SpotId spot : stakes.Spots()) total += Record(spot, stakes[spot]);
  Debit(total);
}

void Round::Withdraw(SpotId spot) {
  Bet& bet = BetOn(spot);
  if (!Expect(_isOpen && !bet.settled, "a stake taken back from a bet that is closed")) return;
  Credit(std::exchange(bet.stake, Decimal()));
}

void Round::Settle(SpotId spot, Decimal net) {
  Bet& bet = BetOn(spot);
  if (!Expect(_isOpen && !bet.settled, "a bet was settled twice")) return;
  // Marked before the next check, so a refused loss still closes the bet and credits nothing.
  bet.settled = true;
  if (!Expect(net >= -bet.stake, "a bet lost more than its stake")) return;
  bet.returned = bet.stake + net;
  Credit(bet.returned);
}

void Round::Charge(SpotId spot, Decimal amount) {
  Bet& bet = BetOn(spot);
  if (!Expect(_isOpen && !bet.settled && bet.stake == 0 && amount >= 0,
              "a charge on a bet that is closed or staked")) {
    return;
  }
  bet.charged = true;
  // A charge of 25 is debited as a stake and then lost: returned stays 0 and the bet's net is -25.
  Stake(spot, amount);
  Lose(spot);
}

SideBetResult Round::SettleAt(SpotId spot, Decimal payOut) {
  const Decimal stake = StakeOn(spot);
  if (stake == 0) payOut = 0;
  const Decimal winMoney = stake * payOut;
  // A stake of 10 at 3 to one wins 30 and credits 40.
  Settle(spot, payOut > 0 ? winMoney : -stake);
  return {.payOut = payOut, .betMoney = stake, .winMoney = winMoney};
}

void Round::Debit(Decimal amount) {
  Credit(-amount);
}

void Round::Credit(Decimal amount) {
  if (amount == 0) return;
  _net += amount;
  UserController::GetInstance().Credit(amount);
}

Round::Bet Round::operator[](SpotId spot) const {
  // Reading a spot that was never used gives a fresh bet and does not grow the list.
  return spot.index < std::ssize(_bets) ? _bets[spot.index] : Bet();
}

std::vector<SpotId> Round::Spots() const {
  std::vector<SpotId> spots;
  for (int index = 0; index < std::ssize(_bets); ++index) {
    if (_bets[index].stake > 0 || _bets[index].returned > 0) spots.emplace_back(index);
  }
  return spots;
}

Decimal Round::Record(SpotId spot, Decimal amount) {
  Bet& bet = BetOn(spot);
  if (!Expect(_isOpen && !bet.settled && amount >= 0, "a stake on a bet that is closed")) return 0;
  bet.stake += amount;
  return amount;
}

Round::Bet& Round::BetOn(SpotId spot) {
  // Growing the list can move the bets, so a reference from an earlier call may no longer hold.
  if (spot.index >= std::ssize(_bets)) _bets.resize(spot.index + 1);
  return _bets[spot.index];
}

}  // namespace quenby
