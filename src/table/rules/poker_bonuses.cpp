/*
 * Ranks hands for two side bets and turns the ranks into win types and banner texts. A six-card
 * hand goes first through GetSixCardBonusHandRank, which alone here raises a royal to the super
 * royal value, and then to GetSixCardBonusWinType. The three-card path starts from a hand that is
 * already ranked. Both share TypeOf, which walks a list of least values.
 */
#include "table/rules/poker_bonuses.h"

#include <span>

#include "cards/card_hand_ranker.h"
#include "cards/card_lists.h"
#include "cards/three_card_poker_hand_ranker.h"

namespace quenby {
namespace {

template <class WinType>
struct Category {
  int leastValue;
  WinType type;
};

// The categories are listed from the best down.
template <class WinType>
WinType TypeOf(const CardHand& hand, std::span<const Category<WinType>> categories) {
  // The first base reached decides, so a list out of order would let a weak category hide a
  // stronger one.
  for (const auto& [leastValue, type] : categories) {
    if (hand.HandRank() >= leastValue) return type;
  }
  return WinType::None;
}

}  // namespace

CardHand GetSixCardBonusHandRank(const CardIds& listCard) {
  CardHand hand = CardHandRanker::CalculateHandRankFromListCardID(listCard);
  if (hand.HandRank() != CardHandRank::ROYAL_FLUSH_RANK) return hand;
  // The royal fills five of the six cards, so the suit of its first card is the suit that the nine
  // must have.
  const int nine =
      CardUtils::GetCardIdFromRankAndSuit(CardRankNumber::Nine, hand.GetCardAtIndex(0).Suit());
  if (CardUtils::HasCardID(nine, listCard)) {
    // The hand then holds all six cards, not only the ranked five.
    hand.ListCard().emplace_back(nine);
    hand.SetHandRank(CardHandRank::SUPER_ROYAL_FLUSH_RANK);
  }
  return hand;
}

SixCardBonusWinType GetSixCardBonusWinType(const CardHand& userHand) {
  using namespace CardHandRank;
  using enum SixCardBonusWinType;
  static constexpr Category<SixCardBonusWinType> CATEGORIES[] = {
      {ROYAL_FLUSH_RANK, RoyalFlush},
      {STRAIGHT_FLUSH_RANK, StraightFlush},
      {FOUR_OF_KIND_RANK, FourOfKind},
      {FULL_HOUSE_RANK, FullHouse},
      {FLUSH_RANK, Flush},
      {STRAIGHT_RANK, Straight},
      {THREE_OF_KIND_RANK, ThreeOfKind},
  };
  // The super royal has no entry in the list, so it is picked out by its exact value first.
  if (userHand.HandRank() == SUPER_ROYAL_FLUSH_RANK) return SuperRoyalFlush;
  return TypeOf<SixCardBonusWinType>(userHand, CATEGORIES);
}

ThreeCardBonusWinType GetThreeCardBonusWinType(const CardHand& userHand) {
  using namespace ThreeCardHandRank;
  using enum ThreeCardBonusWinType;
  static constexpr Category<ThreeCardBonusWinType> CATEGORIES[] = {
      {ROYAL_FLUSH_RANK, MiniRoyal},
      {STRAIGHT_FLUSH_RANK, StraightFlush},
      {THREE_OF_KIND_RANK, ThreeOfKind},
      {STRAIGHT_RANK, Straight},
      {FLUSH_RANK, Flush},
      {ONE_PAIR_RANK, Pair},
  };
  return TypeOf<ThreeCardBonusWinType>(userHand, CATEGORIES);
}

std::string GetSixCardWinText(SixCardBonusWinType winType) {
  static constexpr const char* TEXTS[] = {"Super Royal Flush", "Royal Flush",  "Straight Flush",
                                          "Full House",        "Four Of Kind", "Flush",
                                          "Straight",          "Three Of Kind"};
  // The texts follow the enumeration, which puts FullHouse before FourOfKind, and not the strength
  // of the hands. None has index 8, one past the last text, and so gives an empty string.
  const auto index = static_cast<size_t>(winType);
  return index < std::size(TEXTS) ? TEXTS[index] : "";
}

std::string GetThreeCardWinText(ThreeCardBonusWinType winType) {
  static constexpr const char* TEXTS[] = {"Mini Royal", "Straight Flush", "Three Of Kind",
                                          "Straight",   "Flush",          "Pair"};
  // None has index 6, just past the six texts.
  const auto index = static_cast<size_t>(winType);
  return index < std::size(TEXTS) ? TEXTS[index] : "";
}

}  // namespace quenby
