/*
 * Describes the Queen Up bet's switch and pay tables, and works out its rate for a best four. Rows
 * are keyed by category base, so a hand's full rank is reduced to its category before the lookup.
 */
#include "games/four_card/crazy_four_pay_tables.h"

#include <string>

#include "app/store/player_pref_key.h"
#include "cards/card_utils.h"

namespace quenby {
namespace CrazyFourOptions {
namespace {

namespace Key = PlayerPrefKey;
using namespace CrazyFourPokerHandRank;

constexpr char GAME_NAME[] = "Crazy Four";

}  // namespace

SwitchOption QueenUpBet() {
  return {Key::CrazyFourPokerQueenUpOption, "Queen Up bet",
          "Pays on a pair of queens or better in your best four"};
}

PayTableOption<int> QueenUpPays() {
  return {std::string(Key::QueenUpSideBetOption) + GAME_NAME,
          "Queen Up pays",
          {{FOUR_OF_KIND, "Four of Kind", {50, 50, 50, 50}},
           {STRAIGHT_FLUSH_RANK, "Straight Flush", {30, 40, 30, 40}},
           {THREE_OF_KIND_RANK, "Three of Kind", {9, 8, 8, 7}},
           {FLUSH_RANK, "Flush", {4, 4, 4, 4}},
           {STRAIGHT_RANK, "Straight", {3, 3, 3, 3}},
           {TWO_PAIR_RANK, "Two Pair", {2, 2, 2, 2}},
           {ONE_PAIR_RANK, "Pair of Queens or better", {1, 1, 1, 1}}},
          2};
}

}  // namespace CrazyFourOptions

Decimal QueenUpPayOut(const PayTable<int>& pays, const CardHand& hand) {
  // A pair's rank is the category base plus the card's number, so a pair of jacks falls below this
  // and gets 0. The table cannot tell pairs apart, its one pair row being keyed by the bare
  // category.
  constexpr int PAIR_OF_QUEENS = CrazyFourPokerHandRank::ONE_PAIR_RANK + CardRankNumber::Queen;
  const int category = CardUtils::GetBareRank(hand.HandRank());
  if (category == CrazyFourPokerHandRank::ONE_PAIR_RANK && hand.HandRank() < PAIR_OF_QUEENS) {
    return 0;
  }
  return pays.Pay(category);
}

}  // namespace quenby
