// The computer players of the Omaha table. Each hand draws a character for every computer, which
// then weighs its best hand against one opponent's on the whole board, and, where lows count, its
// low against his, before it acts; how much it puts in grows with its IQ and with the street.
#pragma once

#include <vector>

#include "games/poker_players/shared/poker_players_model.h"
#include "games/poker_players/texas_holdem/texas_holdem_ai.h"

namespace quenby::OmahaPokerAI {

// The table's options of this hand, as the computers see them.
struct TableMode {
  bool highLow = false;
  bool potLimit = false;
};

// Indexed by seat; entry 0 stands for the human. Only that entry for a count outside 2 to 7.
std::vector<Stud5AiCharacter> GetRandomCharacter(int playerCount);
int CalculateIq(Stud5AiCharacterType type);

// The values that a decision weighs: the high values and the low numbers (NO_LOW for none) of the
// computer and of its opponent.
struct Comparison {
  int ownHigh;
  int ownLow;
  int opponentHigh;
  int opponentLow;
};
Comparison Compare(const Stud5Player& player, const Stud5Player& com, const CardIds& board,
                   bool highLow);
bool IsAhead(const Comparison& c, bool highLow);
bool IsBehind(const Comparison& c, bool highLow);
bool IsReversed(const Comparison& c, bool highLow);

// The character that decides for a computer, and whether it decides on this street without
// looking at any cards: the reckless kind never looks, the kind reckless only early on looks from
// the turn.
Stud5AiCharacter CharacterOf(const Stud5Player& com);
bool RanksNothing(const Stud5Player& com, TexasHoldemRound round);

// The decision, always one of `possibleActions`.
Stud5Action CalculateAction(const Stud5Player& player, const Stud5Player& com,
                            const CardIds& listCommCards, const Stud5Actions& possibleActions,
                            TexasHoldemRound currentRound, TableMode mode);
// The same from the values already compared.
Stud5Action DecideFrom(const Comparison& comparison, const Stud5AiCharacter& character,
                       const Stud5Actions& possibleActions, TexasHoldemRound currentRound,
                       TableMode mode);
// That decision, and whether the computer ends its thinking a frame after making it.
struct Decision {
  Stud5Action action;
  bool lingers = false;
};
Decision Decide(const Comparison& comparison, const Stud5AiCharacter& character,
                const Stud5Actions& possibleActions, TexasHoldemRound currentRound, TableMode mode);

// The amount for `action`, not yet rounded: the new round total for a call and a raise. The pot is
// what earlier streets collected; the total bet is this street's bets of all players.
Decimal CalculateActionMoney(const Stud5Player& com, Stud5Action action, Decimal roundCurrentRaise,
                             Decimal stake, TexasHoldemRound currentRound, Decimal currentPotMoney,
                             Decimal currentTotalBet, bool potLimit);
Decimal CalculateBetMoney(const Stud5Player& com, Decimal stake, TexasHoldemRound currentRound,
                          Decimal currentPotMoney, Decimal currentTotalBet, bool potLimit);
Decimal CalculateRaiseMoney(const Stud5Player& com, Decimal roundCurrentRaise,
                            TexasHoldemRound currentRound, Decimal currentPotMoney, bool potLimit);

}  // namespace quenby::OmahaPokerAI
