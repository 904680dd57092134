// The bet slots of Roulette Poker, their pays, and what a deal tells the table.
#pragma once

#include <map>

#include "cards/card_hand.h"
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
inline constexpr int POKER_BO_CARD_COUNT = 5;
inline constexpr int POKER_BO_DECKS = 6;

// What a suit slot pays to one, by the number of cards of its suit.
inline constexpr int POKER_BO_SUIT_PAYS[POKER_BO_CARD_COUNT + 1] = {0, 0, 1, 2, 5, 50};

namespace PokerBoPays {
inline constexpr int HIGH_CARD = 1, PAIR = 1, TWO_PAIR = 13, THREE_OF_KIND = 20;
inline constexpr int STRAIGHT = 25, FLUSH = 50, FULL_HOUSE = 100, FOUR_OF_KIND = 150;
inline constexpr int FIVE_OF_KIND = 300, STRAIGHT_FLUSH = 400, ROYAL_FLUSH = 500;
}  // namespace PokerBoPays

// What the slot pays to one on these five cards and their hand; 0 loses.
int PokerBoPayOut(PokerBoBetSlot slot, const CardIds& cards, const CardHand& hand);

struct PokerBoResult {
  CardIds cards;
  CardHand hand;
  // The winnings, stake not included, of each winning slot, and what they pay to one.
  std::map<PokerBoBetSlot, Decimal> winMoney;
  std::map<PokerBoBetSlot, Decimal> payOut;
};

}  // namespace quenby
