/*
 * Walks a Routine as data to pick a computer's action: the test for backing off comes first, then
 * the gate, then the steps in order, with the first offered action as the last resort. Choose does
 * the walk and Play keeps only its action. Short-circuited conditions decide how many random
 * numbers are drawn, so reordering them changes the odds. The remaining functions draw a character
 * and its IQ and size the money that goes with an action.
 */
#include "games/poker_players/shared/computer_routine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/random.h"

namespace quenby::ComputerRoutine {
namespace {

using enum Stud5Action;

// The flush test comes before the mode, so even Inverted never backs off above 500. With 120
// against 120, LevelCounts and Inverted are behind and Strict is not.
bool IsBehind(Behind behind, int opponent, int own) {
  if (own > FLUSH_OR_BETTER) return false;
  switch (behind) {
    case Behind::LevelCounts:
      return opponent >= own;
    case Behind::Strict:
      return own < opponent;
    case Behind::Inverted:
      return own >= opponent;
    case Behind::Never:
      return false;
  }
  return false;
}

bool PassesGate(Gate gate, const Situation& s) {
  const bool flush = s.ownValue > FLUSH_OR_BETTER;
  switch (gate) {
    case Gate::Open:
      return true;
    case Gate::RollOneOrFlush:
      return flush || WillDoPossitiveAction(s.iq, 1);
    case Gate::RollKOrFlush:
      return flush || WillDoPossitiveAction(s.iq, s.k);
    case Gate::RollOne:
      return WillDoPossitiveAction(s.iq, 1);
    case Gate::RollK:
      return WillDoPossitiveAction(s.iq, s.k);
  }
  return true;
}

// `offered` must hold at least one action, or at() throws. The second entry gives way to the first
// when only one is offered.
Stud5Action Entry(const Stud5Actions& offered, Take take) {
  const size_t index = take == Take::SecondEntry && offered.size() > 1 ? 1 : 0;
  return offered.at(index);
}

}  // namespace

// The comparison is strict, so a dare of 0 never succeeds. With IQ 60 and k 1, rolls 0 to 59 pass;
// for an all-in only 0 to 29 do.
bool WillDoPossitiveAction(int iq, float k, bool willAllIn) {
  const float dare = static_cast<float>(iq) * k;
  const float roll = static_cast<float>(Random::Range(0, 100));
  return willAllIn ? dare > 2 * roll : dare > roll;
}

bool Offers(const Stud5Actions& offered, Stud5Action action) {
  return std::ranges::count(offered, action) > 0;
}

Choice Choose(const Routine& routine, const Situation& s) {
  const Stud5Actions& offered = s.offered;
  const auto checkOr = [&](Stud5Action otherwise) {
    return Offers(offered, CHECK) ? CHECK : otherwise;
  };
  // A verdict set by the game replaces the comparison entirely, including its exemption for a
  // flush or better.
  if (s.backsOff.value_or(IsBehind(routine.behind, s.opponentValue, s.ownValue))) {
    if (!routine.rollsBeforeCheckingBack) return {checkOr(FOLD)};
    return {Offers(offered, CHECK) && WillDoPossitiveAction(s.iq, 1) ? CHECK : FOLD};
  }
  const auto entry = [&](Take take) {
    return Choice{Entry(offered, take), take == Take::SecondEntry};
  };
  if (!PassesGate(routine.gate, s)) {
    return Offers(offered, CHECK) ? Choice{CHECK} : entry(routine.whenShut);
  }
  // Drawn once, ahead of the steps, so every AllInDoor step shares the result and still needs its
  // own roll.
  const bool door =
      routine.opensAllInDoor && Offers(offered, ALL_IN) && Random::Range(0, 100) <= 49;
  for (const Step& step : routine.steps) {
    switch (step.take) {
      case Take::FirstEntry:
      case Take::SecondEntry:
        return entry(step.take);
      // ALL_IN is tried only when RAISE is offered too. With IQ 50 and k 1, half the time it is
      // all in, a quarter a raise, and otherwise the next step follows.
      case Take::RaiseStud:
        if (!Offers(offered, RAISE)) break;
        if (Offers(offered, ALL_IN) && WillDoPossitiveAction(s.iq, s.k)) return {ALL_IN};
        if (WillDoPossitiveAction(s.iq, 1)) return {RAISE};
        break;
      case Take::RaiseHoldem:
        if (!Offers(offered, RAISE)) break;
        if (WillDoPossitiveAction(s.iq, 1)) return {RAISE};
        if (Offers(offered, ALL_IN) && WillDoPossitiveAction(s.iq, s.k, true)) return {ALL_IN};
        break;
      case Take::Action: {
        if (!Offers(offered, step.action)) break;
        const bool dares = [&] {
          switch (step.roll) {
            case Roll::Always:
              return true;
            case Roll::WithK:
              return WillDoPossitiveAction(s.iq, s.k);
            case Roll::WithOne:
              return WillDoPossitiveAction(s.iq, 1);
            case Roll::WithKAllIn:
              return WillDoPossitiveAction(s.iq, s.k, true);
            case Roll::AllInDoor:
              return door && WillDoPossitiveAction(s.iq, s.k, true);
          }
          return true;
        }();
        if (dares) return {step.action};
        break;
      }
    }
  }
  return entry(Take::FirstEntry);
}

Stud5Action Play(const Routine& routine, const Situation& situation) {
  return Choose(routine, situation).action;
}

int DrawIq(const IqTable& table, Stud5AiCharacterType type) {
  const auto found = table.find(type);
  const IqRange range = found == table.end() ? IqRange{0, 0} : found->second;
  return Random::Range(range.lowest, range.upper);
}

Stud5AiCharacterType DrawFrom(const Pool& pool) {
  return pool[Random::Range(0, std::ssize(pool))];
}

// A call returns the round's total to reach, not the chips still owed. The sizing callbacks run
// only for their own action.
Decimal ActionMoney(Stud5Action action, Decimal roundCurrentRaise, Decimal moneyLeft,
                    const std::function<Decimal()>& bet, const std::function<Decimal()>& raise) {
  switch (action) {
    case CHECK:
    case FOLD:
      return 0;
    case CALL:
      return roundCurrentRaise;
    case RAISE:
      return raise();
    case ALL_IN:
      return moneyLeft;
    case BET:
      return bet();
    default:
      return Random::Range(1, 40);
  }
}

Decimal SinglePrecision(float fraction) {
  // Zero has no finite logarithm to turn into an exponent.
  if (fraction == 0 || !std::isfinite(fraction)) return 0;
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(fraction))));
  // For 0.35 the exponent is -1, giving 7 places and "0.3500000"; for 1234.5 it is 3, giving
  // "1234.500". From ten million up, no decimals are printed.
  const int places = std::max(0, 6 - exponent);
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", places, static_cast<double>(fraction));
  return Decimal::Parse(text).value_or(Decimal()).Trimmed();
}

}  // namespace quenby::ComputerRoutine
