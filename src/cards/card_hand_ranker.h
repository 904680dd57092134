// The five-card scale: a hand's value, the best five of six or seven, and the cards that make it.
// The joker is not wild here; a game that plays it wild puts a real card in its place first.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "cards/card_hand.h"
#include "cards/card_sort.h"
#include "cards/rank_table.h"

namespace quenby::CardHandRanker {

// What the two values below fall back on for the joker, shoes and ids that are no cards.
int CalculateValueOfAnyCards(std::span<const int> listCardID);
int CalculateBestValueOfAnyCards(std::span<const int> listCardID);

// The value of the first five ids, without building a hand. Fewer make no straight and no flush.
[[gnu::always_inline]] inline int CalculateValue(std::span<const int> listCardID) {
  const size_t count = std::min<size_t>(listCardID.size(), CardHand::HAND_LIMIT);
  const int value = count == CardHand::HAND_LIMIT
                        ? RankTable::FindValueOfFive(listCardID.first<CardHand::HAND_LIMIT>())
                        : RankTable::FindValue(listCardID, count);
  return value != RankTable::NOT_FOUND ? value : CalculateValueOfAnyCards(listCardID);
}

// The value of the best five of up to seven ids, as CalculateHandRankFromListCardID gives it, but
// without picking the five. More than seven are worth 0.
inline int CalculateBestValue(std::span<const int> listCardID) {
  const int value = RankTable::FindValue(listCardID, listCardID.size());
  if (value != RankTable::NOT_FOUND) [[likely]] {
    return value;
  }
  return listCardID.size() > RankTable::CAPACITY ? 0 : CalculateBestValueOfAnyCards(listCardID);
}

// The hand, its cards in the same order, with the value of the first five.
[[nodiscard]] CardHand CalculateHandRank(CardHand originHand);

// The best five of six or seven ids, preferring earlier ids (the hole cards) among equals. Fewer
// are ranked as they are; more come back whole, with the value 0.
CardHand CalculateHandRankFromListCardID(const CardIds& listCardID);
CardHand CalculateHandRankFromListCard(const std::vector<Card>& listCard);
// The same, but the five must include both of the first two ids.
CardHand CalculateHandRankAucklandVariant(const CardIds& listCardID);

// The best of ranked hands, the earliest among equals; an empty hand for an empty list.
CardHand FindHighestHandRankInListHandRank(const std::vector<CardHand>& listHandRank);

PokerHandType FindHandTypeFromHand(const CardHand& hand);

// The cards that make the ranked hand, without its kickers, ascending with the ace high.
// `handCards` is read only when it is as long as the hand; otherwise the hand's own cards are.
CardIds GetHighestCards(const CardIds& handCards, const CardHand& rank);
// The same for the hand's own cards, with the ace low. When all of them count they keep their
// order.
std::vector<Card> GetHighestCards(const std::vector<Card>& handCards, const CardHand& rank);
// The four of a kind among five sorted cards.
std::vector<Card> GetHighest4OfKind(const CardHand& hand);

bool CheckIsStraight(const CardHand& hand);

}  // namespace quenby::CardHandRanker
