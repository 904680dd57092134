#include "lab/bench_ranking.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "cards/card_hand_ranker.h"
#include "cards/card_utils.h"
#include "engine/core/random.h"

namespace quenby::lab {
namespace {

// Too many hands for the processor to learn their branches by heart.
constexpr int HAND_COUNT = 200'000;
constexpr int PASSES = 9;

// The rate of the median pass, so that one interruption does not decide it.
template <class Rank>
double MeasurePerSecond(int cardCount, Rank rank) {
  CardIds deck = CardUtils::GenerateRandomDeck(1);
  std::vector<CardIds> hands;
  for (int i = 0; i < HAND_COUNT; ++i) {
    Random::Shuffle(deck);
    hands.emplace_back(deck.begin(), deck.begin() + cardCount);
  }

  std::vector<double> rates;
  for (int pass = 0; pass < PASSES; ++pass) {
    const auto start = std::chrono::steady_clock::now();
    for (const CardIds& hand : hands) {
      [[maybe_unused]] volatile const int kept = rank(hand);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    rates.push_back(HAND_COUNT / elapsed.count());
  }
  std::ranges::sort(rates);
  return rates[PASSES / 2];
}

}  // namespace

double MeasureRank5PerSecond() {
  return MeasurePerSecond(5,
                          [](const CardIds& ids) { return CardHandRanker::CalculateValue(ids); });
}

double MeasureBest7PerSecond() {
  return MeasurePerSecond(7, [](const CardIds& ids) {
    const CardHand best = CardHandRanker::CalculateHandRankFromListCardID(ids);
    return best.HandRank() + best.ListCard().back().ID();
  });
}

}  // namespace quenby::lab
