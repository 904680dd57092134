/*
 * Sorts hands and id lists by rank through one template, with the callers differing only in the
 * key they compare.
 */
#include "cards/card_sort.h"

#include <utility>

#include "cards/card_utils.h"

namespace quenby::CardHandRanker {
namespace {

template <class T, class Key>
void ExchangeSort(std::vector<T>& items, Key key) {
  for (size_t i = 0; i < items.size(); ++i) {
    // After each pass position i holds the smallest remaining key. A swap can carry a card past
    // its equal: kings A and B followed by a two end as two, B, A.
    for (size_t j = i + 1; j < items.size(); ++j) {
      if (key(items[j]) < key(items[i])) std::swap(items[i], items[j]);
    }
  }
}

}  // namespace

void SortHandRank(CardHand& hand, bool aceHigh) {
  ExchangeSort(hand.ListCard(),
               [=](Card card) { return aceHigh ? card.RankNumber() : card.Rank(); });
}

void SortHandRank(CardIds& listCard, bool aceHigh) {
  ExchangeSort(listCard, [=](int id) { return CardUtils::GetCardRankNumber(id, aceHigh); });
}

void SortHandRankBackward(CardIds& listCard, bool isAceHigh) {
  ExchangeSort(listCard, [=](int id) { return -CardUtils::GetCardRankNumber(id, isAceHigh); });
}

CardIds Sorted(CardIds listCard, bool aceHigh) {
  SortHandRank(listCard, aceHigh);
  return listCard;
}

}  // namespace quenby::CardHandRanker
