#include <gtest/gtest.h>

#include "cards/card_text.h"
#include "lab/player.h"

namespace quenby {
namespace {

const std::vector<std::string> RAISE{"raise"};
const std::vector<std::string> FOLD{"fold"};

TEST(ThreeCardRummyServer, PaysEachBet) {
  // The player's three cards, then the dealer's three.
  const struct {
    const char* stake;
    const char* cards;
    std::vector<std::string> play;
    int net;
  } cases[] = {
      {"ante", "As 2s 3s  4c Kd Qd", RAISE, 50},   // 0 points against 4: the raise pays 4
      {"ante", "As 2s 5d  9c Kd Qd", RAISE, 30},   // 5 points pay 2
      {"ante", "7s 7d 6c  9c Kd Qd", RAISE, 20},   // 6 points pay 1
      {"ante", "Ts Jc Qd  9c Td Kh", RAISE, 10},   // a dealer on 29 does not qualify
      {"ante", "Ts Jc 8d  Ks Kd Th", RAISE, -20},  // one who holds 10 does
      {"ante", "Ts Jc 8d  Kc Kd 8h", RAISE, -20},  // 28 against 8
      {"ante", "Ts Tc Kd  Kc Kd Th", RAISE, 0},    // both on 10
      {"ante", "9s 6c 5d  9c 6d 5h", RAISE, 0},    // 20 qualifies, and both on 20 push
      {"ante", "Ts Tc Kd  Kc 2d 5h", FOLD, -10},
      {"pairplus", "As 2s 3s  4c 9d Kh", FOLD, 400},
      {"pairplus", "7s 7d 7c  4c 9d Kh", FOLD, 300},
      {"pairplus", "As 2c 3s  4c 9d Kh", FOLD, 60},
      {"pairplus", "Qs Ks As  4c 9d Kh", FOLD, 30},   // with the ace low, a flush
      {"pairplus", "Qs Ks Ad  4c 9d Kh", FOLD, -10},  // and no straight at all
      {"pairplus", "Qs Qh Ad  4c 9d Kh", FOLD, 10},
      {"bonus", "As 2s 3s  4c 9d Kh", FOLD, 1000},  // suited A-2-3 before 0 points
      {"bonus", "7s 7d 7c  4c 9d Kh", FOLD, 250},
      {"bonus", "7s 7d 6c  4c 9d Kh", FOLD, 20},
      {"bonus", "7s 7d Tc  4c 9d Kh", FOLD, 10},
      {"bonus", "As 4d 7c  4c 9d Kh", FOLD, 40},        // 12 points pay more than 7 to 10
      {"bonus", "2s 4d 7c  4c 9d Kh", FOLD, -10},       // 13 lose
      {"sixcard", "As Ks Qs  Js Ts 2h", FOLD, 10'000},  // settled on a fold too
      {"sixcard", "As Ks Qd  Js Ts 2h", RAISE, 100},
  };
  for (const auto& [stake, cards, play, net] : cases) {
    const lab::Plan plan{.scene = "ThreeCardRummy", .stakes = {{stake, 10}}, .play = play};
    EXPECT_EQ(lab::PlayRound(plan, Ids(cards)), net) << stake << " " << cards;
  }
}

TEST(ThreeCardRummyServer, ReturnsWhatWasCountedExactly) {
  const lab::Plan plan{.scene = "ThreeCardRummy", .stakes = {{"ante", 1}}, .play = {"raise20"}};
  const lab::Odds odds = lab::MeasureOdds(plan, 200'000);
  EXPECT_NEAR(odds.mean, -0.029674, 4.5 * odds.standardError);
}

}  // namespace
}  // namespace quenby
