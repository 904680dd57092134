// What the table's bets pay, for the engine and the pay panel alike. A table with an int key goes
// by a hand's category base.
#pragma once

#include "cards/card_utils.h"
#include "cards/pay_table.h"
#include "games/holdem_dealer/ultimate/ultimate_records.h"

namespace quenby {

inline int CategoryOf(const CardHand& hand) {
  return CardUtils::GetBareRank(hand.HandRank());
}

// The pays that depend on the variant and on the player's choice.
struct UltimatePays {
  PayTable<int> trips;
  PayTable<int> badBeat;
  PayTable<int> sixCard;
  PayTable<HoleCardWinType> holeCard;
  PayTable<DjWildHandRank> naturalTrips;
  PayTable<DjWildHandRank> wildTrips;
};

// A winning hand without a row pushes the blind.
inline const PayTable<int> BLIND_PAYS{
    {CardHandRank::ROYAL_FLUSH_RANK, 500},      {CardHandRank::STRAIGHT_FLUSH_RANK, 50},
    {CardHandRank::FOUR_OF_KIND_RANK, 10},      {CardHandRank::FULL_HOUSE_RANK, 3},
    {CardHandRank::FLUSH_RANK, Decimal(3) / 2}, {CardHandRank::STRAIGHT_RANK, 1},
};

inline const PayTable<DjWildHandRank> DJ_WILD_BLIND_PAYS{
    {DjWildHandRank::FiveWild, 1000}, {DjWildHandRank::RoyalFlush, 50},
    {DjWildHandRank::FiveKind, 10},   {DjWildHandRank::StraightFlush, 9},
    {DjWildHandRank::FourKind, 4},    {DjWildHandRank::FullHouse, 3},
    {DjWildHandRank::Flush, 2},       {DjWildHandRank::Straight, 1},
};

// The blind of Heads Up on a beaten hand, which a royal flush never is.
inline const PayTable<int> LOSING_ODDS_PAYS{
    {CardHandRank::STRAIGHT_FLUSH_RANK, 500}, {CardHandRank::FOUR_OF_KIND_RANK, 50},
    {CardHandRank::FULL_HOUSE_RANK, 10},      {CardHandRank::FLUSH_RANK, 8},
    {CardHandRank::STRAIGHT_RANK, 5},
};

inline const PayTable<int> FLORIDA_TRIPS_PAYS{
    {CardHandRank::ROYAL_FLUSH_RANK, 50},  {CardHandRank::STRAIGHT_FLUSH_RANK, 40},
    {CardHandRank::FOUR_OF_KIND_RANK, 30}, {CardHandRank::FULL_HOUSE_RANK, 10},
    {CardHandRank::FLUSH_RANK, 8},         {CardHandRank::STRAIGHT_RANK, 6},
    {CardHandRank::THREE_OF_KIND_RANK, 3},
};

inline const PayTable<UltimateTexasHoldemBonus88WinType> BONUS_88_PAYS{
    {UltimateTexasHoldemBonus88WinType::Four8Poket8, 200},
    {UltimateTexasHoldemBonus88WinType::Four8, 100},
    {UltimateTexasHoldemBonus88WinType::Poket8, 30},
    {UltimateTexasHoldemBonus88WinType::Three8, 20},
    {UltimateTexasHoldemBonus88WinType::Two8, 4},
    {UltimateTexasHoldemBonus88WinType::One8InHole, 2},
};

}  // namespace quenby
