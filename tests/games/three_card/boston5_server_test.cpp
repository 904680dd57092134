#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "cards/card_text.h"
#include "games/three_card/boston5/boston5_records.h"
#include "games/three_card/three_cards.h"
#include "lab/player.h"

namespace quenby {
namespace {

lab::Plan PlanOf(bool betBonus) {
  lab::Plan plan{.scene = "Boston5", .stakes = {{"ante", 10}}};
  if (betBonus) plan.stakes["bonus"] = 10;
  return plan;
}

TEST(Boston5Server, PaysTheWagersTheBonusAndTheAnteBonus) {
  // The dealer's five, the player's three, then the player's last two at the second wager.
  const struct {
    bool betBonus;
    const char* cards;
    int net;
  } cases[] = {
      {true, "Kc Qd 8s 5h 3c  7s 7h 2d  7c 9d", 100},  // the worked round: 4 + 1 + 5 antes
      {false, "Kc Qd 8s 5h 3c  7s 7h 2d  7c 9d", 90},
      {true, "Kc Qd 8s 5h 3c  7s 8h 2d  9c Jd", -60},      // a high card loses the bonus too
      {true, "Kc Qd 8s 5h 3c  As Ks Qs  2c 2d", 440},      // A-K-Q suited pays 40 like any run
      {false, "9c 9d 9s 9h 3c  Ks Kd Kh  2c 2d", 200},     // a losing full house still earns 25
      {false, "Ac Kc Qc Jc Tc  Ad Kd Qd  Jd Td", 10'000},  // two royal flushes push
      {false, "Kc Qd 8s 5h 3c  Ks Qh 8d  5c 3d", 0},       // equal hands push
      {false, "Kc Qd 8s 5h 3c  Ts Td 2d  4h 9d", 40},      // a pair earns no ante bonus
      {false, "Kc Qd 8s 5h 3c  Ts Td 2d  2h 9d", 60},      // two pair earns 2
      {false, "Kc Kd 8s 5h 3c  Ts Td 2d  4h 9d", -50},
  };
  for (const auto& [betBonus, cards, net] : cases) {
    EXPECT_EQ(lab::PlayRound(PlanOf(betBonus), Ids(cards)), net) << cards;
  }
}

// The 3 Card Bonus over every first three, on the three-card scale with the ace high or low. The
// engine settles each three as counted: the same round with and without the bonus differs by it.
TEST(Boston5Server, TheThreeCardBonusReturnsWhatEveryThreeGives) {
  double net = 0;
  const std::vector<ThreeCards> hands = EveryThreeCards();
  for (const ThreeCards& hand : hands) {
    const double pay = NetPay(BOSTON5_THREE_CARD_PAYS, hand.Category(true));
    net += pay;
    // The dealer's five come first, the player's last two after the three.
    ASSERT_EQ(EngineNet(PlanOf(true), "bonus", hand, 5, 2), pay)
        << testing::PrintToString(hand.ids);
  }
  EXPECT_NEAR(net / hands.size(), -0.023167, 5e-7);
}

TEST(Boston5Server, ReturnsWhatWasCountedExactly) {
  lab::Plan plan = PlanOf(false);
  plan.stakes["ante"] = 1;
  const lab::Odds odds = lab::MeasureOdds(plan, 200'000);
  EXPECT_NEAR(odds.mean, -0.174024, 4.5 * odds.standardError);
}

}  // namespace
}  // namespace quenby
