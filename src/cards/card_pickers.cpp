/*
 * Picks or removes cards by building new lists, then hands them back or writes them over the
 * caller's. Picking by poker value ranks the list first, splits the best hand into made cards and
 * kickers, and fills up from the end of each sorted part. Removal goes through one function that
 * takes out single ids.
 */
#include "cards/card_pickers.h"

#include <algorithm>

#include "cards/card_hand_ranker.h"
#include "cards/card_lists.h"

namespace quenby::CardUtils {
namespace {

using CardHandRanker::Sorted;

// Clamping makes a negative n give nothing and a large n the whole list, so callers need not
// check.
CardIds Last(const CardIds& ids, int n) {
  return CardIds(ids.end() - std::clamp<int>(n, 0, ids.size()), ids.end());
}

}  // namespace

CardIds FindFirstNCardHighestByRank(const CardIds& listCardOrigin, int n) {
  return std::ssize(listCardOrigin) < n ? listCardOrigin : Last(Sorted(listCardOrigin), n);
}

CardIds FindFirstTwoCardHighestByRank(const CardIds& ids) {
  return FindFirstNCardHighestByRank(ids, 2);
}

// For 7 7 A 5 2 and n = 4 the hand is worth 107: the made cards are 7 7, the kickers sort to 2 5
// A, and the result is 7 7 5 A. If n is below the number of made cards, the highest of them are
// taken and no kicker is.
CardIds FindFirstNCardHighest(const CardIds& listCardOrigin, int n) {
  const CardIds sorted = Sorted(listCardOrigin);
  const CardHand hand = CardHandRanker::CalculateHandRankFromListCardID(sorted);
  if (hand.HandRank() <= CardHandRank::ONE_PAIR_RANK) {
    return FindFirstNCardHighestByRank(listCardOrigin, n);
  }
  const CardIds made = CardHandRanker::GetHighestCards(sorted, hand);
  const CardIds kickers = Sorted(GetListCardNotInListHighest(made, hand.GetListCardID()));
  CardIds picked = Last(made, n);
  for (const int id : Last(kickers, n - std::ssize(picked))) picked.push_back(id);
  return picked;
}

int GetFirstCardWithRank(const CardIds& ids, int rank) {
  constexpr int NOT_FOUND = 12;
  const CardIds held = GetListCardHaveRank(ids, rank);
  return held.empty() ? NOT_FOUND : held.front();
}

CardIds GetListCardNotInListHighest(const CardIds& listHighestCard, CardIds listCard) {
  for (const int id : listHighestCard) {
    const auto found = std::ranges::find(listCard, id);
    if (found != listCard.end()) listCard.erase(found);
  }
  return listCard;
}

CardIds GetListCardNotInListHighest(const std::vector<Card>& listHighestCard, CardIds listCard) {
  return GetListCardNotInListHighest(GetListCardIdFromCard(listHighestCard), std::move(listCard));
}

void RemoveCards(CardIds& input, CardIds& listCardsID) {
  input = GetListCardNotInListHighest(listCardsID, input);
  listCardsID.clear();
}

void RemoveCardWithRank(CardIds& input, int rank, int count) {
  CardIds leaving = GetListCardHaveRank(input, rank);
  // Without the upper bound, resize would pad the list with zeros, and 0 is a card id.
  leaving.resize(std::clamp<int>(count, 0, leaving.size()));
  RemoveCards(input, leaving);
}

}  // namespace quenby::CardUtils
