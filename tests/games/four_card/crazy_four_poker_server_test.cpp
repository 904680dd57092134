#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>

#include "cards/card_text.h"
#include "cards/card_utils.h"
#include "cards/crazy_four_poker_hand_ranker.h"
#include "four_card_deals.h"
#include "four_card_model.h"
#include "games/four_card/crazy_four_pay_tables.h"
#include "lab/player.h"
#include "launch/launch.h"

namespace quenby {
namespace {

using namespace four_card_test;

std::vector<int> Dealt(const std::string& player, const std::string& dealer,
                       const std::string& sixth = "") {
  return Alternately(Ids(player), Ids(dealer), Ids(sixth));
}

Decimal Net(Money stakes, const std::vector<int>& cards, Play play) {
  return four_card_test::Net("CrazyFourPoker", 0, stakes, cards, play);
}

TEST(CrazyFourPokerServer, SettlesEveryBet) {
  const struct {
    Money stakes;
    const char* player;
    const char* dealer;
    Play play;
    int net;
  } cases[] = {
      // Queen high does not qualify: the ante comes back and the Play is paid, though the dealer's
      // hand is better; the Super Bonus below a straight comes back too.
      {{{"ante", 10}}, "2c 5d 7h 9s Jc", "Qs Th 8d 6c 3s", {"play1"}, 10},
      // A straight's Super Bonus is paid while ante and Play lose to the dealer's trips.
      {{{"ante", 10}}, "5s 6d 7h 8c Kd", "Ks Kh Kc 2d 3d", {"play1"}, -10},
      // Below a straight the Super Bonus is lost with the hand.
      {{{"ante", 10}}, "2c 5d 7h 9s Jc", "Ks Kh Kc 2d 3d", {"play1"}, -30},
      // A fold loses the Super Bonus with the ante, even on a straight.
      {{{"ante", 10}}, "5s 6d 7h 8c Kd", "Ks Kh Kc 2d 3d", {"fold"}, -20},
      // King high qualifies; a pair of aces may play three antes.
      {{{"ante", 10}}, "As Ad 3c 7h 9s", "Ks Qh 8d 6c 2s", {"play3"}, 40},
      // Four aces are paid at 200, not as four of a kind.
      {{{"ante", 10}}, "As Ac Ad Ah 2s", "Ks Qh 8d 6c 2c", {"play1"}, 2020},
      {{{"ante", 10}}, "Ks Kc Kd Kh 2s", "As Qh 8d 6c 2c", {"play1"}, 320},
      // Equal hands push everything.
      {{{"ante", 10}}, "Ks Qd 8h 6c 3s", "Kd Qs 8c 6h 3d", {"play1"}, 0},
      // The Queen Up pays from a pair of queens, and stands after a fold.
      {{{"ante", 10}, {"queenup", 5}}, "Js Jd 3c 7h 9s", "Ks Kh Kc 2d 3d", {"fold"}, -25},
      {{{"ante", 10}, {"queenup", 5}}, "Qs Qd 3c 7h 9s", "Ks Kh Kc 2d 3d", {"fold"}, -15},
      {{{"ante", 10}, {"queenup", 5}}, "Qs Qd Qc 7h 9s", "Ks Kh Kc 2d 3d", {"fold"}, 20},
  };
  for (const auto& [stakes, player, dealer, play, net] : cases) {
    EXPECT_EQ(Net(stakes, Dealt(player, dealer), play), net) << player << " / " << dealer;
  }
}

TEST(CrazyFourPokerServer, PlaysTheWorkedRound) {
  EXPECT_EQ(Net({{"ante", 10}, {"queenup", 5}, {"sixcard", 5}},
                {16, 45, 23, 42, 26, 32, 29, 15, 48, 5, 35}, {"play1"}),
            85);
}

TEST(CrazyFourPokerServer, DrawsTheSixthCardOnlyForItsBet) {
  // The sixth card makes a straight flush of the player's five, after a fold too.
  EXPECT_EQ(Net({{"ante", 10}, {"sixcard", 5}}, Dealt("9s Ts Js Qs 2d", "Kd Kh Kc 2c 3d", "Ks"),
                {"fold"}),
            -20 + 5 * 200);
  // Without the bet the deal needs no more than ten cards.
  EXPECT_EQ(Net({{"ante", 10}}, Dealt("9s Ts Js Qs 2d", "Kd Kh Kc 2c 3d"), {"fold"}), -20);
}

TEST(CrazyFourPokerServer, OffersThreeAntesOnlyFromAPairOfAces) {
  EXPECT_THROW(Net({{"ante", 10}}, Dealt("Ks Kd 3c 7h 9s", "Qs Jh 8d 6c 2s"), {"play3"}),
               UsageError);
}

// Queen Up over every five, on each table that the settings offer: the engine's best four, which
// the model finds too, paid as the table pays it.
TEST(CrazyFourPokerServer, QueenUpReturnsWhatTheDeckGives) {
  using namespace four_card_model;
  const PayTableOption<int> option = CrazyFourOptions::QueenUpPays();
  const double returns[] = {0.969394, 0.954797, 0.946825, 0.932228};
  ASSERT_EQ(option.lines.front().pays.size(), std::size(returns));
  std::vector<PayTable<int>> tables;
  for (size_t column = 0; column < std::size(returns); ++column)
    tables.push_back(option.Column(column));
  std::vector<double> returned(tables.size());
  double hands = 0;
  ForEachHand(5, [&](const CardIds& five) {
    const CardHand best = CrazyFourPokerHandRanker::CalculateHand5Card(five);
    ASSERT_EQ(CardUtils::GetBareRank(best.HandRank()), 100 * BestFourOfFive(five).first)
        << testing::PrintToString(five);
    for (size_t column = 0; column < tables.size(); ++column) {
      const Decimal pay = QueenUpPayOut(tables[column], best);
      returned[column] += pay == 0 ? 0 : pay.ToDouble() + 1;
    }
    ++hands;
  });
  for (size_t column = 0; column < tables.size(); ++column)
    EXPECT_NEAR(returned[column] / hands, returns[column], 5e-7) << column;

  // And the table settles played deals on its default table as the model rates them.
  const PayTable<int>& pays = tables.at(option.defaultValue);
  for (int seed = 0; seed < 200; ++seed) {
    CardIds deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), std::mt19937(seed));
    const CardIds five(deck.begin(), deck.begin() + 5);
    const auto [category, rank] = BestFourOfFive(five);
    const Decimal rate = category == HighCard || (category == Pair && rank < 12)
                             ? Decimal(-1)
                             : pays.Pay(100 * category);
    std::vector<int> cards;
    for (size_t i = 0; i < 5; ++i) cards.insert(cards.end(), {five[i], deck[10 + i]});
    EXPECT_EQ(Net({{"ante", 1}, {"queenup", 1}}, cards, {"fold"}), rate - 2) << seed;
  }
}

}  // namespace
}  // namespace quenby
