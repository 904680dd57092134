/*
 * Counts the suits and ranks held and filters the cards left down to those that match, without
 * valuing any hand.
 */
#include "cards/higher_hands.h"

namespace quenby::CardUtils {

bool CanHaveHigherFlush(const CardIds& ids) {
  // Entries depend on the held cards alone, so an empty list of cards left is enough for a yes or
  // no.
  return !GetListHigherFlush(ids, {}).empty();
}

std::vector<std::pair<PokerHandType, CardIds>> GetListHigherFlush(const CardIds& ids,
                                                                  const CardIds& listCardLeft) {
  static constexpr std::pair<CardSuit, PokerHandType> FLUSHES[]{
      {CardSuit::Clubs, PokerHandType::FlushClub},
      {CardSuit::Diamonds, PokerHandType::FlushDiamond},
      {CardSuit::Hearts, PokerHandType::FlushHeart},
      {CardSuit::Spades, PokerHandType::FlushSpade}};
  std::vector<std::pair<PokerHandType, CardIds>> draws;
  for (const auto& [suit, type] : FLUSHES) {
    if (CountSuit(ids, suit) >= 4)
      draws.emplace_back(type, GetListCardHaveSuit(listCardLeft, suit));
  }
  return draws;
}

std::optional<ByRank<CardIds>> GetListHigherFullHouse(const CardIds& ids,
                                                      const CardIds& listCardLeft) {
  ByRank<CardIds> draws;
  for (const auto& [rank, count] : FindCountRank(ids)) {
    if (count >= 2) draws.emplace_back(rank, GetListCardHaveRank(listCardLeft, rank));
  }
  // Two pairs such as K K 9 9 give two entries and pass. With no rank held twice the list comes
  // back empty, not as nullopt.
  if (draws.size() == 1 && HasPair(ids)) return std::nullopt;
  return draws;
}

CardIds GetListHigherFourOfKind(const CardIds& ids, const CardIds& listCardLeft) {
  for (const auto& [rank, count] : FindCountRank(ids)) {
    // Exactly three: a rank held four times is passed over.
    if (count == 3) return GetListCardHaveRank(listCardLeft, rank);
  }
  return {};
}

}  // namespace quenby::CardUtils
