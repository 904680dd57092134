#include "cards/card_hand_comparer.h"

#include <algorithm>
#include <functional>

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

CardHand WithoutDecidingRank(CardHand hand) {
  const int made = GetSubRank(hand.HandRank());
  std::erase_if(hand.ListCard(), [=](Card card) { return card.RankNumber() == made; });
  return hand;
}

// The hand's `count` highest rank numbers, descending, filled up with zeros.
std::vector<int> TopRanks(const CardHand& hand, size_t count) {
  std::vector<int> ranks(hand.ListCard().size());
  std::ranges::transform(hand.ListCard(), ranks.begin(), &Card::RankNumber);
  std::ranges::sort(ranks, std::greater());
  ranks.resize(count);
  return ranks;
}

CardHandCompareResult CompareResultByRankIndex(const CardHand& rank0, const CardHand& rank1) {
  const int value = rank0.HandRank();
  if (value != rank1.HandRank()) return CompareValues(value, rank1.HandRank());

  const size_t size0 = rank0.ListCard().size();
  const size_t size1 = rank1.ListCard().size();
  if (!HasKickers(value)) {
    const size_t shared = std::min(size0, size1);
    return CompareValues(TopRanks(rank0, shared), TopRanks(rank1, shared));
  }

  const CardHand rest0 = WithoutDecidingRank(rank0);
  const CardHand rest1 = WithoutDecidingRank(rank1);
  if (GetBareRank(value) == TWO_PAIR_RANK) {
    return ComparePokerRank(CardHandRanker::CalculateHandRank(rest0),
                            CardHandRanker::CalculateHandRank(rest1));
  }
  const size_t longer = std::max(size0, size1);  // Any kicker beats none.
  return CompareValues(TopRanks(rest0, longer), TopRanks(rest1, longer));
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
