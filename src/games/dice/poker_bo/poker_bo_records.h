// The bet slots of Roulette Poker, their pays, and what a deal tells the table.
#pragma once

#include <map>

#include <optional>
#include <string>

#include "cards/card_hand.h"
#include "cards/pay_table.h"
#include "engine/core/decimal.h"

namespace quenby {

// The four suit slots carry the numbers of the suits.
enum class PokerBoBetSlot {
  Spades,
  Clubs,
  Diamond,
  Heart,
  HighCard,
  Pair,
  TwoPair,
  ThreeOfKind,
  StraightUp
};

inline constexpr int POKER_BO_SLOT_COUNT = 9;
// The name of every slot in order, for the lab and the scene.
inline constexpr const char* POKER_BO_SLOT_NAMES[POKER_BO_SLOT_COUNT] = {
    "spades", "clubs", "diamonds", "hearts", "highcard", "pair", "twopair", "trips", "straightup"};
inline constexpr int POKER_BO_CARD_COUNT = 5;
inline constexpr int POKER_BO_DECKS = 6;

// What a suit slot pays, by the number of its cards among the five.
inline const PayTable<int> POKER_BO_SUIT_PAYS{{5, 50}, {4, 5}, {3, 2}, {2, 1}};
// The four hands below a straight, each on a slot of its own.
inline const PayTable<PokerBoBetSlot> POKER_BO_HAND_PAYS{{PokerBoBetSlot::ThreeOfKind, 20},
                                                         {PokerBoBetSlot::TwoPair, 13},
                                                         {PokerBoBetSlot::Pair, 1},
                                                         {PokerBoBetSlot::HighCard, 1}};

// What "straight or better" is paid on.
enum class PokerBoTopHand {
  RoyalFlush,
  StraightFlush,
  FiveOfKind,
  FourOfKind,
  FullHouse,
  Flush,
  Straight
};
inline const PayTable<PokerBoTopHand> POKER_BO_TOP_PAYS{
    {PokerBoTopHand::RoyalFlush, 500}, {PokerBoTopHand::StraightFlush, 400},
    {PokerBoTopHand::FiveOfKind, 300}, {PokerBoTopHand::FourOfKind, 150},
    {PokerBoTopHand::FullHouse, 100},  {PokerBoTopHand::Flush, 50},
    {PokerBoTopHand::Straight, 25}};
std::string PokerBoTopHandName(PokerBoTopHand hand);
// The hand that "straight or better" is paid on, if any.
std::optional<PokerBoTopHand> PokerBoTopHandOf(const CardIds& cards, const CardHand& hand);

// What the slot pays to one on these five cards and their hand; 0 loses.
Decimal PokerBoPayOut(PokerBoBetSlot slot, const CardIds& cards, const CardHand& hand);

struct PokerBoResult {
  CardIds cards;
  CardHand hand;
  // The winnings, stake not included, of each winning slot, and what they pay to one.
  std::map<PokerBoBetSlot, Decimal> winMoney;
  std::map<PokerBoBetSlot, Decimal> payOut;
};

}  // namespace quenby
