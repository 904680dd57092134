// What the poker tables against computer players share: the actions, the players, the pots, the
// computers' characters and the pictures they show over their seats.
#pragma once

#include <memory>
#include <vector>

#include "cards/card_hand.h"
#include "engine/core/decimal.h"

namespace quenby {

// The numbers are those that the views and the computer players compare; never reorder.
enum class Stud5Action { CHECK, CALL, RAISE, ALL_IN, FOLD, BET, SMALL_BLIND, BIG_BLIND, NONE };
using Stud5Actions = std::vector<Stud5Action>;

enum class EmoticonType {
  FOLD,
  CALL,
  CHECK,
  BET,
  RAISE,
  ALL_IN,
  JOY,
  TRUST,
  FEAR,
  SURPRISE,
  SADNESS,
  DISGUST,
  ANGER,
  INTEREST,
  COM_ON_USER_FOLD,
  COM_ON_USER_ALL_IN,
  COM_PRE_ACTION,
  NONE
};

enum class Stud5AiCharacterType {
  ExtremeHacker,
  Hacker,
  Smart,
  Normal,
  NormalSeeOnlyFaceUp,
  Stupid,
  RecklessOnlyCurrentRound,
  Reckless,
  None
};

// How the stud cards are shown. The stud computers' character pools follow it too.
enum class Stud5Variants { ONE_DOWN_THREE_UP_ONE_DOWN, ONE_DOWN_FOUR_UP };

// A computer's nature for one hand: what it may see, and how often it dares.
struct Stud5AiCharacter {
  Stud5AiCharacterType Type = Stud5AiCharacterType::ExtremeHacker;
  int IQ = 0;
};

struct Stud5Player {
  std::string name;  // empty for the human
  int id = 0;        // seat and index in the engine's list
  Decimal moneyLeft;
  CardHand hand;
  Stud5Action lastAction = Stud5Action::NONE;
  std::shared_ptr<const Stud5AiCharacter> comCharacterInfo;  // none for the human
  // Where the player stands among those who folded in this hand; 0 while he plays on.
  int foldOrder = 0;

  bool HasFolded() const { return lastAction == Stud5Action::FOLD; }
};

struct Stud5PotPlayer {
  int id = 0;
  Decimal stack;
};

struct Stud5Pot {
  std::vector<Stud5PotPlayer> players;  // ascending id
  int winPlayerID = -1;
  // Of the parts that the showdown divides a pot into, the one paid: 0 the whole pot or its high
  // half, 1 its low half.
  int part = 0;

  // The member with this id, else the first member.
  const Stud5PotPlayer& GetPotPlayer(int id) const;
  const Stud5PotPlayer& GetWinPlayer() const { return GetPotPlayer(winPlayerID); }
  bool HasMember(int id) const;
  Decimal Total() const;
};

}  // namespace quenby
