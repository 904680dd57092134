/*
 * Runs the same calls twice, before and after a leaderboard is attached, and gathers the callbacks
 * as letters. With Board, login gives "y" and a score of -1 gives "n", since it is not above zero.
 */
#include "services/social/social_controller.h"

#include <gtest/gtest.h>

namespace quenby {
namespace {

TEST(SocialController, AnswersOnlyWithAServiceAttached) {
  struct Board : SocialLeaderboard {
    void Login(Done done) override { done(true); }
    void ReportScore(int64_t score, Done done) override { done(score > 0); }
  };
  SocialController social;
  std::string answers;
  const auto keep = [&](bool success) { answers += success ? 'y' : 'n'; };
  for (const char* expected : {"", "yn"}) {
    social.DoLogin(keep);
    social.ReportScore(-1, keep);
    social.ShowLeaderBoard();
    EXPECT_EQ(answers, expected);
    social.Attach(std::make_unique<Board>());
  }
}

}  // namespace
}  // namespace quenby
