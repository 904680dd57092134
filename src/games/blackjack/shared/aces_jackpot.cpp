/*
 * Grades a hand by its aces alone: first how many there are, then whether their suits or colours
 * agree.
 */
#include "games/blackjack/shared/aces_jackpot.h"

#include <algorithm>

#include "cards/blackjack/blackjack_hand_ranker.h"
#include "cards/card_lists.h"

namespace quenby {
namespace {

bool IsRed(int id) {
  return Card(id).Suit() == CardSuit::Diamonds || Card(id).Suit() == CardSuit::Hearts;
}

}  // namespace

BlackjackJackPot GetJackpotType(CardIds listCard) {
  using enum BlackjackJackPot;
  std::erase_if(listCard, [](int id) { return !BlackjackHandRanker::IsAceCard(id); });
  if (listCard.size() < 2) return NONE;
  const bool suited = CardUtils::IsSameSuit(listCard);
  if (listCard.size() == 2) return suited ? TWO_SUITED_A : TWO_UNSUITED_A;
  if (listCard.size() == 3) return suited ? THREE_A_SAME_SUIT : THREE_A_DIFF_SUIT;
  // Four reds or none means one colour throughout; two reds and two blacks give FOUR_A_DIFF_SUIT.
  // A fifth ace is not looked at.
  const auto reds = std::count_if(listCard.begin(), listCard.begin() + 4, IsRed);
  return reds == 0 || reds == 4 ? FOUR_RED_BLACK_A : FOUR_A_DIFF_SUIT;
}

}  // namespace quenby
