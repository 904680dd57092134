#include "cards/card_hand_ranker.h"

#include <algorithm>
#include <array>
#include <optional>

#include "cards/card_hand_comparer.h"
#include "cards/card_tally.h"
#include "cards/card_utils.h"

namespace quenby::CardHandRanker {
namespace {

using namespace CardHandRank;

constexpr int FIVE = CardHand::HAND_LIMIT;

// Three of a kind or better.
int RareValue(CardTally tally) {
  if (tally.IsFiveAces()) return FIVE_ACES_RANK;
  const bool isFlush = tally.IsFlush(FIVE);
  if (tally.IsStraight(FIVE)) {
    const int top = tally.IsJokerHighStraight(FIVE) ? 0 : tally.StraightTop(FIVE);
    if (!isFlush) return STRAIGHT_RANK + top;
    return top == CardRankNumber::Ace ? ROYAL_FLUSH_RANK : STRAIGHT_FLUSH_RANK + top;
  }
  if (tally.FoursOrFives()) return FOUR_OF_KIND_RANK + CardTally::Highest(tally.FoursOrFives());
  const int three = CardTally::Highest(tally.Threes());
  if (tally.Threes() && tally.Pairs()) return FULL_HOUSE_RANK + three;
  return isFlush ? FLUSH_RANK + CardTally::Highest(tally.All()) : THREE_OF_KIND_RANK + three;
}

// 97 hands in 100 are high card, a pair or two pair; those take no branch that could be misguessed.
[[gnu::always_inline]] inline int Value(CardTally tally) {
  if (tally.Threes() | tally.FoursOrFives() | tally.IsFlush(FIVE) | tally.IsStraight(FIVE))
      [[unlikely]] {
    return RareValue(tally);
  }
  const CardTally::Ranks pairs = tally.Pairs();
  const CardTally::Ranks allIfUnpaired = tally.All() & -CardTally::Ranks{pairs == 0};
  const int pairCount = (pairs != 0) + CardTally::HasSeveral(pairs);
  return pairCount * ONE_PAIR_RANK + CardTally::Highest(pairs | allIfUnpaired);
}

// One number that orders five-card hands as the comparer does: the value, the lower pair of two
// pair, the cards. Its lowest bits are left free.
constexpr int VALUE_SHIFT = 49;
constexpr int LOWER_PAIR_SHIFT = 45;
constexpr int FREE_BITS = 6;

[[gnu::always_inline]] inline std::uint64_t Strength(CardTally tally) {
  const std::uint64_t value = Value(tally);
  // A flush from several decks may hold pairs, which count for nothing there.
  const std::uint64_t lowerPair = CardTally::Lowest(tally.Pairs()) * (value < THREE_OF_KIND_RANK);
  return value << VALUE_SHIFT | lowerPair << LOWER_PAIR_SHIFT | tally.CardOrder() << FREE_BITS;
}

// Six or seven cards, each tallied. Six are treated as seven whose last is always left out.
struct Deal {
  static constexpr size_t LAST = CardTally::CAPACITY - 1;

