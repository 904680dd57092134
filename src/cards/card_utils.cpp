/*
 * Names card ids and builds plain id lists. The suit is the id's remainder by four, so id 39, a
 * ten, becomes 10_Heart.
 */
#include "cards/card_utils.h"

#include <array>

namespace quenby::CardUtils {
namespace {

CardIds RepeatIds(int idCount, int times) {
  // The size is an exact multiple of idCount because the inner loop writes a full pass without
  // checking for the end. Zero or negative times gives an empty list.
  CardIds ids(times > 0 ? static_cast<size_t>(idCount) * times : 0);
  for (auto next = ids.begin(); next != ids.end();) {
    for (int id = 0; id < idCount; ++id) *next++ = id;
  }
  return ids;
}

}  // namespace

std::string GetCardRankName(int cardID) {
  if (cardID == Card::JOKER_CARD_ID) return GetCardNameFromRank(CardRankNumber::Joker);
  const int rank = GetCardRankNumber(cardID);
  // An id that is no card has rank 0, which the name table would call Ace, so it is stopped here.
  return rank == 0 ? "" : GetCardNameFromRank(rank);
}

std::string GetCardNameFromRank(int rank) {
  static constexpr std::array RANKS{"Ace", "",  "2",  "3",    "4",     "5",    "6",  "7",
                                    "8",   "9", "10", "Jack", "Queen", "King", "Ace"};
  static constexpr std::array CATEGORIES{
      "",      "Pair",       "Two Pair",     "Three of Kind",  "Straight",
      "Flush", "Full House", "Four of Kind", "Straight Flush", "Royal Flush"};
  if (rank == CardRankNumber::Joker) return "Joker";
  if (rank < 0 || rank / 100 >= std::ssize(CATEGORIES)) return "";
  // Ranks 15 to 99 divide to category 0, which is blank; 214 divides to 2, Two Pair.
  return rank < std::ssize(RANKS) ? RANKS[rank] : CATEGORIES[rank / 100];
}

std::string GetCardSuitString(int cardID) {
  static constexpr std::array SUITS{"Spades", "Club", "Diamond", "Heart"};
  const int suit = GetCardSuitInt(cardID);
  // A negative id can leave a negative remainder, which must not index the table.
  return suit < 0 ? "s" : SUITS[suit];
}

std::string GetCardRankNameAndSuit(int cardID) {
  return GetCardRankName(cardID) + "_" + GetCardSuitString(cardID);
}

CardIds GenerateRandomDeck(int deckCount) {
  return RepeatIds(Card::DECK_SIZE, deckCount);
}

CardIds GenerateListCard(int count) {
  return RepeatIds(Card::DECK_SIZE - 1, count);
}

CardIds GetListCardIdFromCard(const std::vector<Card>& cards) {
  CardIds ids;
  ids.reserve(cards.size());
  for (const Card card : cards) ids.push_back(card.ID());
  return ids;
}

std::vector<Card> GetListCardFromId(const CardIds& ids) {
  return std::vector<Card>(ids.begin(), ids.end());
}

}  // namespace quenby::CardUtils
