// The bets of Bonus Six, what its hand pays, and what the engine tells the table.
#pragma once

#include <optional>

#include "cards/card_hand.h"
#include "table/rules/lone_hand.h"

namespace quenby {

// The ante and the insurance before the deal, then a bet for each further card.
enum class BonusSixBettingPhase { Ante, Insurance, FourthCard, FifthCard, SixthCard };

// Every stake that rides on the hand is paid at the same factor; below a pair of sixes all is lost.
inline const LoneHandPays BONUS_SIX_PAYS{PayTable<int>{
    {900, 1000},
    {800, 100},
    {700, 50},
    {600, 20},
    {500, 6},
    {400, 4},
    {300, 3},
    {200, 2},
    {106, 1},
}};

// A card has been turned. The hand is the best five so far, once there are five; the result is
// there once the round is settled.
struct BonusSixCardModel {
  int cardIndex = 0;
  int cardId = 0;
  CardHand hand;
  std::optional<LoneHandResult> result;
};

}  // namespace quenby