  std::array<CardTally, CardTally::CAPACITY> cards;
  CardTally all;
  size_t standardCount = 0;
};

// The best five of a deal, named by the two positions that it leaves out.
struct Choice {
  size_t first;
  size_t second;
  int value;
  bool isTied;  // Another five has the same value.
};

// Five deals of seven in six hold nothing above two pair. They need no search: the two lowest
// unpaired cards go.
std::optional<Choice> ChooseAtSight(const Deal& deal) {
  const CardTally all = deal.all;
  const CardTally::Ranks singles = all.Singles();
  if ((deal.standardCount < CardTally::CAPACITY) | !CardTally::HasSeveral(singles) | all.Threes() |
      all.FoursOrFives() | all.IsFlush(FIVE) | all.HoldsStraight()) {
    return std::nullopt;
  }
  const CardTally::Ranks allButLowest = singles & (singles - 1);
  const CardTally::Ranks lowestTwo = singles ^ (allButLowest & (allButLowest - 1));
  unsigned positions = 0;
  for (size_t i = 0; i <= Deal::LAST; ++i)
    positions |= ((deal.cards[i].All() & lowestTwo) != 0) << i;
  const size_t first = std::countr_zero(positions);
  const size_t second = std::bit_width(positions) - 1;
  return Choice{first, second, Value(all - deal.cards[first] - deal.cards[second]), true};
}

// Tries every five that keeps the first `keptCount` cards. The free bits of a strength name the two
// positions, so that among equals the latest cards are left out.
Choice ChooseBySearch(const Deal& deal, size_t size, size_t keptCount) {
  std::uint64_t best = 0;
  std::uint64_t next = 0;
  for (size_t a = keptCount; a < Deal::LAST; ++a) {
    const CardTally rest = deal.all - deal.cards[a];
    for (size_t b = size > Deal::LAST ? a + 1 : Deal::LAST; b <= Deal::LAST; ++b) {
      const std::uint64_t strength = Strength(rest - deal.cards[b]) | a << 3 | b;
      next = std::max(next, std::min(best, strength));
      best = std::max(best, strength);
    }
  }
  return {best >> 3 & 7, best & 7, static_cast<int>(best >> VALUE_SHIFT),
          next >> VALUE_SHIFT == best >> VALUE_SHIFT};
}

CardHand BestFive(const CardIds& ids, size_t keptCount) {
  if (ids.size() <= FIVE) return CalculateHandRank(CardHand(ids));
  if (ids.size() > CardTally::CAPACITY) return CardHand(ids);

  Deal deal;
  for (size_t i = 0; i < ids.size(); ++i) {
    deal.cards[i] = CardTally::OfCard<int>(ids, i);
    deal.all = deal.all + deal.cards[i];
    deal.standardCount += ids[i] >= 0 && ids[i] < Card::DECK_SIZE;
  }
  const std::optional<Choice> atSight = keptCount == 0 ? ChooseAtSight(deal) : std::nullopt;
  const Choice choice = atSight ? *atSight : ChooseBySearch(deal, ids.size(), keptCount);

  std::vector<Card> five(FIVE, Card(0));
  for (size_t i = 0; i < FIVE; ++i) {
    five[i] = Card(ids[i + (i >= choice.first) + (i + 1 >= choice.second)]);
  }
  CardHand hand(std::move(five));
  hand.SetHandRank(choice.value);
  if (choice.isTied) CardHandComparer::ArrangeAfterTie(hand);
  return hand;
}

// The cards that make a hand of that value, out of its sorted cards; nothing when all of them do.
std::optional<std::vector<Card>> MadeCards(const CardHand& sorted, int value) {
  std::vector<Card> cards = sorted.ListCard();
  if (cards.empty()) return cards;
  const auto keepRank = [&](Card model) {
    std::erase_if(cards, [=](Card card) { return card.RankNumber() != model.RankNumber(); });
    return cards;
  };
  const auto isPaired = [&](Card card) {
    return card.Suit() != CardSuit::Null &&
           std::ranges::count(sorted.ListCard(), card.Rank(), &Card::Rank) > 1;
  };
  switch (CardUtils::GetBareRank(value)) {
    case HIGH_CARD_RANK:
      return std::vector{*std::ranges::max_element(cards, {}, &Card::RankNumber)};
    case ONE_PAIR_RANK:
    case TWO_PAIR_RANK:
      std::erase_if(cards, [&](Card card) { return !isPaired(card); });
      return cards;
    case THREE_OF_KIND_RANK:
      return keepRank(cards[std::min<size_t>(2, cards.size() - 1)]);
    case FOUR_OF_KIND_RANK:
      return GetHighest4OfKind(sorted);
    default:
      return std::nullopt;
  }
}

}  // namespace

int CalculateValueOfAnyCards(std::span<const int> listCardID) {
  return Value(CardTally::Of(listCardID, FIVE));
}

int CalculateBestValueOfAnyCards(std::span<const int> listCardID) {
  return CalculateHandRankFromListCardID(CardIds(listCardID.begin(), listCardID.end())).HandRank();
}

CardHand CalculateHandRank(CardHand originHand) {
  originHand.SetHandRank(Value(CardTally::Of<Card>(originHand.ListCard(), FIVE)));
  return originHand;
}

CardHand CalculateHandRankFromListCardID(const CardIds& listCardID) {
  return BestFive(listCardID, 0);
}

CardHand CalculateHandRankFromListCard(const std::vector<Card>& listCard) {
  return BestFive(CardUtils::GetListCardIdFromCard(listCard), 0);
}

CardHand CalculateHandRankAucklandVariant(const CardIds& listCardID) {
  return BestFive(listCardID, 2);
}

CardHand FindHighestHandRankInListHandRank(const std::vector<CardHand>& listHandRank) {
  CardHand best;
  for (const CardHand& hand : listHandRank) CardHandComparer::KeepBetter(best, hand);
  return best;
}

PokerHandType FindHandTypeFromHand(const CardHand& hand) {
  using enum PokerHandType;
  static constexpr std::array TYPES{Highcard, OnePair,   TwoPair,    ThreeOfKind,   Straight,
                                    Flush,    FullHouse, FourOfKind, StraightFlush, RoyalFlush};
  const int value = hand.HandRank();
  if (value >= FIVE_ACES_RANK) return FiveAce;
  if (value >= SUPER_ROYAL_FLUSH_RANK) return SuperRoyal;
  return TYPES[std::clamp(value, HIGH_CARD_RANK, ROYAL_FLUSH_RANK) / 100];
}

CardIds GetHighestCards(const CardIds& handCards, const CardHand& rank) {
  CardHand sorted = handCards.size() == rank.ListCard().size() ? CardHand(handCards) : rank;
  SortHandRank(sorted, true);
  return CardUtils::GetListCardIdFromCard(
      MadeCards(sorted, rank.HandRank()).value_or(sorted.ListCard()));
}

std::vector<Card> GetHighestCards(const std::vector<Card>& handCards, const CardHand& rank) {
  CardHand sorted(handCards);
  SortHandRank(sorted, false);
  return MadeCards(sorted, rank.HandRank()).value_or(handCards);
}

std::vector<Card> GetHighest4OfKind(const CardHand& hand) {
  const std::vector<Card>& cards = hand.ListCard();
  if (cards.size() < FIVE) return cards;
  const auto first = cards.begin() + (cards[0].Rank() == cards[1].Rank() ? 0 : 1);
  return {first, first + 4};
}

bool CheckIsStraight(const CardHand& hand) {
  return CardTally::Of<Card>(hand.ListCard(), FIVE).IsStraight(FIVE);
}

}  // namespace quenby::CardHandRanker
