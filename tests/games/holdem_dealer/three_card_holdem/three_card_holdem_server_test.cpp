#include <gtest/gtest.h>

#include "cards/card_text.h"
#include "lab/player.h"

namespace quenby {
namespace {

const std::vector<std::string> BET_BOTH{"bet", "bet"};
const std::vector<std::string> CHECK_DOWN{"bet", "check"};
const std::vector<std::string> FOLD{"fold"};

lab::Plan PlanOf(const char* stake, int amount, const std::vector<std::string>& play) {
  return {.scene = "ThreeCardHoldem", .stakes = {{stake, amount}}, .play = play};
}

TEST(ThreeCardHoldemServer, PaysEachBet) {
  // The player's two cards, the dealer's two, and the board.
  const struct {
    const char* stake;
    const char* cards;
    std::vector<std::string> play;
    int net;
  } cases[] = {
      {"ante", "Ks Kd 4c 4d  Qh 9s 7h", BET_BOTH, 30},
      {"ante", "Ks Kd 3c 3d  Qh 9s 7h", BET_BOTH, 20},  // threes do not qualify
      {"ante", "Ks Kd 3c 3d  Qh 9s 7h", CHECK_DOWN, 10},
      {"ante", "2s 5d 3c 3d  Qh 9s 7h", BET_BOTH, -30},    // and yet win the ante
      {"ante", "Ah 2d 8c 6d  Qh 9s 7h", CHECK_DOWN, -20},  // a flush loses to a straight
      {"ante", "Qs Ad Qc Kd  Qh 9s 7h", BET_BOTH, 30},     // by a kicker
      {"ante", "Qs 5d Qc 2d  Qh 9s 7h", BET_BOTH, 0},      // a fourth card is no kicker
      {"ante", "2s 5d Kc Kd  Qh 9h 7h", CHECK_DOWN, 0},    // both play the board
      {"ante", "As 9d 4c Qd  2h 3s Jh", BET_BOTH, -30},    // A-2-3 is the lowest straight
      {"ante", "As Ad 7c 2d  Kh Qs 9c", FOLD, -10},
      {"ante", "Ks Kd 4c 4d  Qh 9s 7h", {}, -10},
      {"ante", "Ks Kd 4c 4d  Qh 9s 7h", {"bet"}, 20},  // and then a check
      // Answers that the table does not offer: a check first, a fold second.
      {"ante", "Ks Kd 4c 4d  Qh 9s 7h", {"check", "bet"}, 20},
      {"ante", "Ks Kd 4c 4d  Qh 9s 7h", {"check", "check"}, 10},
      {"ante", "Ks Kd 4c 4d  Qh 9s 7h", {"bet", "fold"}, -20},
      {"pair", "Ah Kh 4c 4d  2h 5s 9c", FOLD, 300},
      {"pair", "Ah As 4c 4d  2h 5s 9c", FOLD, 200},
      {"pair", "Ks Kd 4c 4d  2h 5s 9c", CHECK_DOWN, 100},
      {"pair", "Qs Qd 4c 4d  2h 5s 9c", FOLD, 40},
      {"pair", "Kc Qc 4c 4d  2h 5s 9c", FOLD, 10},
      {"pair", "As Kd 4c 4d  Ah 5s 9c", FOLD, -10},
  };
  for (const auto& [stake, cards, play, net] : cases) {
    EXPECT_EQ(lab::PlayRound(PlanOf(stake, 10, play), Ids(cards)), net) << stake << " " << cards;
  }
}

TEST(ThreeCardHoldemServer, ReturnsWhatWasCountedExactly) {
  const std::pair<const char*, double> returns[] = {{"ante", -0.191520}, {"pair", -0.048265}};
  for (const auto& [stake, exact] : returns) {
    const lab::Odds odds = lab::MeasureOdds(PlanOf(stake, 1, CHECK_DOWN), 200'000);
    EXPECT_NEAR(odds.mean, exact, 4.5 * odds.standardError) << stake;
  }
}

}  // namespace
}  // namespace quenby
