// The computer players of the stud table, and the pictures with which every poker computer reacts.
// Each computer draws a character for the hand, measures its hand against one opponent's as its
// character sees them, and backs off or plays on in its character's order of preference.
#pragma once

#include <vector>

#include "games/poker_players/shared/poker_players_model.h"

namespace quenby::Stud5AI {

inline constexpr int LAST_ROUND_INDEX = 3;

// Indexed by seat; entry 0 stands for the human. Only the entry alone for a count outside 2 to 5.
std::vector<Stud5AiCharacter> GetRandomCharacter(int playerCount, Stud5Variants gameVariant);
int CalculateIq(Stud5AiCharacterType type, Stud5Variants gameVariant);

// One of `possibleActions`; FOLD only when CHECK is not among them.
Stud5Action CalculateAction(const Stud5Player& player, const Stud5Player& com,
                            const Stud5Actions& possibleActions, int currentRound,
                            Stud5Variants gameVariant);

// Not yet rounded, and not yet capped at the money left.
Decimal CalculateActionMoney(const Stud5Player& com, Stud5Action action, Decimal roundCurrentRaise,
                             Decimal roundLastRaise, Decimal stake, int currentRound);
Decimal CalculateBetMoney(const Stud5Player& com, Decimal stake, int currentRound);
Decimal CalculateRaiseMoney(const Stud5Player& com, Decimal roundCurrentRaise,
                            Decimal roundLastRaise, int currentRound);

// Seconds before the computer's action is carried out.
double CalculateTimeComThink(Stud5Action lastAction, Stud5Action currentAction, int currentRound,
                             bool isSpeedUp);

EmoticonType GetEmoTypePostActionComForPlayer(Stud5Action enemyAction);
EmoticonType GetEmoTypePostActionComForOtherCom(Stud5Action enemyAction, bool mustPlay);

}  // namespace quenby::Stud5AI
