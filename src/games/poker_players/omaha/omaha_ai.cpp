/*
 * Turns a comparison of a computer's hand with one opponent's into an action, and separately into
 * an amount of money. CalculateAction compares the hands unless the character ignores cards, and
 * Decide then picks a routine by character, works out whether that character backs off, and lets
 * Choose walk the routine's steps over the offered actions. CalculateActionMoney is a second call
 * that takes the chosen action and leads to the bet or the raise formula, both scaled by IQ and
 * street. Nothing is remembered between calls; characters come from GetRandomCharacter and are
 * read back from the player.
 */
#include "games/poker_players/omaha/omaha_ai.h"

#include <optional>

#include "cards/omaha_hand_ranker.h"
#include "engine/core/random.h"
#include "games/poker_players/shared/computer_routine.h"

namespace quenby::OmahaPokerAI {
namespace {

using enum Stud5AiCharacterType;
using enum Stud5Action;
using enum TexasHoldemRound;
using namespace ComputerRoutine;
using OmahaHandRanker::NO_LOW;

using TexasHoldemAI::CHARACTERS;
using TexasHoldemAI::StreetFactor;

// Seat 1 may be given a strong character first, and then the seat after it a weak one.
const Pool STRONG_TIER{ExtremeHacker, Hacker, Hacker};
const Pool& WEAK_TIER = TexasHoldemAI::TRASH_TIER;

Stud5AiCharacter Draw(const Pool& pool) {
  const Stud5AiCharacterType type = DrawFrom(pool);
  return {type, CalculateIq(type)};
}

// A wins the low half over B.
bool LowBeats(int a, int b) {
  // The lower number wins. NO_LOW is tested by itself, so its size doesn't matter: 3 beats 7, 3
  // beats no low, and equal lows or two missing ones beat neither way.
  return a != NO_LOW && (b == NO_LOW || a < b);
}

bool Flush(int high) {
  return high > FLUSH_OR_BETTER;
}

// How each character plays once it has weighed the hands. Which test sends it back is the game's
// (see `BacksOff`); the routine says what it does otherwise.
const Routine& RoutineOf(Stud5AiCharacterType type) {
  const Step raise{Take::RaiseStud};
  const Step first{Take::FirstEntry};
  const Step second{Take::SecondEntry};
  const auto take = [](Stud5Action action, Roll roll = Roll::Always) {
    return Step{Take::Action, action, roll};
  };
  // Each routine is a static so that it has one address for the whole run; Decide tells the
  // reckless routine by that address, so returning copies would break its test.
  static const Routine EXTREME_HACKER{
      .behind = Behind::Never,
      .steps = {raise, take(CALL), take(BET, Roll::WithK), take(ALL_IN), first},
      .rollsBeforeCheckingBack = true};
  static const Routine SMART{
      .behind = Behind::Never,
      .steps = {raise, take(CALL), take(BET, Roll::WithK), take(ALL_IN), second}};
  static const Routine HACKER{
      .behind = Behind::Never,
      .gate = Gate::RollKOrFlush,
      .whenShut = Take::SecondEntry,
      .steps = {raise, take(BET), take(CALL), take(ALL_IN, Roll::WithK), second}};
  static const Routine NORMAL{
      .behind = Behind::Never,
      .gate = Gate::RollOneOrFlush,
      .steps = {raise, take(CALL), take(BET, Roll::WithK), take(ALL_IN), first}};
  static const Routine STUPID{.behind = Behind::Never,
                              .gate = Gate::RollOneOrFlush,
                              .whenShut = Take::SecondEntry,
                              .steps = {raise, take(BET), take(CALL), take(ALL_IN), second}};
  static const Routine RECKLESS{
      .behind = Behind::Never,
      .steps = {take(ALL_IN, Roll::WithK), take(BET), take(RAISE), take(CALL), second}};
  switch (type) {
    case ExtremeHacker:
      return EXTREME_HACKER;
    case Smart:
      return SMART;
    case Hacker:
      return HACKER;
    case Stupid:
      return STUPID;
    case Reckless:
    case RecklessOnlyCurrentRound:
      return RECKLESS;
    // Normal lands here, and so does None, which CharacterOf gives a computer without a character.
    default:
      return NORMAL;
  }
}

// With no flush and no lows, own 100 against 200 sends back Smart and Normal but not Stupid; own
// 200 against 100 sends back Stupid alone; equal highs send back Smart and Stupid while Normal
// stays in.
bool BacksOff(Stud5AiCharacterType type, const Comparison& c, bool highLow) {
  switch (type) {
    case ExtremeHacker:
    case Smart:
      return !IsAhead(c, highLow);
    case Stupid:
      return !IsReversed(c, highLow);
    case Reckless:
    case RecklessOnlyCurrentRound:
      return false;
    default:
      return IsBehind(c, highLow);
  }
}

// Its daring grows street by street.
float ConfidenceOf(TexasHoldemRound round) {
  switch (round) {
    case PRE_FLOP:
      return 0.5f;
    case FLOP:
      return 0.6f;
    case TURN:
      return 0.7f;
    default:
      return 1.0f;
  }
}

// Raises stay small until the turn.
float RaiseWeight(TexasHoldemRound round) {
  // Relies on the streets being declared in playing order, as PlaysLate does.
  return round <= FLOP ? 0.4f : 1.0f;
}

// From the turn on, a character that only dares early plays as most do.
bool PlaysLate(TexasHoldemRound round) {
  return round >= TURN;
}

int IqOf(const Stud5Player& com) {
  // An IQ of 0 makes the share 0, so a bet comes to the bare stake and a raise to the least raise,
  // or to the cap if that is smaller.
  return com.comCharacterInfo ? com.comCharacterInfo->IQ : 0;
}

}  // namespace

int CalculateIq(Stud5AiCharacterType type) {
  return DrawIq(TexasHoldemAI::IQ_RANGES, type);
}

std::vector<Stud5AiCharacter> GetRandomCharacter(int playerCount) {
  std::vector<Stud5AiCharacter> characters{Draw(CHARACTERS)};
  if (playerCount < 2 || playerCount > 7) return characters;
  // The two rolls are independent: if the strong one fails, a weak character takes seat 1 itself.
  // At most three entries exist after them, so at four players or more the loop below still draws
  // at least one from the full pool.
  if (playerCount >= 4) {
    if (Random::Range(0, 100) <= 39) characters.push_back(Draw(STRONG_TIER));
    if (Random::Range(0, 100) < 20) characters.push_back(Draw(WEAK_TIER));
  }
  while (std::ssize(characters) < playerCount) characters.push_back(Draw(CHARACTERS));
  return characters;
}

Comparison Compare(const Stud5Player& player, const Stud5Player& com, const CardIds& board,
                   bool highLow) {
  // The computer's values are its own and the player's are the opponent's, the reverse of the
  // parameter order. Comparison is filled by position, so high and low must stay in this sequence.
  const auto own = OmahaHandRanker::Values(com.hand.GetListCardID(), board, highLow);
  const auto other = OmahaHandRanker::Values(player.hand.GetListCardID(), board, highLow);
  return {own.high, own.low, other.high, other.low};
}

bool IsAhead(const Comparison& c, bool highLow) {
  // A flush or better of its own counts as ahead even against a higher hand, and a winning low is
  // enough by itself.
  return c.opponentHigh < c.ownHigh || Flush(c.ownHigh) ||
         (highLow && LowBeats(c.ownLow, c.opponentLow));
}

bool IsBehind(const Comparison& c, bool highLow) {
  // Not quite the opposite of IsAhead: on equal highs without a flush or a winning low, both are
  // false.
  return c.opponentHigh > c.ownHigh && !Flush(c.ownHigh) &&
         (!highLow || !LowBeats(c.ownLow, c.opponentLow));
}

bool IsReversed(const Comparison& c, bool highLow) {
  // The computer's own flush counts here too, so with one both IsAhead and IsReversed are true.
  return c.opponentHigh > c.ownHigh || Flush(c.ownHigh) ||
         (highLow && LowBeats(c.opponentLow, c.ownLow));
}

Decision Decide(const Comparison& comparison, const Stud5AiCharacter& character,
                const Stud5Actions& possibleActions, TexasHoldemRound currentRound,
                TableMode mode) {
  // A character that only dares on the early streets plays the turn and river as most do.
  const Stud5AiCharacterType type =
      character.Type == RecklessOnlyCurrentRound && PlaysLate(currentRound) ? Normal
                                                                            : character.Type;
  const Situation situation{.offered = possibleActions,
                            .opponentValue = comparison.opponentHigh,
                            .ownValue = comparison.ownHigh,
                            .iq = character.IQ,
                            .k = ConfidenceOf(currentRound),
                            .backsOff = BacksOff(type, comparison, mode.highLow)};
  const Routine& routine = RoutineOf(type);
  const Choice choice = Choose(routine, situation);
  Stud5Action action = choice.action;
  // Before the flop a fold is most often thought better of.
  if (action == FOLD && Random::Range(0, 10) <= 6 && currentRound == PRE_FLOP) {
    // A call overwrites the raise when both are offered, so the raise stands only where no call is
    // possible. With neither on offer the fold remains.
    if (Offers(possibleActions, RAISE)) action = RAISE;
    if (Offers(possibleActions, CALL)) action = CALL;
  }
  // The reckless kind, and the stupid one falling back to the second offer, take a frame more.
  const bool lingers = &routine == &RoutineOf(Reckless) || (type == Stupid && choice.isSecondEntry);
  // A fold becomes a check wherever checking is offered, on every street.
  return {action == FOLD && Offers(possibleActions, CHECK) ? CHECK : action, lingers};
}

Stud5Action DecideFrom(const Comparison& comparison, const Stud5AiCharacter& character,
                       const Stud5Actions& possibleActions, TexasHoldemRound currentRound,
                       TableMode mode) {
  return Decide(comparison, character, possibleActions, currentRound, mode).action;
}

Stud5AiCharacter CharacterOf(const Stud5Player& com) {
  return com.comCharacterInfo ? *com.comCharacterInfo : Stud5AiCharacter{None, 0};
}

// Must name the same characters and streets for which Decide ends up with a reckless type, since
// their hands are then left uncompared.
bool RanksNothing(const Stud5Player& com, TexasHoldemRound round) {
  const Stud5AiCharacterType type = CharacterOf(com).Type;
  return type == Reckless || (type == RecklessOnlyCurrentRound && !PlaysLate(round));
}

Stud5Action CalculateAction(const Stud5Player& player, const Stud5Player& com,
                            const CardIds& listCommCards, const Stud5Actions& possibleActions,
                            TexasHoldemRound currentRound, TableMode mode) {
  // The empty comparison is four zeros. BacksOff returns false for these characters without
  // reading it, though the zero highs still go to Choose.
  const Comparison comparison = RanksNothing(com, currentRound)
                                    ? Comparison{}
                                    : Compare(player, com, listCommCards, mode.highLow);
  return DecideFrom(comparison, CharacterOf(com), possibleActions, currentRound, mode);
}

Decimal CalculateActionMoney(const Stud5Player& com, Stud5Action action, Decimal roundCurrentRaise,
                             Decimal stake, TexasHoldemRound currentRound, Decimal currentPotMoney,
                             Decimal currentTotalBet, bool potLimit) {
  return ActionMoney(
      action, roundCurrentRaise, com.moneyLeft,
      [&] {
        return CalculateBetMoney(com, stake, currentRound, currentPotMoney, currentTotalBet,
                                 potLimit);
      },
      [&] {
        return CalculateRaiseMoney(com, roundCurrentRaise, currentRound, currentPotMoney, potLimit);
      });
}

Decimal CalculateBetMoney(const Stud5Player& com, Decimal stake, TexasHoldemRound currentRound,
                          Decimal currentPotMoney, Decimal currentTotalBet, bool potLimit) {
  // The stake is set aside here and added back at the end, so only the money above it is scaled.
  // With 1000 left, a stake of 10, a pot of 200 and 40 bet on this street, the pot limit makes the
  // base 240; IQ 100 gives a share of 0.5, and with a street factor of 1 the bet is 130.
  Decimal base = com.moneyLeft - stake;
  if (potLimit) base = std::min(base, currentPotMoney + currentTotalBet);
  const Decimal share = SinglePrecision(static_cast<float>(IqOf(com)) / 200.0f);
  return base * share * StreetFactor(currentRound).value_or(1) + stake;
}

Decimal CalculateRaiseMoney(const Stud5Player& com, Decimal roundCurrentRaise,
                            TexasHoldemRound currentRound, Decimal currentPotMoney, bool potLimit) {
  const Decimal least = 2 * roundCurrentRaise;
  Decimal cap = com.moneyLeft;
  // The pot's cap applies only if the player can afford it; otherwise his remaining money stays
  // the cap.
  if (potLimit && currentPotMoney + least <= cap) cap = currentPotMoney + least;
  // With a cap of 400 and IQ 80 the share is 0.32 on the flop and 0.8 on the turn, so a street
  // factor of 1 gives 128 and 320.
  const Decimal share =
      SinglePrecision(RaiseWeight(currentRound) * static_cast<float>(IqOf(com)) / 100.0f);
  const Decimal raise = cap * share * StreetFactor(currentRound).value_or(1);
  // The cap is applied last and so wins over the least raise: with 60 left and a least raise of
  // 100, the result is 60, all he has.
  return std::min(std::max(raise, least), cap);
}

}  // namespace quenby::OmahaPokerAI
