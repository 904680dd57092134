/*
 * Checks how the ranker picks a flush out of any number of cards, how two flushes compare, and how
 * the longest suited run is found. Hands go in as text in no particular order, and the expected
 * lists also fix the order in which cards come back.
 */
#include "cards/high_card_flush_hand_ranker.h"

#include <gtest/gtest.h>

#include "cards/card_text.h"

namespace quenby {
namespace {

using namespace HighCardFlushHandRanker;

HighCardFlushCardHand Ranked(const char* cards, FlushColor color = FlushColor::Any) {
  return CalculateHandRank(HighCardFlushCardHand(Ids(cards)), color);
}

TEST(HighCardFlushHandRanker, FindsTheHighestFlushAmongAllTheCards) {
  // More cards beat higher ones, then ranks are compared from the top: the 6s beats the 5h after
  // king and nine tie. A colour limits the suits looked at, so five clubs are passed over for Red,
  // and two hearts leave nothing for Black.
  const std::tuple<const char*, FlushColor, const char*> cases[]{
      {"Ks 9s 5s Kh 9h 5h 2c", FlushColor::Any, "Kh 9h 5h"},
      {"Ks 9s 6s Kh 9h 5h 2c", FlushColor::Any, "Ks 9s 6s"},
      {"Ks 9s 6s Kh 9h 2d 3d 4d 5d", FlushColor::Any, "2d 3d 4d 5d"},
      {"2c 3c 4c 5c 9c Kh 9h", FlushColor::Red, "Kh 9h"},
      {"Kh 9h", FlushColor::Black, ""}};
  for (const auto& [cards, color, flush] : cases) {
    EXPECT_EQ(CardHand(Ranked(cards, color).HighestFlush()).GetListCardID(), Ids(flush)) << cards;
  }
}

TEST(HighCardFlushHandRanker, LengthComesBeforeHighCards) {
  EXPECT_EQ(CompareHand(Ranked("2s 3s 4s 6s"), Ranked("Ah Kh Qh")), CardHandCompareResult::Win);
  // King and nine lose to king and ten at the second card, whatever order the cards are given in.
  EXPECT_EQ(CompareHand(Ids("8s Ks 9s"), Ids("Kh Th 4h")), CardHandCompareResult::Lose);
  EXPECT_EQ(CompareHand(Ids("8s Ks"), Ids("Kh 8h")), CardHandCompareResult::Draw);
  EXPECT_FALSE(IsNineHigh(Ranked("8s 5s 2s Ah")));
  EXPECT_TRUE(IsNineHigh(Ranked("9s 3s 2s")));
  EXPECT_TRUE(IsNineHigh(Ranked("As 3s 2s")));
  EXPECT_FALSE(IsNineHigh(Ranked("")));
}

TEST(HighCardFlushHandRanker, FindsTheLongestRunFromItsTop) {
  // An ace can end a run at the bottom and is then listed last.
  EXPECT_EQ(FindHighestStraight(Ids("As Ks Qs 3s 2s"), false), Ids("3s 2s As"));
  EXPECT_EQ(FindHighestStraight(Ids("9s 8s"), false), Ids(""));
  EXPECT_EQ(FindHighestStraight(Ids("9s 7s 5s"), false), Ids(""));
  // With true the second eight is stepped over and the run reaches the seven; with false it ends
  // at the eight.
  EXPECT_EQ(FindHighestStraight(Ids("9s 8s 8c 7s"), true), Ids("9s 8s 7s"));
  EXPECT_EQ(FindHighestStraight(Ids("9s 8s 8c 7s"), false), Ids("9s 8s"));
  EXPECT_EQ(CalculateStraightFlushHand(Ids("Jc Qc Kc 2h 3h 4h 5s")), Ids("4h 3h 2h"));
}

}  // namespace
}  // namespace quenby
