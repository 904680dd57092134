/*
 * Picks a fold or a raise by the betting phase and keeps no state between calls. The Standard
 * phases test their rules in order and return at the first match, so each later test can rely on
 * the earlier ones having failed. They weigh made hands, suits, runs and a point count, while the
 * Flush Rush phases look only at how many cards share a suit.
 */
#include "games/stud_dealer/mississippi_stud/mis_stud_hints.h"

#include "cards/card_hand_ranker.h"
#include "cards/card_lists.h"
#include "cards/card_runs.h"
#include "cards/card_utils.h"

namespace quenby {
namespace {

using enum MisStudAction;
using namespace CardRankNumber;

constexpr int LOW_PAIR = 100;        // Above this: a pair of twos or better.
constexpr int PAYING_OR_PUSH = 105;  // Above this: a pair of sixes or better.

int Points(int id) {
  const int rank = CardUtils::GetCardRankNumber(id);
  // King, seven, three score 2 + 1 + 0 = 3.
  return rank >= Ten ? 2 : rank >= Six ? 1 : 0;
}

int Gaps(CardIds cards) {
  return CardUtils::FindStraightGap(cards, true);
}

bool InSequence(CardIds cards) {
  return CardUtils::CheckIsStraight(cards);
}

MisStudAction TwoCards(const CardIds& cards) {
  // Sorted, so that a suited five and six are read alike in either order.
  const int low = CardUtils::GetLowestCardRank(cards);
  const int high = CardUtils::GetHighestCardRank(cards, true);
  if (low == high) return Raise3X;
  // One card of ten or better is enough, and so are two from six to nine.
  if (GetHintTotalPointOfCard(cards) >= 2) return Raise;
  // A five beside a seven scores only 0 + 1, so it raises here only when suited.
  if (CardUtils::IsSameSuit(cards) && low >= Five && high >= Six) return Raise;
  return Fold;
}

MisStudAction ThreeCards(const CardIds& cards) {
  const int value = CardHandRanker::CalculateValue(cards);
  const int points = GetHintTotalPointOfCard(cards);
  const int gaps = Gaps(cards);
  const int low = CardUtils::GetLowestCardRank(cards);
  if (value > PAYING_OR_PUSH) return Raise3X;
  if (CardUtils::IsSameSuit(cards)) {
    if (InSequence(cards) && low > Four) return Raise3X;
    const bool isHighOneGap = gaps == 1 && CardUtils::GetHighestCardRank(cards, true) >= Jack &&
                              !CardUtils::HasPair(cards);
    if (isHighOneGap || (points >= 5 && gaps == 2)) return Raise3X;
    // Three suited cards never fold, however low they are.
    return Raise;
  }
  // Sixes or better have already returned, so the value test catches pairs of twos to fives. Two
  // points alone do not raise.
  const bool raises =
      value > LOW_PAIR || points > 2 || (gaps == 1 && points == 2) || (gaps == 0 && low >= Four);
  return raises ? Raise : Fold;
}

MisStudAction FourCards(const CardIds& cards, int largestEarlierRaise) {
  const int value = CardHandRanker::CalculateValue(cards);
  const int points = GetHintTotalPointOfCard(cards);
  if (value > PAYING_OR_PUSH || CardUtils::IsSameSuit(cards)) return Raise3X;
  if (InSequence(cards)) return CardUtils::GetLowestCardRank(cards) < Eight ? Raise : Raise3X;
  if (value > LOW_PAIR || points > 3) return Raise;
  // King, seven, four, two score 3: a fold after smaller raises, a raise once three antes went in
  // on one street.
  if (points == 3 && largestEarlierRaise >= 3) return Raise;
  return Fold;
}

// Flush Rush rides on suits alone.
MisStudAction Suited(const CardIds& cards, int atLeast) {
  return std::ssize(CardUtils::FindListHighestFlush(cards)) >= atLeast ? Raise : Fold;
}

}  // namespace

int GetHintTotalPointOfCard(const CardIds& cards) {
  int total = 0;
  for (const int id : cards) total += Points(id);
  return total;
}

MisStudAction GetHintAction(MisStudBettingPhase phase, const CardIds& seen,
                            int largestEarlierRaise) {
  switch (phase) {
    case MisStudBettingPhase::TwoCard:
      return TwoCards(seen);
    case MisStudBettingPhase::ThreeCard:
      return ThreeCards(seen);
    case MisStudBettingPhase::FourCard:
      return FourCards(seen, largestEarlierRaise);
    case MisStudBettingPhase::FlushRushRaise1:
      return Suited(seen, 2);
    case MisStudBettingPhase::FlushRushRaise2:
      return Suited(seen, 3);
    // A phase added later also reads as a Fold until it gets its own case.
    default:
      return Fold;
  }
}

}  // namespace quenby
