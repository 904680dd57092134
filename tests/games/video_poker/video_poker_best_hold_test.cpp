#include "lab/players/video_poker_best_hold.h"

#include <gtest/gtest.h>

#include "cards/card_text.h"

namespace quenby {
namespace {

// Counting each fill of each hold from the whole deck, less and more, agrees with drawing them
// out one by one.
TEST(VideoPokerBestHold, CountsEveryFillOfEveryHold) {
  const struct {
    const char* dealt;
    int credits;
  } cases[] = {{"As Ks Qs Js 2c", 5}, {"Jh Jd 4s 8c 2h", 1}, {"7s 8d 9c Tc 2h", 5}};
  for (const auto& [dealt, credits] : cases) {
    EXPECT_NEAR(lab::FindBestHold(Ids(dealt), credits).credits,
                lab::BestHoldByDrawing(Ids(dealt), credits), 1e-9)
        << dealt << " at " << credits;
  }
  EXPECT_EQ(lab::FindBestHold(Ids("2c As Ks Qs Js"), 5).positions, (std::vector{1, 2, 3, 4}));
  EXPECT_EQ(lab::FindBestHold(Ids("As Ks Qs Js Ts"), 1).credits, 250);
}

TEST(VideoPokerBestHold, ReturnsTheKnownFigureOverEveryDeal) {
  EXPECT_NEAR(lab::BestHoldReturn(5), 0.995439, 5e-7);
  EXPECT_NEAR(lab::BestHoldReturn(1), 0.983735, 5e-7);
}

}  // namespace
}  // namespace quenby
