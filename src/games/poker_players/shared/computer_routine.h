// How a computer player turns what it sees into an action. A routine is data: when it backs off,
// the gate that its daring must pass, and its order of preference. Both the stud and the hold'em
// computers are written as tables of these.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "games/poker_players/shared/poker_players_model.h"

namespace quenby::ComputerRoutine {

// A value above this is a flush or better, which no computer backs off from.
inline constexpr int FLUSH_OR_BETTER = 500;

// When the computer backs off, given the opponent's value P and its own C as it sees them.
enum class Behind {
  LevelCounts,  // P >= C: a level hand counts as behind
  Strict,       // C < P
  Inverted,     // C >= P: backs off when ahead
  Never
};

// What must go right before the order of preference is followed.
enum class Gate { Open, RollOneOrFlush, RollKOrFlush, RollOne, RollK };

enum class Take {
  Action,       // the step's action, if offered and its roll succeeds
  RaiseStud,    // ALL_IN on a roll with k, else RAISE on a roll with 1, when RAISE is offered
  RaiseHoldem,  // RAISE on a roll with 1, else ALL_IN on a doubled roll with k, likewise
  FirstEntry,
  SecondEntry
};

enum class Roll { Always, WithK, WithOne, WithKAllIn, AllInDoor };

struct Step {
  Take take;
  Stud5Action action = Stud5Action::NONE;
  Roll roll = Roll::Always;
};

struct Routine {
  Behind behind;
  Gate gate = Gate::Open;
  Take whenShut = Take::FirstEntry;  // after CHECK, when the gate stays shut
  std::vector<Step> steps;
  bool rollsBeforeCheckingBack = false;  // backing off, checks only on a roll with 1
  bool opensAllInDoor = false;           // an even chance, drawn first, that ALL_IN may be taken
};

struct Situation {
  Stud5Actions offered;
  int opponentValue;
  int ownValue;
  int iq;
  float k;  // the confidence factor of the round
  // Whether the computer backs off, where the game weighs more than the two values.
  std::optional<bool> backsOff;
};

// True when the computer dares: IQ x k beats a number in [0, 100), or twice it for an all-in.
bool WillDoPossitiveAction(int iq, float k, bool willAllIn = false);

bool Offers(const Stud5Actions& offered, Stud5Action action);

// The routine's answer, which may be FOLD while CHECK is offered: the caller turns that into CHECK.
Stud5Action Play(const Routine& routine, const Situation& situation);
// The same, and whether the routine fell to the second of the offered actions.
struct Choice {
  Stud5Action action;
  bool isSecondEntry = false;
};
Choice Choose(const Routine& routine, const Situation& situation);

// Each character type's IQ, drawn from its lowest up to but not including its upper bound.
struct IqRange {
  int lowest;
  int upper;
};
using IqTable = std::map<Stud5AiCharacterType, IqRange>;
int DrawIq(const IqTable& table, Stud5AiCharacterType type);

using Pool = std::vector<Stud5AiCharacterType>;
// The characters that see the most, which both tables may seat first.
inline const Pool GOD_TIER{Stud5AiCharacterType::ExtremeHacker, Stud5AiCharacterType::Hacker,
                           Stud5AiCharacterType::Smart};
Stud5AiCharacterType DrawFrom(const Pool& pool);

// The amount that goes with an action, given how the character sizes a bet and a raise.
Decimal ActionMoney(Stud5Action action, Decimal roundCurrentRaise, Decimal moneyLeft,
                    const std::function<Decimal()>& bet, const std::function<Decimal()>& raise);

// An amount from a daring fraction worked in single precision, as the computers size their bets,
// taken to seven significant digits.
Decimal SinglePrecision(float fraction);

}  // namespace quenby::ComputerRoutine
