// What the raise and the Power Play pay at Caribbean Stud, for the engine and the pay panel alike.
#pragma once

#include "cards/card_hand.h"
#include "cards/card_utils.h"
#include "cards/pay_table.h"

namespace quenby {

// By the category of the player's hand. A pair and a high card share the last row: either pays
// even money once it beats a dealer who qualifies.
inline const PayTable<int> POKER_STUD_RAISE_PAYS{
    {CardHandRank::ROYAL_FLUSH_RANK, 100}, {CardHandRank::STRAIGHT_FLUSH_RANK, 50},
    {CardHandRank::FOUR_OF_KIND_RANK, 20}, {CardHandRank::FULL_HOUSE_RANK, 7},
    {CardHandRank::FLUSH_RANK, 5},         {CardHandRank::STRAIGHT_RANK, 4},
    {CardHandRank::THREE_OF_KIND_RANK, 3}, {CardHandRank::TWO_PAIR_RANK, 2},
    {CardHandRank::HIGH_CARD_RANK, 1},
};

// The row of a hand's value.
constexpr int PokerStudRaiseRow(int handValue) {
  const int category = CardUtils::GetBareRank(handValue);
  return category < CardHandRank::TWO_PAIR_RANK ? CardHandRank::HIGH_CARD_RANK : category;
}

// The Power Play pays six to one, and only against a dealer with a pair or better.
inline constexpr int POKER_STUD_POWER_PLAY_PAYS = 6;

}  // namespace quenby
