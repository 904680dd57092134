/*
 * Checks three card blackjack's payouts against the round's own books and the bankroll. A round is
 * begun and staked, Ace Plus is settled from the player's cards alone, and then the showdown
 * settles ante and raise. Finishing the round must leave the bankroll changed by exactly the net.
 */
#include "games/blackjack/shared/three_card_settlement.h"

#include <gtest/gtest.h>

#include "app/wallet/user_controller.h"
#include "cards/card_text.h"
#include "support/app_test.h"

namespace quenby {
namespace {

enum Spot { Ante, AcePlus, Raise };

TEST(ThreeCardSettlement, PaysAcePlusAtTheDealAndTheAnteWithItsRaise) {
  const struct {
    const char* user;
    const char* dealer;
    bool isRaise;
    int acePlus;
    // In the first row 10 each on ante and raise and 125 on Ace Plus make 145. Without the raise
    // the ante is lost, so 125 - 10 makes 115.
    int net;  // Ante 10, and the Ace Plus stake
    int raiseStake;
  } cases[]{
      {"As Ks Ac", "Ts 9s 2s", true, 5, 145, 10},  // AAT, and a natural against 19
      {"As Ks Ac", "Ts 9s 2s", false, 5, 115, 0},
      {"Ts 8s 8c", "Th 6h 6d", true, 0, 0, 10},   // the dealer does not qualify
      {"As Ks 2c", "Th 6h 6d", true, 5, 25, 10},  // ATx
      {"2s 5c 9d", "Th 7h 7d", true, 5, -25, 10},
      {"2s 5c 9d", "Th 7h 7d", false, 0, -10, 0},
  };
  for (const auto& [user, dealer, isRaise, acePlus, net, raiseStake] : cases) {
    InOwnProcess([&] {
      UserController::GetInstance().SetBankRoll(1000);
      Round round;
      round.Begin();
      round.Stake({{Ante, 10}, {AcePlus, acePlus}});
      const ThreeCardBlackjackAcePlusResult acePlusResult =
          SettleAcePlus(round, AcePlus, Ids(user));
      EXPECT_EQ(acePlusResult.betMoney, acePlus);
      const ThreeCardBlackjackShowdown showdown =
          SettleThreeCardShowdown(round, {Ante, Raise}, Ids(user), Ids(dealer), isRaise);
      // The raise is not among the opening stakes: the showdown lays it, equal to the ante, only
      // when isRaise is true.
      EXPECT_EQ(round.StakeOn(Raise), raiseStake);
      // Win money is profit and stops at 0: the -25 row loses its ante, yet reports 0 here.
      EXPECT_EQ(showdown.anteWinMoney, std::max(round[Ante].Net(), Decimal(0)));
      EXPECT_EQ(showdown.playWinMoney, std::max(round[Raise].Net(), Decimal(0)));
      round.Finish();
      EXPECT_EQ(round.Net(), net);
      EXPECT_EQ(UserController::GetInstance().BankRoll(), 1000 + net);
    });
  }
}

TEST(ThreeCardSettlement, AcePlusWithoutAStakeIsLeftAlone) {
  InOwnProcess([] {
    Round round;
    round.Begin();
    round.Stake(Ante, 10);
    const ThreeCardBlackjackAcePlusResult result = SettleAcePlus(round, AcePlus, Ids("As Ac Ad"));
    // Three aces still come back as No_Ace, because nothing was staked on the spot.
    EXPECT_EQ(result.winType, ThreeCardBlackjackAcePlusWinType::No_Ace);
    EXPECT_EQ(result.winMoney, 0);
    EXPECT_FALSE(round[AcePlus].settled);
  });
}

}  // namespace
}  // namespace quenby
