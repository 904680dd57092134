#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/random.h"
#include "table/rules/shoe.h"

namespace quenby {
namespace {

// Chi-square over a million deals: at each position of a deal, every card is equally likely.
TEST(FairDeal, NoCardFavoursAnyPosition) {
  constexpr int DEALS = 1'000'000, POSITIONS = 10, CARDS = Card::DECK_SIZE;
  std::array<std::array<int, CARDS>, POSITIONS> counts{};
  Random::Seed(1);
  Shoe shoe;
  for (int deal = 0; deal < DEALS; ++deal) {
    shoe.Fill(1);
    for (auto& atPosition : counts) ++atPosition[shoe.Draw(1)];
  }
  for (const auto& atPosition : counts) {
    constexpr double EXPECTED = double{DEALS} / CARDS;
    double chiSquare = 0;
    for (const int count : atPosition) chiSquare += std::pow(count - EXPECTED, 2) / EXPECTED;
    // The 0.01% tails of 51 degrees of freedom: too even would be as wrong as too uneven.
    EXPECT_GT(chiSquare, 21.6);
    EXPECT_LT(chiSquare, 97.3);
  }
}

}  // namespace
}  // namespace quenby
