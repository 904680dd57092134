#include "table/scene/win_size.h"

#include <gtest/gtest.h>

#include "app/wallet/user_controller.h"
#include "support/app_test.h"

namespace quenby {
namespace {

enum Spot { Ante, Side, Bonus };

struct Case {
  Stakes stakes;
  std::vector<std::pair<SpotId, Decimal>> nets;
  Decimal shown;
  WinTier tier;
};

TEST(SizeOfWin, IsBigFromTwentyTimesAllThatTheHandStaked) {
  using enum WinTier;
  // clang-format off
  const Case cases[] = {
      {{{Ante, 10}}, {{Ante, 10}}, 20, Ordinary},
      {{{Ante, 10}}, {{Ante, 200}}, 210, Big},
      {{{Ante, 10}}, {{Ante, 199.99_m}}, 209.99_m, Ordinary},
      // Every stake counts, and so does a loss beside the win.
      {{{Ante, 10}, {Side, 5}}, {{Ante, 0}, {Side, 299}}, 314, Ordinary},
      {{{Ante, 10}, {Side, 5}}, {{Ante, -10}, {Side, 310}}, 315, Big},
      // A stakeless bonus is winnings too.
      {{{Ante, 10}}, {{Ante, 0}, {Bonus, 200}}, 210, Big},
      // The side bet's win was shown in its own reveal: the banner's figure is small.
      {{{Ante, 10}, {Side, 5}}, {{Ante, 10}, {Side, 750}}, 20, Ordinary},
  };
  // clang-format on
  InOwnProcess([&] {
    UserController::GetInstance().SetBankRoll(1000);
    for (const Case& c : cases) {
      Round round;
      round.Begin();
      round.Stake(c.stakes);
      for (const auto& [spot, net] : c.nets) round.Settle(spot, net);
      EXPECT_EQ(SizeOfWin(round, c.shown), c.tier) << round.Net();
    }
  });
}

}  // namespace
}  // namespace quenby
