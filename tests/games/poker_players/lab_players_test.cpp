// The lab's players of both tables: their card order, their decisions and their measure.
#include <gtest/gtest.h>

#include "cards/card_text.h"
#include "lab/player.h"
#include "launch/launch.h"

namespace quenby {
namespace {

lab::Plan PlanOf(const char* scene, int players, std::vector<std::string> play, int variant = 0) {
  const std::string key = std::string(scene) + "PlayerCount";
  return {.scene = scene,
          .variant = variant,
          .settings = {{key, std::to_string(players)}},
          .stakes = {{"stake", 10}},
          .play = std::move(play)};
}

TEST(PokerLabPlayers, DealTheHumanFirstAndFollowHisDecisions) {
  // A royal flush for the human never loses, whoever holds what.
  const struct {
    const char* scene;
    int variant;
    const char* cards;
  } cases[] = {
      {"Stud5", 0, "As Ks Qs Js Ts  2c 3d 7h 8c 9d"},
      {"Stud5", 1, "As Ks Qs Js Ts  2c 3d 7h 8c 9d  4c 4d 4h 5c 5d"},
      {"TexasHoldem", 0, "As Ks  2c 3d  Qs Js Ts 7h 8c"},
      {"TexasHoldem", 0, "As Ks  2c 3d  4c 4d  5h 5c  Qs Js Ts 7h 8c"},
      // At Omaha the human's four, each computer's four, then the board; nobody has a low.
      {"OmahaPoker", 0, "As Ks 9c 9d  2c 3d 4c 5d  Qs Js Ts 7h Kc"},
      {"OmahaPoker", 0, "As Ks 9c 9d  2c 3d 4c 5d  6h 6c 8s 8d  Qs Js Ts 7h Kc"},
  };
  for (const auto& [scene, variant, cards] : cases) {
    const std::string name = scene;
    const int players = name == "Stud5"        ? 2 + variant
                        : name == "OmahaPoker" ? (std::ssize(Ids(cards)) - 5) / 4
                                               : 2 + (Ids(cards).size() > 9);
    for (const char* play : {"call", "allin", "raise=60", "bet=30"}) {
      EXPECT_GE(lab::PlayRound(PlanOf(scene, players, {play}, variant), Ids(cards)), 0)
          << scene << " " << cards << " " << play;
    }
  }
  // Folding at once costs the ante at stud.
  EXPECT_EQ(lab::PlayRound(PlanOf("Stud5", 5, {"fold"}), {}), -10);
  EXPECT_EQ(lab::PlayRound(PlanOf("Stud5", 5, {"show1", "fold"}), {}), -10);
}

TEST(PokerLabPlayers, RefuseDecisionsTheyDoNotKnow) {
  for (const char* play : {"bet", "raise", "bet=ten", "check=5", "shove"}) {
    EXPECT_THROW(lab::PlayRound(PlanOf("TexasHoldem", 3, {play}), {}), UsageError) << play;
    EXPECT_THROW(lab::PlayRound(PlanOf("OmahaPoker", 3, {play}), {}), UsageError) << play;
  }
}

TEST(PokerLabPlayers, MeasureTheBlindsOfAHumanWhoAlwaysFolds) {
  // He posts a small and a big blind every seven hands and folds every other time, or checks his
  // option as the big blind, so he loses what his blinds lose.
  const lab::Odds odds = lab::MeasureOdds(PlanOf("TexasHoldem", 7, {"fold"}), 20'000);
  EXPECT_NEAR(odds.mean, -30.0 / 7, 4.5 * odds.standardError + 0.2);
}

}  // namespace
}  // namespace quenby
