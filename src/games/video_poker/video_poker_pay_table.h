// The Jacks or Better pay table, for the engine and the pay panel alike: what a hand pays for each
// credit staked on it, by the number of credits.
#pragma once

#include <array>

#include "cards/card_hand.h"
#include "cards/poker_hand_type.h"

namespace quenby {

struct VideoPokerPayRow {
  PokerHandType handType;
  int lowest;  // The least hand value of the row.
  int payoutRate;
  int payoutRateAtMaxBet;  // At the most credits a hand.
};

inline constexpr int VIDEO_POKER_MAX_CREDITS = 5;
// A pair pays from jacks up.
inline constexpr int VIDEO_POKER_LEAST_PAIR = CardHandRank::ONE_PAIR_RANK + 11;

// Best first.
inline constexpr std::array<VideoPokerPayRow, 9> VIDEO_POKER_PAYS{{
    {PokerHandType::RoyalFlush, CardHandRank::ROYAL_FLUSH_RANK, 250, 800},
    {PokerHandType::StraightFlush, CardHandRank::STRAIGHT_FLUSH_RANK, 50, 50},
    {PokerHandType::FourOfKind, CardHandRank::FOUR_OF_KIND_RANK, 25, 25},
    {PokerHandType::FullHouse, CardHandRank::FULL_HOUSE_RANK, 9, 9},
    {PokerHandType::Flush, CardHandRank::FLUSH_RANK, 6, 6},
    {PokerHandType::Straight, CardHandRank::STRAIGHT_RANK, 4, 4},
    {PokerHandType::ThreeOfKind, CardHandRank::THREE_OF_KIND_RANK, 3, 3},
    {PokerHandType::TwoPair, CardHandRank::TWO_PAIR_RANK, 2, 2},
    {PokerHandType::OnePair, VIDEO_POKER_LEAST_PAIR, 1, 1},
}};

// The row of a hand value, or none for a hand that pays nothing.
inline const VideoPokerPayRow* FindVideoPokerPayRow(int handValue) {
  for (const VideoPokerPayRow& row : VIDEO_POKER_PAYS) {
    if (handValue >= row.lowest) return &row;
  }
  return nullptr;
}

inline int VideoPokerPayoutRate(const VideoPokerPayRow& row, int creditsPerHand) {
  return creditsPerHand == VIDEO_POKER_MAX_CREDITS ? row.payoutRateAtMaxBet : row.payoutRate;
}

}  // namespace quenby
