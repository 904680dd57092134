#include "table/chips/base_chip_controller.h"

#include <gmock/gmock.h>

#include <cmath>

#include "support/stage.h"

namespace quenby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum Spot { Ante };

// The amounts of the chips that can be seen.
std::vector<Decimal> Amounts(const BaseChipController& chips) {
  std::vector<Decimal> amounts;
  for (const ChipItem* chip : chips.ChipsOnTable()) amounts.push_back(chip->GetMoney());
  const auto isChip = [](const Node& node) {
    return node.IsActive() && node.FindOptional("chipFace");
  };
  EXPECT_EQ(std::ranges::count_if(chips.GetNode().Children(), isChip), std::ssize(amounts));
  return amounts;
}

TEST(Chips, AnAmountIsTheLargestChipsThatMakeIt) {
  const Decimal sextillion = Decimal::Pow10(21);
  const struct {
    Decimal money;
    size_t most;
    std::vector<Decimal> chips;
  } cases[] = {
      {35, ChipMover::MAX_CHIP_PER_PILE, {25, 10}},
      {99, ChipMover::MAX_CHIP_PER_PILE, {25, 25, 25, 10, 10, 1, 1, 1, 1}},
      {99, ChipMover::MAX_CHIP_PER_POS, {25, 25, 25, 10, 10, 1}},
      {2345, ChipMover::MAX_CHIP_PER_PILE, {1000, 1000, 100, 100, 100, 25, 10, 10}},
      {50'000, ChipMover::MAX_CHIP_PER_PILE, {50'000}},
      // No chip is smaller than 1: a half rounds to the even whole.
      {2.5_m, ChipMover::MAX_CHIP_PER_PILE, {1, 1}},
      {7.5_m, ChipMover::MAX_CHIP_PER_PILE, {5, 1, 1, 1}},
      {0.4_m, ChipMover::MAX_CHIP_PER_PILE, {}},
      {-3, ChipMover::MAX_CHIP_PER_PILE, {}},
      // There is no 5,000 chip, and a pile stops short of the amount where it is full.
      {1'054'999.4_m,
       ChipMover::MAX_CHIP_PER_PILE,
       {1'000'000, 50'000, 1000, 1000, 1000, 1000, 100, 100, 100, 100, 100, 100, 100, 100, 100, 25,
        25, 25}},
      {Decimal::Pow10(27), ChipMover::MAX_CHIP_PER_PILE,
       std::vector(ChipMover::MAX_CHIP_PER_PILE, sextillion)},
      {sextillion * 2 + 1, ChipMover::MAX_CHIP_PER_POS, {sextillion, sextillion, 1}},
  };
  for (const auto& [money, most, chips] : cases) {
    EXPECT_EQ(ChipMover::SplitMoney(money, most), chips) << money.ToString();
  }
}

// Every chip of a pile can be told apart, and none lies over the amount written under its spot.
TEST(Chips, APileShowsEachChipAndKeepsOffTheLabel) {
  for (size_t count = 1; count <= ChipMover::MAX_CHIP_PER_PILE; ++count) {
    std::vector<Vec2> places;
    for (size_t i = 0; i < count; ++i) places.push_back(ChipMover::PlaceInPile(i, count));
    for (size_t i = 0; i < count; ++i) {
      EXPECT_GE(places[i].y, -10) << count;
      EXPECT_LE(std::abs(places[i].x), 40) << count;
      for (size_t j = 0; j < i; ++j) {
        EXPECT_GE(std::hypot(places[i].x - places[j].x, places[i].y - places[j].y), 10)
            << i << " and " << j << " of " << count;
      }
    }
  }
}

TEST(Chips, OrdersGivenInMidFlightStrandNothing) {
  RunOnStage("Item { BetSpot { id: spot } ChipLayer { id: chipLayer } }",
             [](lab::Driver& app, Node stage) {
               BaseChipController chips(stage, {{Ante, "spot"}});
               for (const int stake : {99, 0, 5, 10, 15, 20, 25}) {
                 chips.SetBet(Ante, stake);
                 app.Wait(0.1);
               }
               app.Settle();
               EXPECT_THAT(Amounts(chips), ElementsAre(25));

               chips.AddChipWinSidebet(Ante, 25'000, 25);
               app.Settle();
               EXPECT_EQ(Amounts(chips).size(),
                         1 + 20 * ChipMover::SplitMoney(1250, ChipMover::MAX_CHIP_PER_POS).size());
               EXPECT_EQ(chips.MoveChipToUser({Ante}, true), 1.5);
               app.Settle();
               EXPECT_THAT(Amounts(chips), IsEmpty());
             });
}

}  // namespace
}  // namespace quenby
