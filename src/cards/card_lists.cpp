/*
 * Answers questions about card ids by scanning the list afresh each time, with no stored state and
 * no change to the caller's list. The counting functions carry many of the yes-or-no ones, which
 * ask whether a count is above zero or equals the length of the list. Grouping by rank feeds the
 * pair lists and the per-rank counts, while the flush search compares the four suits' filtered
 * lists. The same id held twice counts as two cards.
 */
#include "cards/card_lists.h"

#include <algorithm>

#include "cards/card_sort.h"

namespace quenby::CardUtils {
namespace {

// Wraps the one-argument call so that the algorithms below can take it by name as a projection.
int RankOf(int id) {
  return GetCardRankNumber(id);
}

int LowestRank(const CardIds& ids, int whenEmpty) {
  // The minimum of an empty range is undefined, so the fallback has to be chosen first.
  return ids.empty() ? whenEmpty : RankOf(std::ranges::min(ids, {}, RankOf));
}

// Every card of a matching rank is counted, so the total is divided by the set size. For 9 9 K K 4
// and size 2, four cards match and the result is 2; in 9 9 9 none do, since that rank is held
// three times.
int CountSets(const CardIds& ids, int size) {
  return std::ranges::count_if(ids, [&](int id) { return CountRank(ids, RankOf(id)) == size; }) /
         size;
}

}  // namespace

bool ContainsCardRank(int rank, const CardIds& ids, bool isAceHigh) {
  return std::ranges::any_of(ids, [=](int id) { return GetCardRankNumber(id, isAceHigh) == rank; });
}

bool ContainsCardRank(int rank, const std::vector<Card>& cards) {
  return std::ranges::count(cards, rank, &Card::RankNumber) > 0;
}

bool HasCardRank(int rank, const CardIds& ids) {
  return ContainsCardRank(rank, ids);
}

bool HasCardID(int id, const CardIds& ids) {
  return CountCardID(ids, id) > 0;
}

bool HasAce(const CardIds& ids) {
  return ContainsCardRank(CardRankNumber::Ace, ids);
}

bool HasAce(const std::vector<Card>& cards) {
  return ContainsCardRank(CardRankNumber::Ace, cards);
}

bool HasJokerRank(const CardIds& ids) {
  return HasCardID(Card::JOKER_CARD_ID, ids);
}

bool HasJokerRank(const std::vector<Card>& cards) {
  return HasJokerRank(GetListCardIdFromCard(cards));
}

// The ace ranks above the king here, so it is no face card.
bool HasFaceCard(const CardIds& ids) {
  return HasCardRankInRange(CardRankNumber::Jack, CardRankNumber::King, ids);
}

bool HasCardRankInRange(int rankLow, int rankHigh, const CardIds& ids) {
  // The bounds change places: IsCardRankInRange takes the upper one first.
  return std::ranges::any_of(ids, [=](int id) { return IsCardRankInRange(rankHigh, rankLow, id); });
}

bool IsCardRankInRange(int max, int min, int cardID) {
  return RankOf(cardID) >= min && RankOf(cardID) <= max;
}

int CountCardID(const CardIds& ids, int cardID) {
  return std::ranges::count(ids, cardID);
}

int CountRank(const CardIds& ids, int rank) {
  return std::ranges::count(ids, rank, RankOf);
}

int CountSuit(const CardIds& ids, CardSuit suit) {
  return std::ranges::count(ids, suit, GetCardSuit);
}

int CountContainsCardRankValue(int value, const CardIds& ids) {
  return std::ranges::count(ids, value, GetCardRankValue);
}

// The list arrives by value, so erasing leaves the caller's list whole.
CardIds GetListCardHaveRank(CardIds ids, int rank) {
  std::erase_if(ids, [=](int id) { return RankOf(id) != rank; });
  return ids;
}

CardIds GetListCardHaveSuit(CardIds ids, CardSuit suit) {
  std::erase_if(ids, [=](int id) { return GetCardSuit(id) != suit; });
  return ids;
}

int GetMaxRank(const CardIds& ids) {
  return GetHighestCardRank(ids, true);
}

int GetHighestCardRank(const CardIds& ids, bool aceHigh) {
  int highest = 0;
  for (const int id : ids) highest = std::max(highest, GetCardRankNumber(id, aceHigh));
  return highest;
}

int GetMinRank(const CardIds& ids) {
  return LowestRank(ids, 1999);
}

int GetLowestCardRank(const CardIds& ids) {
  return LowestRank(ids, 99);
}

bool IsSameSuit(CardSuit suit, const CardIds& ids) {
  return CountSuit(ids, suit) == std::ssize(ids);
}

bool IsSameSuit(const CardIds& ids) {
  // front() needs at least one id, so the empty list is answered before it.
  return ids.empty() || IsSameSuit(GetCardSuit(ids.front()), ids);
}

bool IsSameRank(const CardIds& ids) {
  return ids.empty() || CountRank(ids, RankOf(ids.front())) == std::ssize(ids);
}

// Sorting changes only the order of the pairs, because groups follow first appearance: K 9 K 9
// gives the kings first unsorted and the nines first sorted.
std::vector<CardIds> FindListPair(const CardIds& listCardOrigin, bool willSort) {
  std::vector<CardIds> pairs;
  for (const auto& [rank, ids] :
       FindListRank(willSort ? CardHandRanker::Sorted(listCardOrigin) : listCardOrigin)) {
    if (ids.size() == 2) pairs.push_back(ids);
  }
  return pairs;
}

int CountPair(const CardIds& ids) {
  return CountSets(ids, 2);
}

bool HasPair(const CardIds& ids) {
  return CountPair(ids) > 0;
}

bool HasPairOf(const CardIds& ids, int rank) {
  return CountRank(ids, rank) == 2;
}

int CountThreeOfKind(const CardIds& ids) {
  return CountSets(ids, 3);
}

bool HasThreeOfKind(const CardIds& ids) {
  return CountThreeOfKind(ids) > 0;
}

ByRank<int> FindCountRank(const CardIds& ids) {
  ByRank<int> counts;
  for (const auto& [rank, held] : FindListRank(ids)) counts.emplace_back(rank, held.size());
  return counts;
}

// A rank gets its group, with all its ids, when it is first met; later cards of that rank find the
// group and add nothing. So 9 K 9 gives the nines and then the king.
ByRank<CardIds> FindListRank(const CardIds& ids) {
  ByRank<CardIds> groups;
  for (const int id : ids) {
    const int rank = RankOf(id);
    if (std::ranges::none_of(groups, [=](const auto& group) { return group.first == rank; })) {
      groups.emplace_back(rank, GetListCardHaveRank(ids, rank));
    }
  }
  return groups;
}

// Length is compared before top card, and max returns the first of equals, so the order of the
// four lists settles a full tie. No minimum length is asked: without two cards of a suit the
// result is a single card.
CardIds FindListHighestFlush(const CardIds& ids) {
  using enum CardSuit;
  return std::ranges::max(
      {GetListCardHaveSuit(ids, Clubs), GetListCardHaveSuit(ids, Hearts),
       GetListCardHaveSuit(ids, Diamonds), GetListCardHaveSuit(ids, Spades)},
      {}, [](const CardIds& suit) { return std::pair(suit.size(), GetMaxRank(suit)); });
}

CardIds FindListHighestFlush(const std::vector<Card>& cards) {
  return FindListHighestFlush(GetListCardIdFromCard(cards));
}

}  // namespace quenby::CardUtils
