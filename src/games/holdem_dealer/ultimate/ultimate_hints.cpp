/*
 * Turns the hole cards, and later the hand so far, into one fixed piece of advice per decision,
 * keeping no state. The first hint looks only at the two hole cards, through LEAST_KICKERS; the
 * other two start from the hand's rank and ask whether a hole card has a part in it.
 */
#include "games/holdem_dealer/ultimate/ultimate_hints.h"

#include <algorithm>

#include "cards/card_hand_ranker.h"
#include "cards/card_lists.h"

namespace quenby {
namespace {

using enum UltimateTexasHoldemAction;
using namespace CardRankNumber;

// For each high card that is worth a raise, the least that the other card must be.
constexpr struct {
  int high;
  int suited;
  int unsuited;
} LEAST_KICKERS[] = {{Ace, Two, Two}, {King, Two, Five}, {Queen, Six, Nine}, {Jack, Eight, Ten}};

// Whether a hole card makes the hand, and is more than a kicker.
bool UsesHoleCard(const CardIds& hole, const CardHand& hand) {
  const CardIds making = CardHandRanker::GetHighestCards(hand.GetListCardID(), hand);
  return std::ranges::find_first_of(making, hole) != making.end();
}

bool HasHighFlushDraw(const CardIds& hole, const CardHand& hand) {
  return std::ranges::any_of(hole, [&](int id) {
    const Card card(id);
    // Five of the suit would be a flush, which GetHintTurn has already raised, so exactly four is
    // asked for.
    return card.RankNumber() >= Ten && CardUtils::CountSuit(hand.GetListCardID(), card.Suit()) == 4;
  });
}

}  // namespace

UltimateTexasHoldemAction GetHintFlop(const CardIds& hole) {
  const int low = CardUtils::GetMinRank(hole);
  const int high = CardUtils::GetMaxRank(hole);
  if (low == high) return low > Two ? Raise : Check;
  for (const auto& least : LEAST_KICKERS) {
    if (least.high != high) continue;
    // King and four raises when suited, where Two is enough, but checks when unsuited, where Five
    // is needed.
    return low >= (CardUtils::IsSameSuit(hole) ? least.suited : least.unsuited) ? Raise : Check;
  }
  return Check;
}

UltimateTexasHoldemAction GetHintTurn(const CardIds& hole, const CardHand& hand) {
  if (hand.HandRank() >= CardHandRank::TWO_PAIR_RANK) return Raise;
  if (hand.HandRank() >= CardHandRank::ONE_PAIR_RANK) {
    // A pair that lies wholly on the board checks, and so do two deuces in the hole.
    return UsesHoleCard(hole, hand) && !CardUtils::HasPairOf(hole, Two) ? Raise : Check;
  }
  return HasHighFlushDraw(hole, hand) ? Raise : Check;
}

UltimateTexasHoldemAction GetHintRiver(const CardIds& hole, const CardHand& hand) {
  if (hand.HandRank() < CardHandRank::ONE_PAIR_RANK) return Fold;
  // A straight or less that lies wholly on the board folds; from a flush up the hand calls even
  // then.
  return UsesHoleCard(hole, hand) || hand.HandRank() >= CardHandRank::FLUSH_RANK ? Call : Fold;
}

}  // namespace quenby
