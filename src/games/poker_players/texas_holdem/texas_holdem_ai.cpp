/*
 * Draws the characters of the computer players and makes their decisions. GetRandomCharacter gives
 * each seat a type and an IQ. For a move, CalculateAction values both hands on as much of the
 * board as the type sees and runs the type's routine; the money functions then size the bet from
 * the IQ and the street, and CalculateTimeComThink sets the delay. One flag is shared by all
 * callers: GetRandomCharacter sets it, and later IQ draws depend on it.
 */
#include "games/poker_players/texas_holdem/texas_holdem_ai.h"

#include <algorithm>
#include <map>

#include "cards/card_hand_ranker.h"
#include "engine/core/random.h"
#include "games/poker_players/shared/computer_routine.h"

namespace quenby::TexasHoldemAI {
namespace {

using enum Stud5AiCharacterType;
using enum Stud5Action;
using enum TexasHoldemRound;
using namespace ComputerRoutine;

// Whether the last call asked for a level, which shifts the draws and the IQ.
bool adjustAiLevel = false;

// With a level, each later draw replaces the one before, so the order sets the priority. At level
// 5 a roll below 15 gives a GOD_TIER type, then a roll below 20 replaces it with a TRASH_TIER one.
// From level 10 that second roll cannot succeed.
Stud5AiCharacter SingleDraw(int level) {
  Stud5AiCharacter character;
  if (!adjustAiLevel) {
    character.Type = DrawFrom(CHARACTERS);
  } else {
    if (level >= 3 && level <= 8) character.Type = DrawFrom(CHARACTERS);
    if (Random::Range(0, 100) < 3 * level) character.Type = DrawFrom(GOD_TIER);
    if (Random::Range(0, 100) < 40 - 4 * level) character.Type = DrawFrom(TRASH_TIER);
    // Up to level 3 this overrides whatever was drawn above.
    if (level <= 3) character.Type = DrawFrom(TRASH_TIER);
  }
  character.IQ = CalculateIq(character.Type, level);
  return character;
}

// Without a level both rolls count, so up to two characters are added. With one, levels from 6 can
// add only from GOD_TIER and lower levels only from TRASH_TIER, so at most one is added.
void AddSeatTiers(std::vector<Stud5AiCharacter>& characters, int level) {
  const int a = Random::Range(0, 100);
  const int b = Random::Range(0, 100);
  if (a <= 39 && (!adjustAiLevel || level >= 6)) {
    characters.push_back({DrawFrom(GOD_TIER), 0});
    characters.back().IQ = CalculateIq(characters.back().Type, level);
  }
  if (b <= 19 && (!adjustAiLevel || level <= 5)) {
    characters.push_back({DrawFrom(TRASH_TIER), 0});
    characters.back().IQ = CalculateIq(characters.back().Type, level);
  }
}

// How many board cards each character values on each street, beside its two hole cards.
int BoardSeen(Stud5AiCharacterType type, TexasHoldemRound round) {
  // END counts as a full board, like the river.
  const int dealt = round == PRE_FLOP ? 0 : round == FLOP ? 3 : round == TURN ? 4 : 5;
  switch (type) {
    case ExtremeHacker:
    case Hacker:
    case Stupid:
      // These types ask for five cards on any street; SeenValue cuts that to the board it is
      // given.
      return 5;
    case Smart:
      // Looks one card past the street and never at fewer than three: 3 before the flop, 4 on it,
      // 5 on the turn and the river.
      return std::min(5, std::max(3, dealt + 1));
    case Normal:
    case NormalSeeOnlyFaceUp:
      return dealt;
    default:
      // Marks a type that ignores the cards: SeenValue then gives 0 for both hands.
      return -1;
  }
}

int SeenValue(const Stud5Player& player, const CardIds& board, int boardCount) {
  if (boardCount < 0) return 0;
  CardIds cards = player.hand.GetListCardID();
  // Keeps the two hole cards alone; the minimum stops resize from padding a shorter hand with zero
  // IDs.
  cards.resize(std::min<size_t>(cards.size(), 2));
  // The count is capped at the board's size, or the end iterator would run past it.
  cards.insert(cards.end(), board.begin(),
               board.begin() + std::min<int>(boardCount, std::ssize(board)));
  return CardHandRanker::CalculateBestValue(cards);
}

// The routines are static, built on the first call, so the returned reference stays valid. Nothing
// that varies between calls may go into them; what does vary, such as k and the IQ, travels in the
// Situation.
const Routine& RoutineOf(Stud5AiCharacterType type, TexasHoldemRound round) {
  const Step raise{Take::RaiseHoldem};
  const Step first{Take::FirstEntry};
  const Step second{Take::SecondEntry};
  const auto take = [](Stud5Action action, Roll roll = Roll::Always) {
    return Step{Take::Action, action, roll};
  };
  static const Routine EXTREME_HACKER{
      .behind = Behind::LevelCounts,
      .steps = {raise, take(CALL), take(BET), take(RAISE), take(ALL_IN), first},
      .rollsBeforeCheckingBack = true};
  static const Routine HACKER{
      .behind = Behind::Strict,
      .gate = Gate::RollKOrFlush,
      .whenShut = Take::SecondEntry,
      .steps = {raise, take(BET), take(CALL), take(RAISE), take(ALL_IN, Roll::WithK), second}};
  static const Routine STUPID{
      .behind = Behind::Inverted,
      .gate = Gate::RollOneOrFlush,
      .whenShut = Take::SecondEntry,
      .steps = {raise, take(BET), take(CALL), take(RAISE), take(ALL_IN), second}};
  static const Routine SMART_PRE_FLOP{
      .behind = Behind::LevelCounts,
      .steps = {raise, take(CALL), take(BET, Roll::WithK), take(RAISE), take(ALL_IN), second}};
  static const Routine SMART{
      .behind = Behind::LevelCounts,
      .steps = {raise, take(CALL), take(BET), take(RAISE), take(ALL_IN), second}};
  static const Routine NORMAL{
      .behind = Behind::Strict,
      .gate = Gate::RollOneOrFlush,
      .steps = {raise, take(CALL), take(BET), take(RAISE), take(ALL_IN), first}};
  static const Routine RECKLESS{
      .behind = Behind::Never,
      .steps = {take(BET), take(RAISE), take(ALL_IN, Roll::AllInDoor), take(CALL), second},
      .opensAllInDoor = true};
  switch (type) {
    case ExtremeHacker:
      return EXTREME_HACKER;
    case Hacker:
      return HACKER;
    case Stupid:
      return STUPID;
    case Smart:
      // The two differ only in the bet, which before the flop also has to pass a roll with k.
      return round == PRE_FLOP ? SMART_PRE_FLOP : SMART;
    case Normal:
    case NormalSeeOnlyFaceUp:
      return NORMAL;
    default:
      return RECKLESS;
  }
}

float ConfidenceOf(TexasHoldemRound round) {
  switch (round) {
    case PRE_FLOP:
      return 0.3f;
    case FLOP:
      return 0.5f;
    case TURN:
      return 0.6f;
    default:
      return 0.8f;
  }
}

int IqOf(const Stud5Player& com) {
  // A player without a character has IQ 0, which makes his bet exactly the stake.
  return com.comCharacterInfo ? com.comCharacterInfo->IQ : 0;
}

}  // namespace

// Repeated entries act as weights: NormalSeeOnlyFaceUp fills four of the sixteen places,
// ExtremeHacker and Reckless one each.
const Pool CHARACTERS{ExtremeHacker,
                      Hacker,
                      Smart,
                      Hacker,
                      Normal,
                      Normal,
                      NormalSeeOnlyFaceUp,
                      NormalSeeOnlyFaceUp,
                      NormalSeeOnlyFaceUp,
                      NormalSeeOnlyFaceUp,
                      Reckless,
                      Stupid,
                      Normal,
                      Stupid,
                      Stupid,
                      Smart};
const Pool TRASH_TIER{NormalSeeOnlyFaceUp, Reckless, Stupid, Stupid};

// A type that can be drawn needs a range here, since CalculateIq looks its IQ up by type.
const IqTable IQ_RANGES{{ExtremeHacker, {69, 96}},
                        {Hacker, {50, 80}},
                        {Smart, {69, 96}},
                        {Normal, {40, 80}},
                        {NormalSeeOnlyFaceUp, {20, 80}},
                        {Stupid, {10, 40}},
                        {RecklessOnlyCurrentRound, {30, 70}},
                        {Reckless, {30, 70}}};

// Parsed from text so that the fractions are exact decimals. The bet and raise formulas read the
// missing factor as 1.
std::optional<Decimal> StreetFactor(TexasHoldemRound round) {
  switch (round) {
    case PRE_FLOP:
      return Decimal::Parse("0.025");
    case FLOP:
      return Decimal::Parse("0.15");
    case TURN:
      return Decimal::Parse("0.35");
    case RIVER:
      return Decimal::Parse("0.65");
    default:
      return std::nullopt;
  }
}

std::vector<Stud5AiCharacter> GetRandomCharacter(int playerCount, int aiLevel) {
  std::vector<Stud5AiCharacter> characters{SingleDraw(aiLevel)};
  // Must be set before the computers are drawn, because SingleDraw, AddSeatTiers and CalculateIq
  // all read it.
  adjustAiLevel = aiLevel > 0;
  if (playerCount < 2 || playerCount > 7) return characters;
  const int computers = playerCount - 1;
  // Four players or more get one round of extra draws, seven get two. Those add at most four
  // characters to entry 0, so the list cannot outgrow the table.
  if (computers >= 3) AddSeatTiers(characters, aiLevel);
  if (computers == 6) AddSeatTiers(characters, aiLevel);
  while (std::ssize(characters) < playerCount) characters.push_back(SingleDraw(aiLevel));
  return characters;
}

// The shift is zero at level 5, -8 at level 1 and +10 at level 10. It is not clamped here, so an
// IQ can leave its range in IQ_RANGES.
int CalculateIq(Stud5AiCharacterType type, int aiLevel) {
  return DrawIq(IQ_RANGES, type) + (adjustAiLevel ? 2 * aiLevel - 10 : 0);
}

Stud5Action CalculateAction(const Stud5Player& player, const Stud5Player& com,
                            const CardIds& listCommCards, const Stud5Actions& possibleActions,
                            TexasHoldemRound currentRound) {
  const auto checkOr = [&](Stud5Action otherwise) {
    return Offers(possibleActions, CHECK) ? CHECK : otherwise;
  };
  const Stud5AiCharacterType type = com.comCharacterInfo ? com.comCharacterInfo->Type : None;
  const bool late = currentRound == TURN || currentRound == RIVER || currentRound == END;
  Stud5Action action = FOLD;
  // The comparison relies on the order of the enum's values. A type that fails this test keeps
  // FOLD, as RecklessOnlyCurrentRound does from the turn on.
  if (type != None && type <= Reckless && !(type == RecklessOnlyCurrentRound && late)) {
    const int seen = BoardSeen(type, currentRound);
    // Both hands are valued on the same number of board cards, so the two values can be compared.
    const Situation situation{.offered = possibleActions,
                              .opponentValue = SeenValue(player, listCommCards, seen),
                              .ownValue = SeenValue(com, listCommCards, seen),
                              .iq = IqOf(com),
                              .k = ConfidenceOf(currentRound)};
    action = Play(RoutineOf(type, currentRound), situation);
  }
  // Before the flop most folds are turned into a call, or into a raise where no call is offered.
  // This runs before the check below, so a player who could have checked may raise instead.
  if (action == FOLD && currentRound == PRE_FLOP && Random::Range(0, 10) <= 6) {
    if (Offers(possibleActions, CALL)) {
      action = CALL;
    } else if (Offers(possibleActions, RAISE)) {
      action = RAISE;
    }
  }
  // A fold that remains becomes a check wherever one is offered.
  return action == FOLD ? checkOr(FOLD) : action;
}

Decimal CalculateActionMoney(const Stud5Player& com, Stud5Action action, Decimal roundCurrentRaise,
                             Decimal roundLastRaise, Decimal stake, TexasHoldemRound currentRound) {
  return ActionMoney(
      action, roundCurrentRaise, com.moneyLeft,
      [&] { return CalculateBetMoney(com, stake, currentRound); },
      [&] { return CalculateRaiseMoney(com, roundCurrentRaise, roundLastRaise, currentRound); });
}

// The stake is the base, and the IQ and street add a share of the rest. With 1000 left, a stake of
// 10 and IQ 80 on the flop: 990 * 0.4 * 0.15 + 10, about 69.4.
Decimal CalculateBetMoney(const Stud5Player& com, Decimal stake, TexasHoldemRound currentRound) {
  const Decimal share = SinglePrecision(static_cast<float>(IqOf(com)) / 200.0f);
  return (com.moneyLeft - stake) * share * StreetFactor(currentRound).value_or(1) + stake;
}

// Both raise amounts are the base, and the IQ weighs twice as much as in a bet. With 1000 left,
// raises of 40 and 20 and IQ 80 on the turn: 940 * 0.8 * 0.35 + 60, about 323.2.
Decimal CalculateRaiseMoney(const Stud5Player& com, Decimal roundCurrentRaise,
                            Decimal roundLastRaise, TexasHoldemRound currentRound) {
  const Decimal share = SinglePrecision(static_cast<float>(IqOf(com)) / 100.0f);
  return (com.moneyLeft - roundCurrentRaise - roundLastRaise) * share *
             StreetFactor(currentRound).value_or(1) +
         roundLastRaise + roundCurrentRaise;
}

double CalculateTimeComThink(Stud5Action lastAction, Stud5Action currentAction,
                             TexasHoldemRound currentRound, bool isSpeedUp, double speed) {
  // This short delay ignores the speed.
  if (isSpeedUp) return 0.15;
  const std::map<Stud5Action, double> base{{CHECK, 1.0},  {CALL, 1.5}, {RAISE, 3.0},
                                           {ALL_IN, 3.0}, {FOLD, 2.0}, {BET, 1.0}};
  const double random = [&] {
    switch (currentAction) {
      case CHECK:
        return Random::Range(1.0, 1.5);
      case CALL:
        return 1.0;
      case RAISE:
      case FOLD:
      case BET:
        return 2.0;
      case ALL_IN:
        return static_cast<double>(Random::Range(2, 4));
      default:
        return 0.0;
    }
  }();
  // A last action missing from the table, such as a blind, adds no time.
  const auto found = base.find(lastAction);
  // The speed multiplies here and again in the result, so at speed 2 this part lasts four times as
  // long and the random part twice. At speed 1, a raise after a call gives 0.5 * (1.5 + 2.0) =
  // 1.75.
  const double b = speed * 0.5 * ((found == base.end() ? 0 : found->second) + random);
  const std::map<TexasHoldemRound, double> streets{
      {PRE_FLOP, -0.2}, {FLOP, 0.1}, {TURN, 0.2}, {RIVER, 0.6}};
  const auto street = streets.find(currentRound);
  // The street stretches or shrinks the delay: 1.75 becomes 1.925 on the flop and 1.4 before it,
  // where the negative factor also makes the random part a deduction.
  const double c = street == streets.end() ? 0.1 : street->second;
  return (b + b * c + Random::Range(0.25, 0.69) * c * 2) * speed;
}

}  // namespace quenby::TexasHoldemAI
