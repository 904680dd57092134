/*
 * Holds the payout numbers of the Pai Gow side bets, keyed by win type. The server looks a type up
 * in the five fixed tables while settling and passes the number to SettleAt. Each fixed table is a
 * function-local static, built on the first call and returned by const reference, so its callers
 * share one object. The losing types, None and Loss, have no row. Fortune differs: its function
 * builds a new option at each call, and the server reads the table in play from
 * PaiGowOptions::fortunePays.
 */
#include "games/pai_gow/pai_gow_pay_tables.h"

#include "app/store/player_pref_key.h"

namespace quenby {

const PayTable<PaigowEmperorChallengeWinType>& PaiGowEmperorPays() {
  using enum PaigowEmperorChallengeWinType;
  // The last three rows reward weak hands, and the lower the high card the more it pays: 40 for
  // nine high, 2 for jack high.
  static const PayTable<PaigowEmperorChallengeWinType> PAYS{{Natural7StraightFlush, 5000},
                                                            {Wild7SF, 1000},
                                                            {FiveAce, 500},
                                                            {RoyalFlush, 150},
                                                            {StraightFlush, 50},
                                                            {FourKind, 25},
                                                            {FullHouse, 5},
                                                            {Flush, 4},
                                                            {ThreeKind, 3},
                                                            {Straight, 2},
                                                            {NineHigh, 40},
                                                            {TenHigh, 5},
                                                            {JackHigh, 2}};
  return PAYS;
}

const PayTable<PaigowLucky8sWinType>& PaiGowLucky8sPays() {
  using enum PaigowLucky8sWinType;
  // Four eights have rows of their own, 888 for Four8Joker and 400 for Four8, against 25 for
  // FourKind, so the type must already tell them apart when it is looked up.
  static const PayTable<PaigowLucky8sWinType> PAYS{{Natural7StraightFlush, 8888},
                                                   {Wild7SF, 1000},
                                                   {Four8Joker, 888},
                                                   {FiveAce, 400},
                                                   {Four8, 400},
                                                   {RoyalFlush, 150},
                                                   {StraightFlush, 50},
                                                   {FourKind, 25},
                                                   {FullHouse, 4},
                                                   {Flush, 5},
                                                   {ThreeKind, 1}};
  return PAYS;
}

const PayTable<PaigowInsurranceWinType>& PaiGowInsurancePays() {
  using enum PaigowInsurranceWinType;
  static const PayTable<PaigowInsurranceWinType> PAYS{
      {NineHigh, 100}, {TenHigh, 25}, {JackHigh, 15}, {QueenHigh, 7}, {KingHigh, 5}, {AceHigh, 3}};
  return PAYS;
}

const PayTable<PaigowJokoloWinType>& PaiGowJokoloPays() {
  using enum PaigowJokoloWinType;
  static const PayTable<PaigowJokoloWinType> PAYS{
      {SixCardPlusJoker, 30}, {SevenCards, 10}, {AnyWithJoker, 5}};
  return PAYS;
}

const PayTable<PaigowPushAceHighWinType>& PaiGowPushAceHighPays() {
  using enum PaigowPushAceHighWinType;
  static const PayTable<PaigowPushAceHighWinType> PAYS{
      {BothAceHigh, 40}, {DealerAceHighJoker, 15}, {DealerAceHighNoJoker, 5}};
  return PAYS;
}

PayTableOption<PaigowFortuneWinType> PaiGowFortunePays() {
  using enum PaigowFortuneWinType;
  // Each row lists its pays in the same column order, so one column read downwards is one table:
  // the second starts 8000, 2000, 1000, 400. A new row needs a number in all four columns.
  return {.key = PlayerPrefKey::PaigowFortuneTable,
          .name = "Fortune pays",
          .lines = {{NaturalSF, "7-Card Straight Flush", {5000, 8000, 2500, 1000}},
                    {RoyalRM, "Royal Flush + Royal Match", {2000, 2000, 1000, 750}},
                    {WildSF, "7-Card Straight Flush with Joker", {1000, 1000, 750, 500}},
                    {FiveAce, "Five Aces", {400, 400, 250, 250}},
                    {RoyalFlush, "Royal Flush", {150, 150, 125, 150}},
                    {StraightFlush, "Straight Flush", {50, 50, 50, 50}},
                    {FourKind, "Four of a Kind", {25, 25, 25, 25}},
                    {FullHouse, "Full House", {5, 5, 5, 5}},
                    {Flush, "Flush", {4, 4, 4, 4}},
                    {ThreeKind, "Three of a Kind", {3, 3, 3, 3}},
                    {Straight, "Straight", {2, 2, 2, 2}}},
          .defaultValue = 2};
}

}  // namespace quenby
