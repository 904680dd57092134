// What each hand wins from the jackpot. The same rows pay the win and fill the info panel.
#pragma once

#include <array>
#include <string_view>

#include "services/jackpot/jackpot_types.h"

namespace quenby {

// Either a number of chips or a share of the jackpot.
struct JackpotPrize {
  std::string_view hand;
  int chips = 0;
  int percent = 0;
};

// Both are in the order of their enumerations, which is from the lowest prize up.
inline constexpr std::array<JackpotPrize, 5> POKER_JACKPOT_PRIZES{{
    {.hand = "Flush", .chips = 100},
    {.hand = "Full House", .chips = 200},
    {.hand = "Four of a kind", .chips = 3000},
    {.hand = "Straight Flush", .percent = 10},
    {.hand = "Royal Flush", .percent = 100},
}};
inline constexpr std::array<JackpotPrize, 6> ACES_JACKPOT_PRIZES{{
    {.hand = "Two Unsuited Aces", .chips = 50},
    {.hand = "Two Suited Aces", .chips = 200},
    {.hand = "Three Different Suit Aces", .chips = 500},
    {.hand = "Four Different Suit Aces", .chips = 3000},
    {.hand = "Three Suited Aces", .chips = 5000},
    {.hand = "Four Red/Black Aces", .percent = 100},
}};

// A hand that wins nothing has a prize without a name.
constexpr JackpotPrize PrizeFor(PokerJackpotType type) {
  if (type == PokerJackpotType::SuperRoyal) type = PokerJackpotType::RoyalFlush;
  if (type == PokerJackpotType::None) return {};
  return POKER_JACKPOT_PRIZES[static_cast<int>(type)];
}

constexpr JackpotPrize PrizeFor(BlackjackJackPot type) {
  if (type == BlackjackJackPot::NONE) return {};
  return ACES_JACKPOT_PRIZES[static_cast<int>(type)];
}

}  // namespace quenby
