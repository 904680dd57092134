/*
 * Builds a hand of a wanted type by moving fitting cards to the front of a shuffled copy of the
 * deck, filling up with whatever follows, and ranking the result. The fill can make a different
 * hand than the pattern meant, so GetRandomHand tries again until the type matches or the tries
 * run out.
 */
#include "cards/random_hand.h"

#include <algorithm>
#include <map>

#include "cards/card_hand_ranker.h"
#include "cards/card_pickers.h"
#include "cards/card_utils.h"
#include "engine/core/random.h"

namespace quenby::CardUtils {
namespace {

using enum PokerHandType;

constexpr int MAX_TRIES = 20;

// The cards that make a type, as steps above a random lowest rank.
struct Pattern {
  std::vector<int> steps;
  bool isSuited = false;
  int lowestFrom = 2;  // The range of that lowest rank; steps past the ace wrap round to the two.
  int lowestTo = 14;
};

// The flush steps leave gaps of 2, 1, 3, 3 and, round the wrap, 4, so its five ranks never form a
// straight.
const std::map<PokerHandType, Pattern> PATTERNS{
    {FiveAce, {{0, 0, 0, 0, 0}, false, 14, 14}},
    {RoyalFlush, {{0, 1, 2, 3, 4}, true, 10, 10}},
    {StraightFlush, {{0, 1, 2, 3, 4}, true, 2, 9}},
    {FourOfKind, {{0, 0, 0, 0}}},
    {FullHouse, {{0, 0, 0, 5, 5}}},
    {Flush, {{0, 2, 3, 6, 9}, true}},
    {Straight, {{0, 1, 2, 3, 4}, false, 2, 10}},
    {ThreeOfKind, {{0, 0, 0}}},
    {TwoPair, {{0, 0, 4, 4}}},
    {OnePair, {{0, 0}}},
};

PokerHandType RandomTypeAbove(PokerHandType minRank, int deckCount) {
  std::vector<PokerHandType> types;
  for (const auto& [type, pattern] : PATTERNS) {
    // A smaller enum number is a stronger hand, but FiveAce is numbered after None, so it goes by
    // the deck count instead.
    if (type == FiveAce ? deckCount > 1 : type < minRank) types.push_back(type);
  }
  return types.empty() ? RoyalFlush : types[Random::Range(0, static_cast<int>(types.size()))];
}

CardIds TryPattern(CardIds deck, const Pattern& pattern, int cardCount) {
  Random::Shuffle(deck);
  const int lowest = Random::Range(pattern.lowestFrom, pattern.lowestTo + 1);
  const auto suit = static_cast<CardSuit>(Random::Range(0, 4));
  auto next = deck.begin();
  for (const int step : pattern.steps) {
    // From an ace, 14, a step of 5 gives 2 + 17 % 13 = 6.
    const int rank = 2 + (lowest - 2 + step) % 13;
    const auto found = std::find_if(next, deck.end(), [&](int id) {
      return GetCardRankNumber(id) == rank && (!pattern.isSuited || GetCardSuit(id) == suit);
    });
    // A card that is not found is skipped, leaving its place to the fill.
    if (found != deck.end()) std::iter_swap(next++, found);
  }
  deck.resize(std::clamp<int>(cardCount, 0, deck.size()));
  Random::Shuffle(deck);
  return deck;
}

}  // namespace

CardIds GetRandomHand(CardIds& deck, PokerHandType handType, int cardCount, int deckCount,
                      PokerHandType minRank) {
  if (minRank != None) handType = RandomTypeAbove(minRank, deckCount);
  // A type without a pattern relies on plain random cards.
  const Pattern pattern = PATTERNS.contains(handType) ? PATTERNS.at(handType) : Pattern{};
  CardIds hand;
  for (int tries = 0; tries < MAX_TRIES; ++tries) {
    // Works on a copy, so a failed try costs the deck nothing.
    hand = TryPattern(deck, pattern, cardCount);
    const CardHand ranked = CardHandRanker::CalculateHandRankFromListCardID(hand);
    if (CardHandRanker::FindHandTypeFromHand(ranked) == handType) break;
  }
  deck = GetListCardNotInListHighest(hand, deck);
  return hand;
}

}  // namespace quenby::CardUtils
