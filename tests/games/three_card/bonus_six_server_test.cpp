#include <gtest/gtest.h>

#include "cards/card_text.h"
#include "lab/player.h"

namespace quenby {
namespace {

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

TEST(BonusSixServer, ReturnsWhatWasCountedExactlyAtTheBestPlay) {
  const lab::Odds odds =
      lab::MeasureOdds({.scene = "BonusSix", .stakes = {{"ante", 1}}, .play = {"best"}}, 10'000);
  EXPECT_NEAR(odds.mean, -0.104225, 4.5 * odds.standardError);
}

}  // namespace
}  // namespace quenby
