/*
 * Draws a character and an IQ for each seat and turns them into a computer's action, amount,
 * thinking time and reaction picture. For an action, both hands are ranked from the cards the
 * character sees, and Play gets the two values with the character's routine; a bet or raise is
 * then sized from the same IQ, the round and the money left. Nothing is kept between calls but
 * constant tables: the character travels in comCharacterInfo, and a computer without one only
 * checks or folds.
 */
#include "games/poker_players/shared/stud5_ai.h"

#include <algorithm>
#include <array>
#include <map>

#include "cards/card_hand_ranker.h"
#include "engine/core/random.h"
#include "games/poker_players/shared/computer_routine.h"

namespace quenby::Stud5AI {
namespace {

using enum Stud5AiCharacterType;
using enum Stud5Action;
using namespace ComputerRoutine;

const Pool ONE_THREE_ONE{ExtremeHacker,
                         Hacker,
                         Smart,
                         Normal,
                         Normal,
                         NormalSeeOnlyFaceUp,
                         NormalSeeOnlyFaceUp,
                         NormalSeeOnlyFaceUp,
                         NormalSeeOnlyFaceUp,
                         Reckless,
                         RecklessOnlyCurrentRound,
                         Stupid,
                         Stupid};
const Pool ONE_FOUR{ExtremeHacker,
                    Hacker,
                    Smart,
                    Normal,
                    NormalSeeOnlyFaceUp,
                    NormalSeeOnlyFaceUp,
                    NormalSeeOnlyFaceUp,
                    Reckless,
                    RecklessOnlyCurrentRound,
                    Stupid};
const Pool TRASH_TIER{NormalSeeOnlyFaceUp, RecklessOnlyCurrentRound, Stupid, Stupid};

const IqTable IQ_RANGES{{ExtremeHacker, {69, 96}},
                        {Hacker, {50, 80}},
                        {Smart, {69, 96}},
                        {Normal, {20, 80}},
                        {NormalSeeOnlyFaceUp, {20, 80}},
                        {Stupid, {10, 40}},
                        {RecklessOnlyCurrentRound, {30, 60}},
                        {Reckless, {30, 60}}};

// Which dealt positions a character sees of each hand, as a first and a last past the dealt cards.
struct Sight {
  int first;
  int extra;  // cards past those dealt; -1 with first 0 means all five
  bool sees = true;
};
Sight SightOf(Stud5AiCharacterType type) {
  switch (type) {
    case ExtremeHacker:
    case Hacker:
    case Stupid:
      return {0, -1};
    case Smart:
      return {0, 1};
    case Normal:
      return {0, 0};
    case NormalSeeOnlyFaceUp:
    case RecklessOnlyCurrentRound:
      return {1, 0};
    default:
      return {0, 0, false};
  }
}

// The last position seen follows the round: in round 1 three cards are dealt, so Smart ranks
// positions 0 to 3, one card ahead, and NormalSeeOnlyFaceUp only 1 and 2. A last position past the
// hand is cut back to its end.
int SeenValue(const Stud5Player& player, Sight sight, int round) {
  if (!sight.sees) return 0;
  const CardIds all = player.hand.GetListCardID();
  const int dealtLast = round + 1;  // round r shows r + 2 cards
  const int last = sight.extra < 0 ? std::ssize(all) - 1
                                   : std::min<int>(std::ssize(all) - 1, dealtLast + sight.extra);
  // Both ends are clamped so that a hand shorter than the sight gives an empty range: with no
  // cards and first 1, both iterators stay at begin.
  const CardIds seen(all.begin() + std::min<int>(sight.first, std::ssize(all)),
                     all.begin() + std::max(last + 1, std::min<int>(sight.first, std::ssize(all))));
  return CardHandRanker::CalculateHandRank(CardHand(seen)).HandRank();
}

// The variant changes the gate alone, so characters without one, such as Smart, play the same
// routine in both variants. The order of steps is the order of preference, so moving one changes
// how the character plays.
Routine RoutineOf(Stud5AiCharacterType type, Stud5Variants variant) {
  const bool mexican = variant == Stud5Variants::ONE_DOWN_FOUR_UP;
  const Step raise{Take::RaiseStud};
  const Step first{Take::FirstEntry};
  const Step second{Take::SecondEntry};
  const auto take = [](Stud5Action action, Roll roll = Roll::Always) {
    return Step{Take::Action, action, roll};
  };
  const std::vector<Step> reckless{take(ALL_IN, Roll::WithK), take(BET), take(RAISE), take(CALL),
                                   second};
  switch (type) {
    case ExtremeHacker:
      return {.behind = Behind::LevelCounts,
              .steps = {raise, take(CALL), take(BET, Roll::WithK), take(ALL_IN), first},
              .rollsBeforeCheckingBack = true};
    case Smart:
      return {.behind = Behind::LevelCounts,
              .steps = {raise, take(CALL), take(BET, Roll::WithK), take(ALL_IN), second}};
    case Hacker:
      return {.behind = Behind::Strict,
              .gate = mexican ? Gate::RollK : Gate::RollKOrFlush,
              .whenShut = Take::SecondEntry,
              .steps = {raise, take(BET), take(CALL), take(ALL_IN, Roll::WithK), second}};
    case Normal:
      return {.behind = Behind::Strict,
              .gate = mexican ? Gate::RollOne : Gate::RollOneOrFlush,
              .steps = {raise, take(CALL), take(BET, Roll::WithK), take(ALL_IN), first}};
    case NormalSeeOnlyFaceUp:
      return {
          .behind = Behind::Strict,
          .gate = mexican ? Gate::RollK : Gate::RollKOrFlush,
          .steps = {raise, take(CALL), take(BET, Roll::WithK), take(CHECK), take(ALL_IN), first}};
    case Stupid:
      return {.behind = Behind::Inverted,
              .gate = mexican ? Gate::RollOne : Gate::RollOneOrFlush,
              .whenShut = Take::SecondEntry,
              .steps = {raise, take(BET), take(CALL), take(ALL_IN), second}};
    case RecklessOnlyCurrentRound:
      return {.behind = Behind::Inverted, .steps = reckless};
    default:
      return {.behind = Behind::Never, .steps = reckless};
  }
}

Stud5AiCharacter SingleDraw(const Pool& pool, Stud5Variants variant) {
  Stud5AiCharacter character;
  character.Type = DrawFrom(pool);
  character.IQ = CalculateIq(character.Type, variant);
  return character;
}

const Pool& PoolOf(Stud5Variants variant) {
  return variant == Stud5Variants::ONE_DOWN_FOUR_UP ? ONE_FOUR : ONE_THREE_ONE;
}

Stud5Action CheckOrFold(const Stud5Actions& offered) {
  return Offers(offered, CHECK) ? CHECK : FOLD;
}

struct Reaction {
  std::vector<EmoticonType> candidates;
  int chance;
};

// The chance is a percentage: 30 lets rolls 0 to 29 through, and 100 lets every roll through,
// since the integer Range leaves out its upper bound, as the index below also relies on.
EmoticonType Pick(const Reaction& reaction) {
  if (reaction.candidates.empty() || Random::Range(0, 100) >= reaction.chance) {
    return EmoticonType::NONE;
  }
  return reaction.candidates[Random::Range(0, std::ssize(reaction.candidates))];
}

}  // namespace

std::vector<Stud5AiCharacter> GetRandomCharacter(int playerCount, Stud5Variants gameVariant) {
  const bool mexican = gameVariant == Stud5Variants::ONE_DOWN_FOUR_UP;
  std::vector<Stud5AiCharacter> characters{SingleDraw(PoolOf(gameVariant), gameVariant)};
  if (playerCount < 2 || playerCount > 5) return characters;
  const int computers = playerCount - 1;
  // Only tables of four or five players reach these extra draws. They add at most two to the entry
  // for seat 0, so the list cannot outgrow playerCount, and a tier character drawn here takes the
  // lowest computer seats.
  if (computers >= 3) {
    if (Random::Range(0, 100) < (mexican ? 30 : 20)) {
      characters.push_back(SingleDraw(GOD_TIER, gameVariant));
    }
    if (Random::Range(0, 100) < (mexican ? 10 : 20)) {
      characters.push_back(SingleDraw(TRASH_TIER, gameVariant));
    }
  }
  while (std::ssize(characters) < playerCount) {
    characters.push_back(SingleDraw(PoolOf(gameVariant), gameVariant));
  }
  return characters;
}

// With four cards up the IQ grows by a quarter, the fraction cut off: 90 becomes 112. It can
// therefore pass 100, which lifts the share in CalculateRaiseMoney above 1 in round 3.
int CalculateIq(Stud5AiCharacterType type, Stud5Variants gameVariant) {
  const int iq = DrawIq(IQ_RANGES, type);
  if (gameVariant != Stud5Variants::ONE_DOWN_FOUR_UP) return iq;
  return static_cast<int>(static_cast<float>(iq) * 1.25f);
}

Stud5Action CalculateAction(const Stud5Player& player, const Stud5Player& com,
                            const Stud5Actions& possibleActions, int currentRound,
                            Stud5Variants gameVariant) {
  const Stud5AiCharacter character =
      com.comCharacterInfo ? *com.comCharacterInfo : Stud5AiCharacter{None, 0};
  // None and any value after Reckless play without a routine; the comparison leans on Reckless
  // standing last before None in the enum.
  if (character.Type == None || character.Type > Reckless) return CheckOrFold(possibleActions);
  // Rounds 0 to 3 all give 1.1, since round / 3 is raised to at least 1.
  const float k = std::max(static_cast<float>(currentRound) / 3.0f, 1.0f) * 1.1f;
  const Sight sight = SightOf(character.Type);
  const Situation situation{.offered = possibleActions,
                            .opponentValue = SeenValue(player, sight, currentRound),
                            .ownValue = SeenValue(com, sight, currentRound),
                            .iq = character.IQ,
                            .k = k};
  const Stud5Action action = Play(RoutineOf(character.Type, gameVariant), situation);
  return action == FOLD ? CheckOrFold(possibleActions) : action;
}

Decimal CalculateActionMoney(const Stud5Player& com, Stud5Action action, Decimal roundCurrentRaise,
                             Decimal roundLastRaise, Decimal stake, int currentRound) {
  return ActionMoney(
      action, roundCurrentRaise, com.moneyLeft,
      [&] { return CalculateBetMoney(com, stake, currentRound); },
      [&] { return CalculateRaiseMoney(com, roundCurrentRaise, roundLastRaise, currentRound); });
}

namespace {
// Without a character the IQ is 0, so a bet falls to the stake and a raise to the sum of the two
// raise amounts.
int IqOf(const Stud5Player& com) {
  return com.comCharacterInfo ? com.comCharacterInfo->IQ : 0;
}

// Rounds 0 to 2 give 0.5 and round 3 gives 1, so the share put in doubles at the last round.
float RoundFactor(int currentRound) {
  const float factor = static_cast<float>(currentRound) / 3.0f;
  return factor < 1.0f ? 0.5f : factor;
}
}  // namespace

// The stake is the base, and the IQ adds a share of the money beyond it. With 1000 left, stake 100
// and IQ 60, round 0 gives 900 * 0.15 + 100 = 235, and round 3 gives 900 * 0.3 + 100 = 370.
Decimal CalculateBetMoney(const Stud5Player& com, Decimal stake, int currentRound) {
  const float share = RoundFactor(currentRound) * static_cast<float>(IqOf(com)) / 200.0f;
  return (com.moneyLeft - stake) * SinglePrecision(share) + stake;
}

// Divides by 100 where a bet divides by 200, so the same IQ commits twice the share. With 1000
// left, raises of 100 and 50 and IQ 60, round 1 gives 850 * 0.3 + 150 = 405.
Decimal CalculateRaiseMoney(const Stud5Player& com, Decimal roundCurrentRaise,
                            Decimal roundLastRaise, int currentRound) {
  const float share = RoundFactor(currentRound) * static_cast<float>(IqOf(com)) / 100.0f;
  return (com.moneyLeft - roundCurrentRaise - roundLastRaise) * SinglePrecision(share) +
         roundLastRaise + roundCurrentRaise;
}

// The action answered sets a base and the action chosen adds a random part, both then stretched by
// the round. After a RAISE, a BET that draws 2.0 gives b = 2.4; with 0.5 from the last draw the
// wait is about 2.57 s in round 0 and 3.23 s in round 3.
double CalculateTimeComThink(Stud5Action lastAction, Stud5Action currentAction, int currentRound,
                             bool isSpeedUp) {
  if (isSpeedUp) return 0.15;
  const std::map<Stud5Action, double> base{{CHECK, 0.5},  {CALL, 1.5}, {RAISE, 2.0},
                                           {ALL_IN, 3.0}, {FOLD, 1.5}, {BET, 1.0}};
  const double random = [&] {
    switch (currentAction) {
      case CHECK:
        return Random::Range(0.5, 1.05);
      case CALL:
        return static_cast<double>(Random::Range(1, 2));
      case RAISE:
      case FOLD:
        return static_cast<double>(Random::Range(2, 3));
      case ALL_IN:
        return static_cast<double>(Random::Range(2, 4));
      case BET:
        return Random::Range(1.5, 2.5);
      default:
        return 0.0;
    }
  }();
  const auto found = base.find(lastAction);
  const double b = ((found == base.end() ? 0 : found->second) + random) * 0.6;
  const double c = std::max(currentRound / 6.0, 0.1) * 0.49;
  return b + b * c + Random::Range(0.25, 0.69) * c * 2;
}

EmoticonType GetEmoTypePostActionComForPlayer(Stud5Action enemyAction) {
  using enum EmoticonType;
  // In this function the bare names mean emoticons, so the keys must spell out Stud5Action. Blinds
  // and NONE have no entry and bring no picture.
  static const std::map<Stud5Action, Reaction> REACTIONS{
      {Stud5Action::CHECK, {{DISGUST, JOY, INTEREST}, 30}},
      {Stud5Action::CALL, {{DISGUST, FEAR}, 30}},
      {Stud5Action::RAISE, {{FEAR, SURPRISE, DISGUST}, 50}},
      {Stud5Action::BET, {{FEAR, SURPRISE, DISGUST, INTEREST}, 50}},
      {Stud5Action::ALL_IN, {{COM_ON_USER_ALL_IN}, 100}},
      {Stud5Action::FOLD, {{COM_ON_USER_FOLD}, 100}}};
  const auto found = REACTIONS.find(enemyAction);
  return found == REACTIONS.end() ? NONE : Pick(found->second);
}

// With mustPlay the picture is certain, but only for an action that has one; a blind still returns
// NONE.
EmoticonType GetEmoTypePostActionComForOtherCom(Stud5Action enemyAction, bool mustPlay) {
  struct Sticker {
    EmoticonType type;
    int chance;
  };
  static const std::map<Stud5Action, Sticker> STICKERS{
      {CHECK, {EmoticonType::CHECK, 30}}, {CALL, {EmoticonType::CALL, 30}},
      {RAISE, {EmoticonType::RAISE, 60}}, {ALL_IN, {EmoticonType::ALL_IN, 80}},
      {FOLD, {EmoticonType::FOLD, 50}},   {BET, {EmoticonType::BET, 50}}};
  const auto found = STICKERS.find(enemyAction);
  if (found == STICKERS.end()) return EmoticonType::NONE;
  return Pick({{found->second.type}, mustPlay ? 100 : found->second.chance});
}

}  // namespace quenby::Stud5AI
