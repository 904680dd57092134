#include <gtest/gtest.h>

#include "cards/card_text.h"
#include "lab/player.h"
#include "launch/launch.h"

namespace quenby {
namespace {

using Play = std::vector<std::string>;
using StakeMap = std::map<std::string, Decimal, std::less<>>;

lab::Plan PlanOf(int variant, StakeMap stakes, Play play) {
  return {.scene = "StudPoker", .variant = variant, .stakes = stakes, .play = play};
}

// The player's five, the dealer's five (the up card first), then the cards of a switch.
TEST(PokerStudServer, SettlesEachHand) {
  const StakeMap ante{{"ante", 10}};
  const StakeMap power{{"ante", 10}, {"powerplay", 5}};
  const char* AK_HIGH = "As Kd 9h 7s 4c";
  const struct {
    int variant;
    StakeMap stakes;
    std::string cards;
    Play play;
    int net;
  } cases[] = {
      // Kings and sevens beat queens: two pair pays the raise 2, the Power Play 6.
      {0,
       {{"ante", 10}, {"sixcard", 5}, {"powerplay", 5}},
       "Ks Kh 7c 7d 2s  Ac Qd Qh 9s 3c",
       {"bet"},
       75},
      // Ace-queen high does not qualify: ante paid, raise back, Power Play lost.
      {0, power, "2s 3c 5d 8h Jc  As Qd 9h 7s 4c", {"bet"}, 5},
      {0, ante, "2s 3c 5d 8h Jc  Ks Qd 9h 7s 4c", {"bet"}, 10},
      // Ace-king high qualifies, but the Power Play wants a dealer pair.
      {0, power, std::string("2s 2c 5d 8h Jc  ") + AK_HIGH, {"bet"}, 25},
      {0, power, std::string("2s 3c 5d 8h Jc  ") + AK_HIGH, {"bet"}, -35},
      {0, power, "Qs Qc 9d 7h 3s  Qd Qh 9s 7c 3c", {"bet"}, 0},   // a tie pushes all
      {0, power, "As Kc 9d 7h 3s  Ad Kh 9c 7c 3h", {"bet"}, -5},  // but ace-king high
      {0, ante, std::string("As Ks Qs Js Ts  ") + "Ad Kc 9h 7s 4c", {"bet"}, 2010},
      {0,
       {{"ante", 10}, {"sixcard", 5}, {"powerplay", 5}},
       std::string("2s 3c 5d 8h Jc  ") + AK_HIGH,
       {"fold"},
       -20},
      // Oasis: four cards cost two antes, five one, three place the raise themselves.
      {1,
       ante,
       std::string("2s 3c 5d 8h Jc  ") + AK_HIGH + "  Ah Ac Kh Kc",
       {"switch1234", "bet"},
       30},
      {1,
       ante,
       std::string("2s 3c 5d 8h Jc  ") + AK_HIGH + "  Th Tc Td 2h 2d",
       {"switch01234", "bet"},
       140},
      {1, ante, std::string("2s 3c 5d 8h Jc  ") + AK_HIGH + "  Jh Jd 4s", {"switch012"}, 40},
      {1, ante, std::string("2s 2c 5d 8h Jc  ") + AK_HIGH, {"switch", "bet"}, 30},
      {1, ante, std::string("2s 2c 5d 8h Jc  ") + AK_HIGH + "  3h", {"switch4", "fold"}, -20},
  };
  for (const auto& [variant, stakes, cards, play, net] : cases) {
    EXPECT_EQ(lab::PlayRound(PlanOf(variant, stakes, play), Ids(cards)), net)
        << variant << ": " << cards;
  }
}

TEST(PokerStudServer, OffersOneSwitchAndOnlyAtOasis) {
  const std::string cards = "2s 2c 5d 8h Jc  As Kd 9h 7s 4c  3h 3d";
  const StakeMap ante{{"ante", 10}};
  EXPECT_THROW(lab::PlayRound(PlanOf(0, ante, {"switch0", "bet"}), Ids(cards)), UsageError);
  EXPECT_THROW(lab::PlayRound(PlanOf(1, ante, {"switch0", "switch1", "bet"}), Ids(cards)),
               UsageError);
}

}  // namespace
}  // namespace quenby
