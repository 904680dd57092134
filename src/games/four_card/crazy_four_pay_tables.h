// What Crazy Four's own bets pay: the Super Bonus is fixed, the Queen Up is the player's choice.
#pragma once

#include "cards/crazy_four_poker_hand_ranker.h"
#include "cards/pay_table.h"
#include "games/four_card/crazy_four_records.h"
#include "table/settings/options.h"

namespace quenby {

inline const PayTable<CrazyFourPokerSuperBonusWinType> CRAZY_FOUR_SUPER_BONUS_PAYS{
    {CrazyFourPokerSuperBonusWinType::FOUR_ACE, 200},
    {CrazyFourPokerSuperBonusWinType::FOUR_2K, 30},
    {CrazyFourPokerSuperBonusWinType::STRAIGHT_FLUSH, 15},
    {CrazyFourPokerSuperBonusWinType::THREE_KIND, 2},
    {CrazyFourPokerSuperBonusWinType::FLUSH, *Decimal::Parse("1.5")},
    {CrazyFourPokerSuperBonusWinType::STRAIGHT, 1},
};

namespace CrazyFourOptions {

SwitchOption QueenUpBet();
// Keyed by the category base of the best four; a pair pays only from queens up.
PayTableOption<int> QueenUpPays();

}  // namespace CrazyFourOptions

// The Queen Up rate of a best four under `pays`, 0 when it does not pay.
Decimal QueenUpPayOut(const PayTable<int>& pays, const CardHand& hand);

}  // namespace quenby
