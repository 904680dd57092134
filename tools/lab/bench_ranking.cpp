#include "lab/bench_ranking.h"

#include <algorithm>
#include <chrono>
#include <span>
#include <vector>

#include "cards/card_hand_ranker.h"
#include "cards/card_utils.h"
#include "engine/core/random.h"

namespace quenby::lab {
namespace {

// Too many hands for the processor to learn their branches by heart, and few enough to stay in the
// core's own cache, as the cards that a table has just dealt do.
constexpr int HAND_COUNT = 1 << 16;
constexpr int PASSES = 31;

std::vector<CardIds> RandomHands(size_t cardCount) {
  CardIds deck = CardUtils::GenerateRandomDeck(1);
  std::vector<CardIds> hands;
  for (int i = 0; i < HAND_COUNT; ++i) {
    Random::Shuffle(deck);
    hands.emplace_back(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(cardCount));
  }
  return hands;
}

// The rate of the median pass, so that one interruption does not decide it. A pass ranks every
// hand once and answers the sum of their values, which is kept so that no ranking is left out.
template <class Pass>
double MeasurePerSecond(Pass pass) {
  std::vector<double> rates;
  for (int i = 0; i < PASSES; ++i) {
    const auto start = std::chrono::steady_clock::now();
    [[maybe_unused]] volatile const unsigned kept = pass();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    rates.push_back(HAND_COUNT / elapsed.count());
  }
  std::ranges::sort(rates);
  return rates[PASSES / 2];
}

// Values are taken of hands that lie end to end, as a game that ranks many keeps them, so that the
// figure is the ranker's and not the memory's.
template <size_t CARD_COUNT, class Rank>
double MeasureValuesPerSecond(Rank rank) {
  std::vector<int> ids;
  for (const CardIds& hand : RandomHands(CARD_COUNT))
    ids.insert(ids.end(), hand.begin(), hand.end());
  const int* const first = ids.data();
  const int* const last = first + ids.size();
  return MeasurePerSecond([&] {
    unsigned sum = 0;
    for (const int* hand = first; hand != last; hand += CARD_COUNT)
      sum += static_cast<unsigned>(rank(std::span<const int, CARD_COUNT>(hand, CARD_COUNT)));
    return sum;
  });
}

}  // namespace

double MeasureRank5PerSecond() {
  return MeasureValuesPerSecond<5>(
      [](std::span<const int> ids) { return CardHandRanker::CalculateValue(ids); });
}

double MeasureRank7PerSecond() {
  return MeasureValuesPerSecond<7>(
      [](std::span<const int> ids) { return CardHandRanker::CalculateBestValue(ids); });
}

double MeasureBest7PerSecond() {
  const std::vector<CardIds> hands = RandomHands(7);
  return MeasurePerSecond([&] {
    unsigned sum = 0;
    for (const CardIds& ids : hands) {
      const CardHand best = CardHandRanker::CalculateHandRankFromListCardID(ids);
      sum += static_cast<unsigned>(best.HandRank() + best.ListCard().back().ID());
    }
    return sum;
  });
}

}  // namespace quenby::lab
