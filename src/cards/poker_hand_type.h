// The kinds of poker hand that texts, pay tables, statistics and the jackpot speak of.
#pragma once

namespace quenby {

// The numbers are stored with the statistics: never reorder.
enum class PokerHandType {
  FiveWilds,
  RoyalFlush,
  FiveKind,
  StraightFlush,
  FourOfKind,
  FullHouse,
  Flush,
  Straight,
  ThreeOfKind,
  TwoPair,
  OnePair,
  Highcard,
  None,
  FlushDiamond,
  FlushSpade,
  FlushClub,
  FlushHeart,
  FiveAce,
  SuperRoyal,
};

}  // namespace quenby
