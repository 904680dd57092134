// Five-card hands of DJ Wild, where the four deuces and the joker are wild. Each wild card is given
// a real card to play as, so that the hand can then be compared like a natural one.
#pragma once

#include "cards/card.h"
#include "cards/card_hand_comparer.h"

namespace quenby {

enum class DjWildHandRank {
  AceHighOrLess = 0,
  Pair = 100,
  TwoPair = 200,
  ThreeKind = 300,
  Straight = 400,
  Flush = 500,
  FullHouse = 600,
  FourKind = 700,
  StraightFlush = 800,
  FiveKind = 900,
  RoyalFlush = 1000,
  FiveWild = 1100,
};

struct WildCardHandRankInfos {
  CardIds listHighestID;       // What makes the category, which may be what a wild plays as.
  CardIds listAfterTransform;  // What the wilds play as, then the natural cards as dealt.
  CardIds listCardOrigin;
  CardIds listWildPlayAsID;
  CardIds listWildCardID;  // Empty for a natural hand.
  DjWildHandRank rankType = DjWildHandRank::AceHighOrLess;
  int rank = 0;  // The five-card value; 0 for a straight flush or better that uses a wild.
};

namespace DjWildCardHandRanker {

bool IsWildCard(int id);

// Takes five different cards of the 53.
WildCardHandRankInfos CalculateHandRank(const CardIds& listCard);

// A natural royal flush draws with a wild one.
CardHandCompareResult CompareHandRank(const WildCardHandRankInfos& hand1,
                                      const WildCardHandRankInfos& hand2);

}  // namespace DjWildCardHandRanker
}  // namespace quenby
