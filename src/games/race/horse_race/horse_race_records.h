// The horses of the Horse Race, one for each suit, and what a round tells the table. A horse's
// suit is also its bet's spot.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "cards/card.h"
#include "engine/core/decimal.h"

namespace quenby {

inline constexpr int HORSE_COUNT = 4;
// The suit that collects this many race cards first wins.
inline constexpr int HORSE_RACE_FINISH = 8;
inline constexpr int HORSE_RACE_START_CARDS = 7;
// A suit with more start cards than this would have too few left to finish.
inline constexpr int HORSE_RACE_MOST_START_CARDS = 4;

inline constexpr std::array<CardSuit, HORSE_COUNT> HORSE_SUITS{
    CardSuit::Spades, CardSuit::Clubs, CardSuit::Diamonds, CardSuit::Hearts};

// The order in which bets on several horses are laid and settled.
inline constexpr std::array<CardSuit, HORSE_COUNT> HORSE_BET_ORDER{
    CardSuit::Spades, CardSuit::Hearts, CardSuit::Clubs, CardSuit::Diamonds};

using HorsePayouts = std::map<CardSuit, int>;

struct HorseRaceResult {
  CardSuit suitCard = CardSuit::Null;
  int payoutRate = 0;  // 0 for a lost bet
  Decimal winMoney;    // stake times rate, without the stake; 0 for a lost bet
};

struct HorseRaceDeal {
  CardIds startCards;  // in the order dealt
  CardIds raceCards;   // in the order drawn; the last is the winner's eighth
  HorsePayouts payouts;
};

}  // namespace quenby
