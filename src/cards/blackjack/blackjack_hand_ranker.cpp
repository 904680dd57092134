/*
 * Values blackjack hands from a hard total, in which every ace is 1, and adds 10 when one ace can
 * count 11. GetHandInfo does this and marks naturals; CalculateRank adjusts its result for split
 * and Caribbean 21 hands, and CompareHand reduces two finished records to one number each.
 */
#include "cards/blackjack/blackjack_hand_ranker.h"

#include <algorithm>

namespace quenby {
namespace {

constexpr int BEST_TOTAL = 21;
constexpr int LICENSE_TOTAL = 16;
constexpr int ACE_BONUS = 10;

int HardTotal(const CardIds& cards) {
  int total = 0;
  for (const int card : cards) total += BlackjackHandRanker::GetPointOfCard(card);
  return total;
}

int Strength(const BlackjackHandRank& hand) {
  // A blackjack is 23, a Caribbean 21 is 22 and a bust is -1, so the special hands outrank plain
  // points and two busts tie.
  if (hand.isBlackjack) return BEST_TOTAL + 2;
  if (hand.isCaribbean21) return BEST_TOTAL + 1;
  return hand.point > BEST_TOTAL ? -1 : hand.point;
}

}  // namespace

void BlackjackHandRank::SelfCheckCaribbean21() {
  if (point != BEST_TOTAL || cards.size() != 3) return;
  isCaribbean21 = std::ranges::count_if(cards, BlackjackHandRanker::IsTenCard) == 2;
}

namespace BlackjackHandRanker {

bool IsPairAce(const CardIds& listCard) {
  return listCard.size() == 2 && CountAce(listCard) == 2;
}

int CountAce(const CardIds& listCard) {
  return std::ranges::count_if(listCard, IsAceCard);
}

bool IsSoft(const CardIds& listCard) {
  // Only one ace can be raised, as two at 11 already make 22. Ace and 6 are 7 hard and 17 soft;
  // with a king added they are 17 hard.
  return CountAce(listCard) > 0 && HardTotal(listCard) + ACE_BONUS <= BEST_TOTAL;
}

bool IsSoft17(const CardIds& listCard) {
  return IsSoft(listCard) && HardTotal(listCard) + ACE_BONUS == 17;
}

BlackjackHandRank GetHandInfo(const CardIds& listCard, bool isBanLuck, bool isForceAceOnePoint) {
  BlackjackHandRank hand{.cards = listCard, .point = HardTotal(listCard)};
  const bool isSoft = IsSoft(listCard);
  const bool isPairAce = IsPairAce(listCard);
  const bool isNatural = listCard.size() == 2 && isSoft && hand.point + ACE_BONUS == BEST_TOTAL;
  hand.isBlackjack = isNatural || (isBanLuck && isPairAce);
  if (hand.isBlackjack) {
    hand.point = BEST_TOTAL;
  } else if (isSoft && (!isForceAceOnePoint || listCard.size() == 1)) {
    hand.point += ACE_BONUS;
  }
  if (hand.point > BEST_TOTAL) hand.handRank = BJHandRank::Burst;
  // A pair of aces worth 12 points still keeps the default License.
  if (hand.point < LICENSE_TOTAL && !isPairAce) hand.handRank = BJHandRank::none;
  return hand;
}

BlackjackHandRank CalculateRank(const CardIds& listCard, bool isSplitCard, bool isCaribbean21) {
  BlackjackHandRank hand = GetHandInfo(listCard, false, isCaribbean21);
  if (isCaribbean21) {
    hand.point = hand.isBlackjack ? HardTotal(listCard) : hand.point;
    hand.SelfCheckCaribbean21();
  }
  // Cleared last, since the step above still reads it. A split ace and king keep 21 points but
  // then lose to a blackjack, 21 against 23.
  if (isSplitCard || isCaribbean21) hand.isBlackjack = false;
  return hand;
}

BlackjackResult CompareHand(const BlackjackHandRank& hand0, const BlackjackHandRank& hand1) {
  if (Strength(hand0) == Strength(hand1)) return BlackjackResult::DRAW;
  return Strength(hand0) > Strength(hand1) ? BlackjackResult::WIN : BlackjackResult::LOSE;
}

}  // namespace BlackjackHandRanker
}  // namespace quenby
