// The computer players of the hold'em table: the stud computers' design over hole cards and a
// shared board, with a level that the table draws for each hand from the player's setting.
#pragma once

#include <vector>

#include <optional>

#include "games/poker_players/shared/computer_routine.h"
#include "games/poker_players/shared/poker_players_model.h"

namespace quenby {

enum class TexasHoldemRound { PRE_FLOP, FLOP, TURN, RIVER, END };

namespace TexasHoldemAI {

// The characters drawn for a seat, the weak ones that a seat may be given first, and their IQs;
// the Omaha table draws from them too.
extern const ComputerRoutine::Pool CHARACTERS;
extern const ComputerRoutine::Pool TRASH_TIER;
extern const ComputerRoutine::IqTable IQ_RANGES;

// The share of the money left that each street lets a bet take; none once the betting is over.
std::optional<Decimal> StreetFactor(TexasHoldemRound round);

// Indexed by seat; entry 0 stands for the human. Only that entry for a count outside 2 to 7.
std::vector<Stud5AiCharacter> GetRandomCharacter(int playerCount, int aiLevel);
int CalculateIq(Stud5AiCharacterType type, int aiLevel);

Stud5Action CalculateAction(const Stud5Player& player, const Stud5Player& com,
                            const CardIds& listCommCards, const Stud5Actions& possibleActions,
                            TexasHoldemRound currentRound);

// Not yet rounded, and not yet capped at the money left.
Decimal CalculateActionMoney(const Stud5Player& com, Stud5Action action, Decimal roundCurrentRaise,
                             Decimal roundLastRaise, Decimal stake, TexasHoldemRound currentRound);
Decimal CalculateBetMoney(const Stud5Player& com, Decimal stake, TexasHoldemRound currentRound);
Decimal CalculateRaiseMoney(const Stud5Player& com, Decimal roundCurrentRaise,
                            Decimal roundLastRaise, TexasHoldemRound currentRound);

double CalculateTimeComThink(Stud5Action lastAction, Stud5Action currentAction,
                             TexasHoldemRound currentRound, bool isSpeedUp, double speed);

}  // namespace TexasHoldemAI
}  // namespace quenby
