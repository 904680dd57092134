/*
 * Copies and searches hands of cards, and reduces a hand's rank to its basic poker kind.
 */
#include "cards/card_hand.h"

#include <algorithm>

#include "cards/card_utils.h"

namespace quenby {

CardHand::CardHand(const CardHand& copy, int cardCount, int startIndex)
    : _handRank(copy._handRank) {
  const int size = std::ssize(copy._listCard);
  // A cardCount of 0 means the whole hand; otherwise it caps the end position, so a start of 2
  // with a cardCount of 5 copies positions 2 to 4.
  const int end = cardCount == 0 ? size : std::min(cardCount, size);
  for (int i = std::max(startIndex, 0); i < end; ++i) _listCard.push_back(copy._listCard[i]);
}

CardIds CardHand::GetListCardID() const {
  return CardUtils::GetListCardIdFromCard(_listCard);
}

bool CardHand::HaveCard(int cardID) const {
  return std::ranges::count(_listCard, Card(cardID)) > 0;
}

bool CardHand::IsSameHand(const CardIds& listCard) const {
  // Copies are counted, so two equal ids need two such cards in this hand; an empty list passes.
  return std::ranges::all_of(listCard, [&](int id) {
    return std::ranges::count(listCard, id) <= std::ranges::count(_listCard, Card(id));
  });
}

int CardHandRank::SimplifiedHandRank(const CardHand& hand) {
  const int base = CardUtils::GetBareRank(hand.HandRank());
  const bool isNamed =
      (base >= ONE_PAIR_RANK && base <= ROYAL_FLUSH_RANK) || base == SUPER_ROYAL_FLUSH_RANK;
  // A rank outside the named ones falls back to high card.
  return isNamed ? base : HIGH_CARD_RANK;
}

}  // namespace quenby
