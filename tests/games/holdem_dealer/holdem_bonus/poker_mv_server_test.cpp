#include <gtest/gtest.h>

#include "cards/card_text.h"
#include "cards/poker_hand_counts.h"
#include "games/holdem_dealer/holdem_bonus/mv_pay_tables.h"
#include "games/holdem_dealer/shared/hole_card_odds.h"
#include "lab/player.h"

namespace quenby {
namespace {

const std::vector<std::string> BET_ALL{"bet", "bet", "bet"};
const std::vector<std::string> CHECK_DOWN{"bet", "check", "check"};
const std::vector<std::string> FOLD{"fold"};

lab::Plan PlanOf(const char* stake, int amount, const std::vector<std::string>& play) {
  return {.scene = "Morvane", .stakes = {{stake, amount}}, .play = play};
}

TEST(PokerMVServer, PaysEachBet) {
  // The player's two cards, the dealer's two, and the board.
  const struct {
    const char* stake;
    const char* cards;
    std::vector<std::string> play;
    int net;
  } cases[] = {
      {"ante", "Ks Qd 7c 2d  Kh Qs 9c 4d 3h", BET_ALL, 40},  // the ante pushes below a straight
      {"ante", "As 2d Kc Kd  3h 4s 5c 9d Jh", BET_ALL, 50},
      {"ante", "As 2d Kc Kd  3h 4s 5c 9d Jh", {"bet", "check", "bet"}, 40},
      {"ante", "As 8d Ac Td  Ah 4s 5c 2d Jh", BET_ALL, -50},  // by a kicker
      {"ante", "As 8d Ac Td  Ah 4s 5c 2d Jh", CHECK_DOWN, -30},
      {"ante", "2s 3d 2c 4d  Ah Kh Qh Jh Th", BET_ALL, 0},
      {"ante", "As Ad 7c 2d  Kh Qs 9c 4d 3h", FOLD, -10},
      {"bonus", "As Ad Ac Ah  2h 5s 9c Td 3h", FOLD, 10'000},
      {"bonus", "As Ad Ac Kh  2h 5s 9c Td 3h", FOLD, 300},
      {"bonus", "Ks As 4c 4h  2h 5s 9c Td 3h", FOLD, 250},
      {"bonus", "As Js 4c 4h  2h 5s 9c Td 3h", FOLD, 200},
      {"bonus", "As Kd 4c 4h  2h 5s 9c Td 3h", FOLD, 150},
      {"bonus", "Js Jd 4c 4h  2h 5s 9c Td 3h", FOLD, 100},
      {"bonus", "Qs Ad 4c 4h  2h 5s 9c Td 3h", FOLD, 50},
      {"bonus", "Ts Th 4c 4h  2h 5s 9c Td 3h", FOLD, 30},
      {"bonus", "As Ts 4c 4h  2h 5s 9c Td 3h", FOLD, -10},
      {"c5", "2s 3d 2c 4d  Ah Kh Qh Jh Th", FOLD, 1000},
      {"c5", "9s 9d 2c 4d  Ah Kc 5h 3s 9h", CHECK_DOWN, 20},
      {"c5", "9s 9d 2c 4d  Ah Ac 5h 3s 8h", CHECK_DOWN, -10},
      {"sixcard", "9s 9d 2c 4d  Ah Kc 5h 3s 9h", FOLD, -10},  // the river does not count
      {"sixcard", "9h Th 2c 4d  Ah Kh Qh Jh 3s", FOLD, 200'000},
  };
  for (const auto& [stake, cards, play, net] : cases) {
    EXPECT_EQ(lab::PlayRound(PlanOf(stake, 10, play), Ids(cards)), net) << stake << " " << cards;
  }
}

// The bonus is paid on the two hole cards with the dealer's, C5 on the best five of seven: both are
// counted over every deal, with the pays that the table settles with.
TEST(PokerMVServer, SideBetsReturnWhatTheDeckGives) {
  EXPECT_NEAR(ExactHoleCardReturn(MV_BONUS_PAYS) - 1, -0.085406, 5e-7);
  EXPECT_NEAR(CountedReturn(SEVEN_CARD_COUNTS, MV_C5_PAYS) - 1, -0.089540, 5e-7);
}

TEST(PokerMVServer, ReturnsWhatWasCountedExactly) {
  const std::pair<const char*, double> returns[] = {
      {"ante", -0.392268}, {"bonus", -0.085406}, {"c5", -0.089540}};
  for (const auto& [stake, exact] : returns) {
    const lab::Odds odds = lab::MeasureOdds(PlanOf(stake, 1, CHECK_DOWN), 200'000);
    EXPECT_NEAR(odds.mean, exact, 4.5 * odds.standardError) << stake;
  }
}

}  // namespace
}  // namespace quenby
