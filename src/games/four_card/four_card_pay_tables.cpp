/*
 * Supplies the fixed Pocket Pair pays, the switches for four side bets and the choice of pay
 * tables for Ace Up and Ace Baby. Options are built afresh on each call. The switches are stored
 * under a key for each game, while the two pay table choices use one key whatever the game.
 */
#include "games/four_card/four_card_pay_tables.h"

#include <string>

#include "app/catalogue/game_catalogue.h"
#include "app/store/player_pref_key.h"

namespace quenby {

// In each rank three of a kind pays twice the pair and four of a kind twenty times it, as with
// aces at 15, 30 and 300. Twos to tens share one set of rows.
const PayTable<NoFlopPineapplePocketPairWinType> POCKET_PAIR_PAYS = [] {
  using enum NoFlopPineapplePocketPairWinType;
  return PayTable<NoFlopPineapplePocketPairWinType>{
      {PAIR_OF_ACE, 15},    {THREE_OF_ACE, 30},  {FOUR_OF_ACE, 300},  {PAIR_OF_KING, 10},
      {THREE_OF_KING, 20},  {FOUR_OF_KING, 200}, {PAIR_OF_QUEEN, 7},  {THREE_OF_QUEEN, 14},
      {FOUR_OF_QUEEN, 140}, {PAIR_OF_JACK, 4},   {THREE_OF_JACK, 8},  {FOUR_OF_JACK, 80},
      {PAIR_OF_2S10S, 2},   {THREE_OF_2S10S, 4}, {FOUR_OF_2S10S, 40},
  };
}();

namespace FourCardOptions {
namespace {

namespace Key = PlayerPrefKey;

// The game's name is read at the call, so the same switch made in another game has another key.
std::string PerGame(const char* key) {
  return key + Utility::GetGameName();
}

}  // namespace

SwitchOption AceUpBet() {
  return {PerGame(Key::FourCardPokerAceUp), "Ace Up bet",
          "Pays on a pair of aces or better in your best four"};
}
SwitchOption AceBabyBet() {
  return {PerGame(Key::FourCardPokerAceBaby), "Ace Baby bet",
          "Pays on two aces or better among your five cards"};
}
SwitchOption PrimeBet() {
  return {PerGame(Key::FourCardPokerPrime), "Prime bet",
          "Pays when all five of your cards are one colour"};
}
SwitchOption PocketPairBet() {
  return {PerGame(Key::FourCardPokerPocketPair), "Pocket Pair bet",
          "Pays when the two cards you keep are a pair"};
}

// Each column is one whole table, read downwards: the second pays 50, 30, 7, 6, 5, 2 and 1. A row
// must therefore have a figure for every table, and a change to one table touches one column in
// all rows.
PayTableOption<FourCardPokerAceUPWinType> AceUpPays() {
  using enum FourCardPokerAceUPWinType;
  return {Key::FourCardPokerAceUpTable,
          "Ace Up pays",
          {{FOUR_KIND, "Four of Kind", {50, 50, 50, 50, 50}},
           {STRAIGHT_FLUSH, "Straight Flush", {40, 30, 40, 40, 40}},
           {THREE_KIND, "Three of Kind", {9, 7, 8, 8, 7}},
           {FLUSH, "Flush", {6, 6, 6, 5, 5}},
           {STRAIGHT, "Straight", {4, 5, 4, 4, 4}},
           {TWO_PAIR, "Two Pair", {2, 2, 2, 3, 3}},
           {PAIR_ACE, "Pair of Aces", {1, 1, 1, 1, 1}}},
          4};
}

// Aces have rows of their own because the first two tables pay them more: four aces bring 500
// against 100 for other fours. In the last three tables the two rows pay alike, for fours and for
// threes, but both must stay, as the columns are shared.
PayTableOption<FourCardPokerAceBabyWinType> AceBabyPays() {
  using enum FourCardPokerAceBabyWinType;
  return {Key::FourCardPokerAceBabyTable,
          "Ace Baby pays",
          {{FOUR_ACE, "Four Aces", {500, 500, 50, 50, 50}},
           {FOUR_2K, "Four of Kind, 2s to Ks", {100, 100, 50, 50, 50}},
           {ROYAL_FLUSH, "Royal Flush", {50, 50, 30, 30, 40}},
           {STRAIGHT_FLUSH, "Straight Flush", {30, 40, 30, 30, 40}},
           {THREE_ACES, "Three Aces", {20, 25, 7, 9, 8}},
           {THREE_2K, "Three of Kind, 2s to Ks", {10, 10, 7, 9, 8}},
           {FLUSH, "Flush", {5, 5, 6, 6, 5}},
           {STRAIGHT, "Straight", {4, 3, 5, 4, 4}},
           {TWO_PAIR, "Two Pair", {2, 2, 2, 2, 3}},
           {PAIR_ACE, "Pair of Aces", {1, 1, 1, 1, 1}}},
          0};
}

}  // namespace FourCardOptions
}  // namespace quenby
