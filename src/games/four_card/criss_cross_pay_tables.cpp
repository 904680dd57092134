/*
 * Holds the two pay tables of the game and finds the row that a hand value stands on. Settling the
 * bets and filling the pay panel both read these tables, so a changed rate alters both.
 */
#include "games/four_card/criss_cross_pay_tables.h"

#include "app/store/player_pref_key.h"

namespace quenby {
namespace {

using namespace CardHandRank;

// A pair's value is the category's base plus the number of its card, the jack counting as 11, so a
// row can start partway through the pairs.
constexpr int PAIR_OF_SIXES = ONE_PAIR_RANK + 6;
constexpr int PAIR_OF_JACKS = ONE_PAIR_RANK + 11;

}  // namespace

// Rows must run from the highest value down, since RowOf takes the first one that the hand
// reaches.
const CrissCrossPays CRISS_CROSS_LINE_PAYS{
    {ROYAL_FLUSH_RANK, "Royal Flush", 500},
    {STRAIGHT_FLUSH_RANK, "Straight Flush", 100},
    {FOUR_OF_KIND_RANK, "Four of Kind", 40},
    {FULL_HOUSE_RANK, "Full House", 12},
    {FLUSH_RANK, "Flush", 8},
    {STRAIGHT_RANK, "Straight", 5},
    {THREE_OF_KIND_RANK, "Three of Kind", 3},
    {TWO_PAIR_RANK, "Two Pair", 2},
    {PAIR_OF_JACKS, "Jacks or Better", 1},
    {PAIR_OF_SIXES, "6s to 10s", 0},
};

const CrissCrossPays CRISS_CROSS_FIVE_CARD_PAYS{
    {ROYAL_FLUSH_RANK, "Royal Flush", 250},
    {STRAIGHT_FLUSH_RANK, "Straight Flush", 100},
    {FOUR_OF_KIND_RANK, "Four of Kind", 40},
    {FULL_HOUSE_RANK, "Full House", 15},
    {FLUSH_RANK, "Flush", 10},
    {STRAIGHT_RANK, "Straight", 6},
    {THREE_OF_KIND_RANK, "Three of Kind", 4},
    {TWO_PAIR_RANK, "Two Pair", 3},
    {PAIR_OF_SIXES, "6s or Better", 1},
};

// A pair of eights is the base plus 8: it falls short of the jacks at 11, reaches the sixes at 6
// and gets rate 0 from the line table. A pair of fives reaches no row.
std::optional<CrissCrossPayRow> RowOf(const CrissCrossPays& pays, int handValue) {
  for (const CrissCrossPayRow& row : pays) {
    if (handValue >= row.fromValue) return row;
  }
  return std::nullopt;
}

namespace CrissCrossOptions {

SwitchOption FiveCardBonusBet() {
  return {PlayerPrefKey::CrissCrossPokerFiveCardBonusOption, "Five Card Bonus",
          "Pays on a pair of sixes or better in the five cards of the cross"};
}

}  // namespace CrissCrossOptions
}  // namespace quenby
