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

// Too many hands for the processor to learn their branches by heart.
constexpr int HAND_COUNT = 200'000;
constexpr int PASSES = 9;

std::vector<CardIds> RandomHands(size_t cardCount) {
  CardIds deck = CardUtils::GenerateRandomDeck(1);
  std::vector<CardIds> hands;
  for (int i = 0; i < HAND_COUNT; ++i) {
    Random::Shuffle(deck);
    hands.emplace_back(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(cardCount));
  }
  return hands;
}

// The rate of the median pass, so that one interruption does not decide it.
template <class Hands, class Rank>
double MeasurePerSecond(const Hands& hands, Rank rank) {
  std::vector<double> rates;
  for (int pass = 0; pass < PASSES; ++pass) {
    const auto start = std::chrono::steady_clock::now();
    for (const auto& hand : hands) {
      [[maybe_unused]] volatile const int kept = rank(hand);
    }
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
  std::vector<const int*> hands;
  for (size_t first = 0; first < ids.size(); first += CARD_COUNT) hands.push_back(&ids[first]);
  return MeasurePerSecond(hands,
                          [&](const int* hand) { return rank(std::span(hand, CARD_COUNT)); });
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
  return MeasurePerSecond(RandomHands(7), [](const CardIds& ids) {
    const CardHand best = CardHandRanker::CalculateHandRankFromListCardID(ids);
    return best.HandRank() + best.ListCard().back().ID();
  });
}

}  // namespace quenby::lab
