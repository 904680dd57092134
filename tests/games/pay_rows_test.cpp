#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/app_test.h"
#include "support/table_probes.h"

namespace quenby {
namespace {

// What the pay list shows at one moment: the names of the rows lit in each look. Every lit row
// must stand whole within the list's window.
struct Moment {
  double at;  // seconds after the last tap
  std::vector<std::string> won;
  std::vector<std::string> lost;
};

TEST(PayRows, EachTableLightsItsRowsInTheirLookAtTheirMomentAndKeepsThemInView) {
  const struct {
    const char* table;
    const char* path;
    std::vector<int> cards;
    std::vector<std::string> taps;  // each after the one before settles
    std::vector<Moment> moments;
  } cases[] = {
      // A 4 and an 8: the spread's row lights as won while the raise is asked for, reads as lost
      // once the king has fallen outside it, and goes out with the round.
      {"RedDog",
       "spread lost",
       {12, 28, 48},
       {"chip2", "deal", "noRaise"},
       {{0.1, {"Spread of 3"}, {}},
        {3.4, {"Spread of 3"}, {}},
        {3.6, {}, {"Spread of 3"}},
        {14, {}, {}}}},
      {"RedDog",
       "spread won",
       {12, 28, 20},
       {"chip2", "deal", "noRaise"},
       {{0.1, {"Spread of 3"}, {}}, {3.6, {"Spread of 3"}, {}}, {14, {}, {}}}},
      // The face-up queen's row stands lit through the guess, and goes as the hand ends.
      {"HiLo",
       "wrong guess",
       {44, 8},
       {"chip2", "deal", "higher"},
       {{0.1, {"Queen"}, {}}, {3.9, {"Queen"}, {}}, {4.2, {}, {}}}},
  };
  for (const auto& c : cases) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      app.SetBankroll(5000);
      app.Settle();
      app.Cards(c.cards);
      for (size_t i = 0; i + 1 < c.taps.size(); ++i) {
        app.Tap(c.taps[i]);
        app.Settle();
      }
      app.Tap(c.taps.back());
      double now = 0;
      for (const Moment& moment : c.moments) {
        app.Wait(moment.at - now);
        now = moment.at;
        std::vector<std::string> won;
        std::vector<std::string> lost;
        for (const LitPayRow& row : LitPayRowsSeen()) {
          (row.won ? won : lost).push_back(row.name);
          EXPECT_TRUE(row.inView) << c.table << ", " << c.path << ", " << row.name << " at "
                                  << moment.at;
        }
        EXPECT_EQ(won, moment.won) << c.table << ", " << c.path << " at " << moment.at;
        EXPECT_EQ(lost, moment.lost) << c.table << ", " << c.path << " at " << moment.at;
      }
    });
  }
}

}  // namespace
}  // namespace quenby
