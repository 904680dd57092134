#include "cards/card_hand_comparer.h"

#include <algorithm>
#include <array>

#include "cards/card_hand_ranker.h"
#include "cards/card_utils.h"

namespace quenby::CardHandComparer {
namespace {

using namespace CardHandRank;
using CardUtils::GetBareRank;
using CardUtils::GetSubRank;

constexpr int WHEEL = STRAIGHT_RANK + CardRankNumber::Five;

bool IsRoyal(int value) {
  return GetBareRank(value) == ROYAL_FLUSH_RANK || GetBareRank(value) == SUPER_ROYAL_FLUSH_RANK;
}

// A pair, two pair or three of a kind.
bool HasKickers(int value) {
  return value >= ONE_PAIR_RANK && value < STRAIGHT_RANK;
}

// How many cards of each rank number the hand holds, the aces first, when cut down to its `size`
// highest. Comparing two of these is comparing the cards from the top down.
std::array<int, 13> CountFromTop(const CardHand& hand, int size) {
  std::array<int, 13> counts{};
  for (const Card card : hand.ListCard()) {
    if (card.RankNumber() != 0) ++counts[CardRankNumber::Ace - card.RankNumber()];
  }
  for (int& count : counts) {
    count = std::min(count, size);
    size -= count;
  }
  return counts;
}

// What is left of two pair without the higher one, ranked.
CardHand LowerPair(CardHand hand) {
  const int higher = GetSubRank(hand.HandRank());
  std::erase_if(hand.ListCard(), [=](Card card) { return card.RankNumber() == higher; });
  return CardHandRanker::CalculateHandRank(std::move(hand));
}

CardHandCompareResult CompareResultByRankIndex(const CardHand& rank0, const CardHand& rank1) {
  const int value = rank0.HandRank();
  if (value != rank1.HandRank()) return CompareValues(value, rank1.HandRank());
  if (value > TWO_PAIR_RANK && value < THREE_OF_KIND_RANK) {
    return ComparePokerRank(LowerPair(rank0), LowerPair(rank1));
  }
  // Any kicker beats none; other hands are compared only as far as the shorter one goes.
  const int size0 = std::ssize(rank0.ListCard());
  const int size1 = std::ssize(rank1.ListCard());
  const int size = HasKickers(value) ? std::max(size0, size1) : std::min(size0, size1);
  return CompareValues(CountFromTop(rank0, size), CountFromTop(rank1, size));
}

}  // namespace

CardHandCompareResult ComparePokerRank(const CardHand& rank0, const CardHand& rank1,
                                       WheelOrder wheel) {
  const int value0 = rank0.HandRank();
  const int value1 = rank1.HandRank();
  if (IsRoyal(value0)) return CompareValues(GetBareRank(value0), GetBareRank(value1));
  if (wheel == WheelOrder::SecondHighest && (value0 == WHEEL || value1 == WHEEL)) {
    const auto place = [](int value) {
      return value == WHEEL ? 2 * (STRAIGHT_RANK + CardRankNumber::King) + 1 : 2 * value;
    };
    return CompareValues(place(value0), place(value1));
  }
  return CompareResultByRankIndex(rank0, rank1);
}

CardHandCompareResult CompareCrazyFourPokerRank(const CardHand& rank0, const CardHand& rank1) {
  return CompareResultByRankIndex(rank0, rank1);
}

bool Is1234SecondHighestStraight(const CardHand& hand) {
  return hand.HandRank() == WHEEL;
}

void KeepBetter(CardHand& best, const CardHand& candidate) {
  const bool isTie = candidate.HandRank() == best.HandRank();
  if (ComparePokerRank(candidate, best) == CardHandCompareResult::Win) best = candidate;
  if (isTie) ArrangeAfterTie(best);
}

void ArrangeAfterTie(CardHand& best) {
  if (!HasKickers(best.HandRank()) && !IsRoyal(best.HandRank())) {
    CardHandRanker::SortHandRank(best, true);
  }
}

}  // namespace quenby::CardHandComparer
