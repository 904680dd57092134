#include "table/chips/base_chip_controller.h"

#include <gmock/gmock.h>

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

TEST(Chips, AStackIsTheLargestChipsAndAtMostSix) {
  EXPECT_THAT(ChipMover::SplitMoney(99), ElementsAre(25, 25, 25, 10, 10, 1));
  EXPECT_THAT(ChipMover::SplitMoney(6.5_m), ElementsAre(5, 1));
  EXPECT_THAT(ChipMover::SplitMoney(-3), IsEmpty());
  EXPECT_EQ(ChipMover::SplitMoney(Decimal::Pow10(27)), std::vector(6, Decimal::Pow10(21)));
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
               EXPECT_EQ(Amounts(chips).size(), 1 + 20 * ChipMover::SplitMoney(1250).size());
               EXPECT_EQ(chips.MoveChipToUser({Ante}, true), 1.5);
               app.Settle();
               EXPECT_THAT(Amounts(chips), IsEmpty());
             });
}

}  // namespace
}  // namespace quenby
