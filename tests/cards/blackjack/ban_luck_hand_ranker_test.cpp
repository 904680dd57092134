/*
 * Checks how a Ban Luck hand is scored and how two hands compare. Ids turns card text into ids,
 * GetHandInfo turns those into a point total and a rank, and CompareHand works on two such
 * results. The second test therefore leans on the scoring that the first one pins down.
 */
#include "cards/blackjack/ban_luck_hand_ranker.h"

#include <gtest/gtest.h>

#include "cards/card_text.h"

namespace quenby {
namespace {

using enum BLHandRank;

// An ace can be 11, 10 or 1, and the number of cards helps decide which. As 6d 5h makes 21 with
// the ace at 10, while As 6d 6h would reach 22 that way and drops to 13. In the four-card rows the
// ace is 1, so As Kd Qh 2c is 23.
TEST(BanLuckHandRanker, ValuesAcesByTheSizeOfTheHand) {
  const struct {
    const char* cards;
    int point;
    BLHandRank rank;
  } cases[] = {
      {"As Kd", 21, BanLuck},
      {"As Ad", 21, BanBan},
      {"Ah Th", 21, BanLuck},
      {"As 4d", 15, FreeHand},
      {"As 5d", 16, License},
      {"As 3d", 14, none},
      {"As", 11, none},
      {"As 6d 5h", 21, License},
      {"As 6d 6h", 13, none},
      {"As Kd Kh", 21, License},
      {"As Ad Kh", 21, License},
      {"As Ad 9h", 21, License},
      {"As Ad 8h", 20, License},
      {"As Ad Ah", 13, none},
      {"As 2d 3h 4c", 10, none},
      {"As Kd Qh 2c", 23, Bust},
      {"2s 3d 4h 5c 7s", 21, FiveDragon},
      {"2s 3d 4h 5c 8s", 22, Bust},
      {"Ks Qd 2h", 22, Bust},
      {"5s Kd", 15, FreeHand},
  };
  for (const auto& hand : cases) {
    const BanLuckHandInfo info = BanLuckHandRanker::GetHandInfo(Ids(hand.cards));
    EXPECT_EQ(info.point, hand.point) << hand.cards;
    EXPECT_EQ(info.handRank, hand.rank) << hand.cards;
  }
}

TEST(BanLuckHandRanker, ComparesKindsFirstAndTiesBustsAndDragons) {
  using enum BanLuckHandCompareResult;
  const struct {
    const char* hand0;
    const char* hand1;
    BanLuckHandCompareResult result;
  } cases[] = {
      {"2s 3d 4h 5c 7s", "2c 3h 4d 5s Ac", DRAW},  // five dragons, 21 and 15
      {"Ks Qd 5h", "Kc Jd 9h", DRAW},              // two busts
      {"9s 5d", "9c 4h", WIN},                     // 14 against 13
      {"2s 3d 4h 2c 3h", "Ks Ah", LOSE},           // a Ban Luck beats a dragon
      {"2s 3d 4h 2c 3h", "Ks 8h 3d", WIN},         // a dragon of 14 beats 21
      {"As Ad", "Ah Kd", WIN},
      {"As Kd", "Ah Qd", DRAW},
  };
  for (const auto& hands : cases) {
    // The result is seen from hand0: 14 against 13 is WIN.
    EXPECT_EQ(BanLuckHandRanker::CompareHand(BanLuckHandRanker::GetHandInfo(Ids(hands.hand0)),
                                             BanLuckHandRanker::GetHandInfo(Ids(hands.hand1))),
              hands.result)
        << hands.hand0 << " | " << hands.hand1;
  }
}

}  // namespace
}  // namespace quenby
