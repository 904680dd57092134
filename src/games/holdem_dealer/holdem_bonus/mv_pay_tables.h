// What the table's own side bets pay, for the engine and the pay panel alike.
#pragma once

#include "cards/pay_table.h"
#include "games/holdem_dealer/holdem_bonus/mv_records.h"

namespace quenby {

inline const PayTable<PokerVMBonusBetWinType> MV_BONUS_PAYS{
    {PokerVMBonusBetWinType::PlayerAA_DealerAA, 1000},
    {PokerVMBonusBetWinType::AA, 30},
    {PokerVMBonusBetWinType::AkSuited, 25},
    {PokerVMBonusBetWinType::AqAjSuited, 20},
    {PokerVMBonusBetWinType::AkUnsuited, 15},
    {PokerVMBonusBetWinType::KKQQJJ, 10},
    {PokerVMBonusBetWinType::AqAjUnsuited, 5},
    {PokerVMBonusBetWinType::Pair221010, 3},
};

// By the category of the player's best five of all seven cards.
inline const PayTable<int> MV_C5_PAYS{
    {CardHandRank::ROYAL_FLUSH_RANK, 100}, {CardHandRank::STRAIGHT_FLUSH_RANK, 60},
    {CardHandRank::FOUR_OF_KIND_RANK, 40}, {CardHandRank::FULL_HOUSE_RANK, 8},
    {CardHandRank::FLUSH_RANK, 6},         {CardHandRank::STRAIGHT_RANK, 4},
    {CardHandRank::THREE_OF_KIND_RANK, 2},
};

}  // namespace quenby
