#include <gtest/gtest.h>

#include "support/app_test.h"

namespace quenby {
namespace {

// A folded hand closes as any other, so the automatic rebet deals the next one.
TEST(FoldedHand, IsFollowedByTheAutomaticRebet) {
  const struct {
    const char* table;
    std::vector<std::string> taps;
    int ante;
  } cases[] = {
      {"HighCardFlush",
       {"settings", "optionAutoRebet", "close", "chip2", "ok", "noBet", "noBet", "fold"},
       10},
      {"MisStud",
       {"settings", "optionAutoRebet", "optionJackpot", "close", "chip3", "ok", "noBet", "noBet",
        "fold"},
       25},
  };
  for (const auto& c : cases) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      for (const std::string& tap : c.taps) app.Play({tap});
      app.Settle();
      EXPECT_TRUE(app.CanTap("fold")) << c.table;
      EXPECT_EQ(app.Bankroll(), 1000 - 2 * c.ante) << c.table;
    });
  }
}

}  // namespace
}  // namespace quenby
