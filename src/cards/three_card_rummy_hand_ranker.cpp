#include "cards/three_card_rummy_hand_ranker.h"

#include <algorithm>
#include <numeric>

#include "cards/card_runs.h"

namespace quenby::ThreeCardRummyHandRanker {
namespace {

constexpr int TEN_RANK = 9;

bool IsFlush(const CardIds& hand) {
  return std::ranges::all_of(hand, [&](int id) { return Card(id).Suit() == Card(hand[0]).Suit(); });
}

// With the ace always low: A-2-3 is a straight and Q-K-A is not.
bool IsStraight(CardIds hand) {
  std::ranges::sort(hand, {}, [](int id) { return Card(id).Rank(); });
  return Card(hand[1]).Rank() == Card(hand[0]).Rank() + 1 &&
         Card(hand[2]).Rank() == Card(hand[1]).Rank() + 1;
}

int PointsOutside(const CardIds& hand, const CardIds& meld) {
  int points = 0;
  for (const int id : hand) {
    if (std::ranges::find(meld, id) == meld.end()) points += GetPointOfCard(id);
  }
  return points;
}

}  // namespace

int GetPointOfCard(int cardID) {
  const int rank = Card(cardID).Rank();
  return rank < TEN_RANK ? rank + 1 : 10;
}

int CalculateHandRank(const CardIds& hand) {
  const int a = Card(hand[0]).Rank(), b = Card(hand[1]).Rank(), c = Card(hand[2]).Rank();
  if (a == b && b == c) return BEST_POINTS;
  if (IsFlush(hand) && IsStraight(hand)) return BEST_POINTS;
  if (a == b) return GetPointOfCard(hand[2]);
  if (a == c) return GetPointOfCard(hand[1]);
  if (b == c) return GetPointOfCard(hand[0]);

  const std::vector<CardIds> runs = CardUtils::FindListStraight(hand, true);
  if (runs.empty())
    return std::accumulate(hand.begin(), hand.end(), 0,
                           [](int sum, int id) { return sum + GetPointOfCard(id); });
  // Only queen-king-ace of one suit is a run of three that is no straight flush: the queen and
  // king meld, and the ace stays out, as it would in any other suit.
  if (runs.front().size() == hand.size()) {
    return GetPointOfCard(*std::ranges::find_if(hand, [](int id) { return Card(id).Rank() == 0; }));
  }
  return PointsOutside(hand, runs.front());
}

}  // namespace quenby::ThreeCardRummyHandRanker
