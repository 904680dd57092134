/*
 * Puts hands into words by two routes. GetRankStringFromInt takes a numeric rank and picks the
 * five-card or three-card scale by its flag; GetHandTypeString takes a hand type and looks it up.
 * The scales give different meanings to the same hundreds, so the flag must match the evaluator
 * that made the rank.
 */
#include "app/text/hand_text.h"

#include <utility>

#include "cards/card_utils.h"

namespace quenby::Utility {
namespace {

std::string DecidingCard(int rank) {
  return CardUtils::GetCardNameFromRank(CardUtils::GetSubRank(rank));
}

std::string FiveCardText(int rank) {
  constexpr const char* CATEGORIES[] = {
      "High card", "One pair",   "Two pair",     "Three of kind",  "Straight",
      "Flush",     "Full house", "Four of kind", "Straight Flush", "Royal Flush"};
  // The hundreds choose the category, and the early returns name the deciding card where there is
  // one: 250 reaches entry 2, Two pair, while 312 becomes Three of that card.
  if (rank < 100) return DecidingCard(rank) + " high";
  if (rank < 200) return "Pair of " + DecidingCard(rank);
  // An exact 300 or 700 is left out, so it gets the plain category name without a card.
  if (rank > 300 && rank < 400) return "Three of " + DecidingCard(rank);
  if (rank > 700 && rank < 800) return "Four of " + DecidingCard(rank);
  // The larger bound is tested first, since 10,000 would also pass the test for 1900.
  if (rank >= 10'000) return "Five Aces";
  if (rank >= 1900) return "Super Royal Flush";
  // The bound keeps the index within the ten entries; ranks from 1000 to 1899 take the fallback.
  return rank < 1000 ? CATEGORIES[rank / 100] : "high card";
}

std::string ThreeCardText(int rank) {
  // Here 4 is a flush and 5 a straight, the reverse of the five-card order. A rank of 450 is thus
  // Flush here but Straight there, and the unused hundreds 2 and 6 fall to the default.
  switch (rank / 100) {
    case 0:
      return DecidingCard(rank) + " high";
    case 1:
      return "Pair of " + DecidingCard(rank);
    case 3:
      return "Three of kind";
    case 4:
      return "Flush";
    case 5:
      return "Straight";
    case 7:
      return "Three of " + DecidingCard(rank);
    case 8:
      return "Straight flush";
    case 9:
      return "Mini Royal";
    default:
      return "High card";
  }
}

}  // namespace

std::string GetRankStringFromInt(int rank, bool is5Card) {
  return is5Card ? FiveCardText(rank) : ThreeCardText(rank);
}

std::string GetHandTypeString(PokerHandType handType, GameType gameType) {
  using enum PokerHandType;
  constexpr std::pair<PokerHandType, const char*> NAMES[] = {{RoyalFlush, "Royal Flush"},
                                                             {SuperRoyal, "Royal Flush"},
                                                             {StraightFlush, "Straight Flush"},
                                                             {FourOfKind, "Four of Kind"},
                                                             {FullHouse, "Full House"},
                                                             {Flush, "Flush"},
                                                             {Straight, "Straight"},
                                                             {ThreeOfKind, "Three of Kind"},
                                                             {TwoPair, "Two Pair"},
                                                             {OnePair, "One Pair"}};
  // Tested before the lookup, which would otherwise return One Pair for video poker too.
  if (handType == OnePair && gameType == GameType::VIDEO_POKER) return "Jacks or Better";
  for (const auto& [type, name] : NAMES) {
    if (type == handType) return name;
  }
  return "High Card";
}

}  // namespace quenby::Utility
