// Single card ids, their names, and fresh decks. The rest of CardUtils is in card_lists.h,
// card_runs.h, card_pickers.h, higher_hands.h and random_hand.h.
#pragma once

#include <string>
#include <vector>

#include "cards/card.h"

namespace quenby::CardUtils {

// 2 to 13; the ace is 14 or 1; the joker is 0, or 14 when converted.
constexpr int GetCardRankNumber(int cardID, bool aceHigh = true, bool convertJoker = false) {
  if (convertJoker && cardID == Card::JOKER_CARD_ID) return CardRankNumber::Ace;
  const int rank = Card(cardID).RankNumber();
  return rank == CardRankNumber::Ace && !aceHigh ? 1 : rank;
}

constexpr int GetCardSuitInt(int cardID) {
  return cardID % 4;
}

constexpr CardSuit GetCardSuit(int cardID) {
  return cardID < 0 ? CardSuit::Spades : static_cast<CardSuit>(GetCardSuitInt(cardID));
}

// The blackjack count: the ace is 1 and the court cards are 10.
constexpr int GetCardRankValue(int cardID) {
  const int rank = GetCardRankNumber(cardID, false);
  return rank > 10 ? 10 : rank;
}

// The ace may be given as 0, 1 or 14.
constexpr int GetCardIdFromRankAndSuit(int rankNumber, CardSuit suit) {
  const bool isAce = rankNumber == 0 || rankNumber == CardRankNumber::Ace;
  return static_cast<int>(suit) + (isAce ? 0 : 4 * (rankNumber - 1));
}

constexpr bool IsAce(int cardID) {
  return GetCardRankNumber(cardID) == CardRankNumber::Ace;
}

// The two halves of a hand value on any scale: its category base and its deciding rank.
constexpr int GetBareRank(int value) {
  return value / 100 * 100;
}
constexpr int GetSubRank(int value) {
  return value % 100;
}

// "Ace", "2" ... "10", "Jack", "Queen", "King" or "Joker"; empty for an id that is no card.
std::string GetCardRankName(int cardID);
// The name of a rank number or, from 100 up, of a five-card value's category, such as "Two Pair".
std::string GetCardNameFromRank(int rank);
std::string GetCardSuitString(int cardID);
// Such as "10_Heart".
std::string GetCardRankNameAndSuit(int cardID);

// The ids 0 to 51, once for each deck and in order: the caller shuffles.
CardIds GenerateRandomDeck(int deckCount);
// The same without the king of hearts, for developer buttons.
CardIds GenerateListCard(int count);

CardIds GetListCardIdFromCard(const std::vector<Card>& cards);
std::vector<Card> GetListCardFromId(const CardIds& ids);

}  // namespace quenby::CardUtils
