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
  bool wonJackpot;
  WinTier tier;
};

TEST(SizeOfWin, IsBigFromTwentyTimesAllThatTheHandStaked) {
  using enum WinTier;
  // clang-format off
  const Case cases[] = {
      {{{Ante, 10}}, {{Ante, 10}}, false, Ordinary},
      {{{Ante, 10}}, {{Ante, 200}}, false, Big},
      {{{Ante, 10}}, {{Ante, 199.99_m}}, false, Ordinary},
      // Every stake counts, and so does a loss beside the win.
      {{{Ante, 10}, {Side, 5}}, {{Ante, 0}, {Side, 299}}, false, Ordinary},
      {{{Ante, 10}, {Side, 5}}, {{Ante, -10}, {Side, 310}}, false, Big},
      // A stakeless bonus is winnings too.
      {{{Ante, 10}}, {{Ante, 0}, {Bonus, 200}}, false, Big},
      {{{Ante, 10}}, {{Ante, -10}}, true, Jackpot},
      {{{Ante, 10}}, {{Ante, 500}}, true, Jackpot},
  };
  // clang-format on
  InOwnProcess([&] {
    UserController::GetInstance().SetBankRoll(1000);
    for (const Case& c : cases) {
      Round round;
      round.Begin();
      round.Stake(c.stakes);
      for (const auto& [spot, net] : c.nets) round.Settle(spot, net);
      EXPECT_EQ(SizeOfWin(round, c.wonJackpot), c.tier) << round.Net();
    }
  });
}

}  // namespace
}  // namespace quenby
