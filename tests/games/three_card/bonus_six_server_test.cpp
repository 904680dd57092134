#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "cards/card_hand_ranker.h"
#include "cards/card_text.h"
#include "games/three_card/bonus_six/bonus_six_records.h"
#include "lab/player.h"

namespace quenby {
namespace {

using CardHandRanker::CalculateValue;

lab::Plan PlanOf(bool isInsured, const std::vector<std::string>& play) {
  lab::Plan plan{.scene = "BonusSix", .stakes = {{"ante", 10}}, .play = play};
  if (isInsured) plan.stakes["insurance"] = 5;
  return plan;
}

TEST(BonusSixServer, PaysTheHandOnEveryCardBet) {
  const std::vector<std::string> BET_BOTH{"bet", "bet"};
  // Six cards in the order of drawing: three at the deal, one at each bet, the sixth when bought.
  const struct {
    bool isInsured;
    const char* cards;
    std::vector<std::string> play;
    int net;
  } cases[] = {
      {false, "As 2c 3d 4d 5h 9s", BET_BOTH, 120},     // a straight pays 4 on three antes
      {false, "6s 6c 3d 4d 9h Ks", BET_BOTH, 30},      // a pair of sixes is the lowest pay
      {false, "5s 5c 3d 4d 9h Ks", BET_BOTH, -30},     // fives lose
      {false, "As Ks Qs Js Ts 9s", BET_BOTH, 30'000},  // a royal flush
      {false, "2s 7c 9d 4d 5h Ks", {"fold"}, -10},     //
      {false, "2s 7c 9d 4d 5h Ks", {"bet", "fold"}, -20},
      {true, "2s 7c 9d 4d 5h Ks", {"bet", "fold"}, -25},             // the insurance is lost too
      {true, "As 5s 9s Js 2h Ks", {"bet", "bet", "buy"}, 180 - 15},  // and never comes back
      {true, "As 5s 9s Js 2h Kh", {"bet", "bet", "buy"}, -45},
      {true, "Qs Qc 9s Jd 2h Kh", {"bet", "bet", "stand"}, 30 - 5},
      {true, "Qs Qc 9s Jd 2h Qh", {"bet", "bet", "buy"}, 90 - 15},  // the best five of six
  };
  for (const auto& [isInsured, cards, play, net] : cases) {
    EXPECT_EQ(lab::PlayRound(PlanOf(isInsured, play), Ids(cards)), net) << cards;
  }
}

TEST(BonusSixServer, SellsTheSixthCardOnlyAfterTheFifth) {
  EXPECT_THROW(lab::PlayRound(PlanOf(true, {"buy"}), Ids("As 5s 9s Js 2h Ks")), std::runtime_error);
  EXPECT_THROW(lab::PlayRound(PlanOf(true, {"bet", "stand"}), Ids("As 5s 9s Js 2h Ks")),
               std::runtime_error);
}

// The best play worked out backwards over every deal: at four cards the better of folding and of
// the mean of every fifth, at three the better of folding and of the mean of every fourth. The
// ante and both card bets are paid at the hand's factor.
double BestPlayNet() {
  std::array<std::array<int, 5>, 53> choose{};
  for (int n = 0; n <= 52; ++n) {
    choose[n][0] = 1;
    for (int k = 1; k <= std::min(n, 4); ++k)
      choose[n][k] = choose[n - 1][k - 1] + choose[n - 1][k];
  }
  // The place of a set of ascending ids among all sets of its size.
  const auto indexOf = [&](const CardIds& ids) {
    int index = 0;
    for (size_t k = 0; k < ids.size(); ++k) index += choose[ids[k]][k + 1];
    return index;
  };
  const auto with = [](CardIds ids, int id) {
    ids.insert(std::ranges::upper_bound(ids, id), id);
    return ids;
  };
  std::vector<double> atFour(choose[52][4]);
  ForEachHand(4, [&](const CardIds& four) {
    double played = 0;
    for (int id = 0; id < Card::DECK_SIZE; ++id) {
      if (std::ranges::count(four, id) > 0) continue;
      const std::optional<Decimal> pay = BONUS_SIX_PAYS.PayOf(CalculateValue(with(four, id)));
      played += 3 * (pay ? pay->ToDouble() : -1);
    }
    atFour[indexOf(four)] = std::max(-2.0, played / 48);
  });
  double net = 0;
  ForEachHand(3, [&](const CardIds& three) {
    double played = 0;
    for (int id = 0; id < Card::DECK_SIZE; ++id) {
      if (std::ranges::count(three, id) == 0) played += atFour[indexOf(with(three, id))];
    }
    net += std::max(-1.0, played / 49);
  });
  return net / choose[52][3];
}

TEST(BonusSixServer, ReturnsWhatWasCountedExactlyAtTheBestPlay) {
  EXPECT_NEAR(BestPlayNet(), -0.104225, 5e-7);
  const lab::Odds odds =
      lab::MeasureOdds({.scene = "BonusSix", .stakes = {{"ante", 1}}, .play = {"best"}}, 10'000);
  EXPECT_NEAR(odds.mean, -0.104225, 4.5 * odds.standardError);
}

}  // namespace
}  // namespace quenby
