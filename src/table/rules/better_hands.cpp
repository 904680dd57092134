/*
 * Collects the unseen cards that would lift a hand to a flush, a full house or four of a kind,
 * adding the groups in that order.
 */
#include "table/rules/better_hands.h"

#include "cards/card_sort.h"
#include "cards/higher_hands.h"

namespace quenby {

std::vector<std::pair<PokerHandType, CardIds>> GetHaveHigherRankThanStraight(
    const CardIds& listCardID, const CardIds& listCardLeft) {
  const CardIds sorted = CardHandRanker::Sorted(listCardID);
  auto hands = CardUtils::GetListHigherFlush(sorted, listCardLeft);
  // Without a result no full house entry is added, whereas four of a kind gets its entry even with
  // no cards.
  if (const auto byRank = CardUtils::GetListHigherFullHouse(sorted, listCardLeft)) {
    CardIds& outs = hands.emplace_back(PokerHandType::FullHouse, CardIds()).second;
    for (const auto& [rank, ids] : *byRank) outs.insert(outs.end(), ids.begin(), ids.end());
  }
  hands.emplace_back(PokerHandType::FourOfKind,
                     CardUtils::GetListHigherFourOfKind(sorted, listCardLeft));
  return hands;
}

}  // namespace quenby
