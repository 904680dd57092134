/*
 * Classifies cards for the side bets without touching stakes or money, testing the outcomes in an
 * order that lets the better one win where two apply.
 */
#include "table/rules/blackjack_bonuses.h"

#include "cards/blackjack/blackjack_hand_ranker.h"
#include "cards/card_lists.h"
#include "cards/card_runs.h"

namespace quenby {

Blackjack213WinType Get213WinType(CardIds threeCards) {
  using enum Blackjack213WinType;
  const bool suited = CardUtils::IsSameSuit(threeCards);
  if (CardUtils::CheckIsStraight(threeCards)) return suited ? StraightFlush : Straight;
  // Three suited cards of one rank, possible with several decks, count as ThreeOfKind and not as
  // Flush.
  if (CardUtils::IsSameRank(threeCards)) return ThreeOfKind;
  return suited ? Flush : Loss;
}

BlackjackAnyPairWinType GetAnyPairWinType(Card first, Card second) {
  using enum BlackjackAnyPairWinType;
  if (first.Rank() != second.Rank()) return Loss;
  return first.Suit() == second.Suit() ? SuitedPair : NonSuitedPair;
}

BlackjackHot3WinType GetHot3WinType(const CardIds& threeCards) {
  using enum BlackjackHot3WinType;
  // Must come before the total, since three sevens add up to 21 as well.
  if (CardUtils::CountRank(threeCards, CardRankNumber::Seven) == 3) return ThreeSevens;
  int total = 0;
  for (const int id : threeCards) total += BlackjackHandRanker::GetPointOfCard(id);
  // An ace counts 1 in the sum and may rise to 11 once. Ace, 9 and ace make 11 and become 21; ace,
  // king and queen already make 21 and stay there.
  if (CardUtils::HasAce(threeCards) && total <= 11) total += 10;
  switch (total) {
    case 21:
      return CardUtils::IsSameSuit(threeCards) ? Suited21 : Point21;
    case 20:
      return Point20;
    case 19:
      return Point19;
    default:
      return Loss;
  }
}

BlackjackMatchTheDealerKind GetMatchTheDealerKind(Card first, Card second, Card dealerCard) {
  using enum BlackjackMatchTheDealerKind;
  // By the matches of rank, then by how many of them match the suit too.
  static constexpr BlackjackMatchTheDealerKind KINDS[3][3] = {
      {NONE}, {NON_SUITED, SUITED}, {DOUBLE_NON_SUITED, SUITED_NON_SUITED, DOUBLE_SUITED}};
  const int matches = (first.Rank() == dealerCard.Rank()) + (second.Rank() == dealerCard.Rank());
  // The column counts exact matches. The seven of hearts and the seven of spades against a seven
  // of hearts give row 2, column 1: SUITED_NON_SUITED.
  return KINDS[matches][(first == dealerCard) + (second == dealerCard)];
}

}  // namespace quenby
