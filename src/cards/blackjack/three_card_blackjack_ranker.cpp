#include "cards/blackjack/three_card_blackjack_ranker.h"

#include <algorithm>
#include <array>

namespace quenby {
namespace {

using enum BlackjackResult;
using enum ThreeCardBlackjackAcePlusWinType;
using namespace BlackjackHandRanker;

constexpr int DEALER_QUALIFIES = 17;

// By the number of ten-valued cards beside the aces.
constexpr std::array<std::array<ThreeCardBlackjackAcePlusWinType, 3>, 4> ACE_PLUS_KINDS{{
    {No_Ace, No_Ace, No_Ace},
    {Axx, ATx, ATT},
    {AAx, AAT, AAT},
    {AAA, AAA, AAA},
}};

}  // namespace

namespace ThreeCardBlackjackRanker {

ThreeCardBlackjackHandRank GetHandRank(const CardIds& threeCards) {
  const auto valueOf = [&](std::initializer_list<int> positions) {
    CardIds cards;
    for (const int position : positions) cards.push_back(threeCards[position]);
    return GetHandInfo(cards);
  };
  // The first pair stands against the second only when it beats it; after that a later hand
  // replaces the best so far only when it beats it, so a tie keeps the earlier.
  const BlackjackHandRank first = valueOf({0, 1});
  BlackjackHandRank best = valueOf({0, 2});
  if (CompareHand(first, best) == WIN) best = first;
  for (const BlackjackHandRank& other : {valueOf({1, 2}), valueOf({0, 1, 2})}) {
    if (CompareHand(other, best) == WIN) best = other;
  }
  best.isCaribbean21 = false;
  ThreeCardBlackjackHandRank hand{best};
  hand.listHighestCard = best.cards;
  return hand;
}

ThreeCardBlackjackAcePlusWinType GetAcePlusType(const CardIds& threeCards) {
  const int aces = CountAce(threeCards);
  const int tens = std::min<int>(std::ranges::count_if(threeCards, IsTenCard), 2);
  return ACE_PLUS_KINDS[std::min(aces, 3)][tens];
}

bool IsDealerQualified(const BlackjackHandRank& dealer) {
  return dealer.isBlackjack || dealer.point >= DEALER_QUALIFIES;
}

ThreeCardBlackjackShowdownPays Showdown(const BlackjackHandRank& user,
                                        const BlackjackHandRank& dealer) {
  if (!IsDealerQualified(dealer)) {
    return user.isBlackjack ? ThreeCardBlackjackShowdownPays{WIN, 1, 0, false}
                            : ThreeCardBlackjackShowdownPays{DRAW, 0, 0, false};
  }
  BlackjackResult result = CompareHand(user, dealer);
  if (result == DRAW && user.isBlackjack) result = WIN;
  const int pay = result == WIN ? 1 : result == DRAW ? 0 : -1;
  return {result, pay, pay, true};
}

}  // namespace ThreeCardBlackjackRanker
}  // namespace quenby
