#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/app_test.h"
#include "support/table_probes.h"

namespace quenby {
namespace {

// Each table brings the light to the next bet either with its question, resting on the bet just
// answered until it comes, or at once with the answer, ahead of the question's pause. A question
// that follows at once comes a frame after the answer, and the light with it.
struct NextQuestion {
  const char* table;
  std::vector<std::string> taps;  // up to the answer
  std::string answer;
  const char* answered;
  const char* asked;
  bool lightWaitsForTheQuestion;
};

TEST(BetLight, GoesToTheNextBetWhereEachTableTakesIt) {
  const NextQuestion cases[] = {
      {"HighCardFlush", {"chip2"}, "ok", "anteSpot", "flushSpot", true},
      {"HighCardFlush", {"chip2", "ok"}, "noBet", "flushSpot", "straightFlushSpot", true},
      {"NineCardFortuneFlush", {"red", "chip2"}, "ok", "anteSpot", "first3Spot", true},
      {"NineCardFortuneFlush", {"red", "chip2", "ok"}, "noBet", "first3Spot", "player6Spot", false},
      {"NineCardFortuneFlush",
       {"red", "chip2", "ok", "noBet"},
       "noBet",
       "player6Spot",
       "bonus9Spot",
       true},
      {"Morvane", {"chip3"}, "ok", "anteSpot", "bonusSpot", true},
      {"PaiGowPoker", {"chip2"}, "ok", "anteSpot", "fortuneSpot", true},
      {"PaiGowPoker", {"chip2", "ok"}, "noBet", "fortuneSpot", "emperorSpot", true},
      {"CrissCrossPoker", {"chip2"}, "ok", "anteAcrossSpot", "fiveCardSpot", true},
      {"ThreeCardHoldem", {"chip2"}, "ok", "anteSpot", "pairSpot", true},
      {"StudPoker", {"chip3"}, "ok", "anteSpot", "sixCardSpot", false},
      {"FourCardPoker", {"chip3"}, "ok", "anteSpot", "aceUpSpot", false},
      {"UltimateTexasHoldem", {"chip3"}, "ok", "anteSpot", "tripsSpot", false},
  };
  for (const NextQuestion& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " after " + c.answer + " on " + c.answered);
    RunApp({.table = c.table}, [&c](lab::Driver& app) {
      const std::vector<std::string> spots{c.answered, c.asked};
      for (const std::string& tap : c.taps) {
        app.Tap(tap);
        app.Settle();
      }
      ASSERT_EQ(MarkedSpot(spots), c.answered);
      app.Tap(c.answer);
      // Frame by frame until the question comes: where the light stands before it, and as it
      // shows.
      std::vector<std::string> seen{MarkedSpot(spots)};
      for (int frame = 0; frame < 40 && !app.CanTap("noBet"); ++frame) {
        app.Wait(0.02);
        if (!app.CanTap("noBet") && seen.back() != MarkedSpot(spots)) {
          seen.push_back(MarkedSpot(spots));
        }
      }
      ASSERT_TRUE(app.CanTap("noBet"));
      EXPECT_THAT(seen, testing::ElementsAre(c.lightWaitsForTheQuestion ? c.answered : c.asked));
      EXPECT_EQ(MarkedSpot(spots), c.asked);
    });
  }
}

// Hi-Lo's felt marks no spot in play: its pay table lights the face-up card's row instead.
TEST(BetLight, StaysOutOfSightAtHiLo) {
  RunApp({.table = "HiLo"}, [](lab::Driver& app) {
    std::vector<std::string> seen{MarkedSpot({"anteSpot"})};
    app.Tap("chip3");
    for (const char* tap : {"", "deal"}) {
      if (*tap) app.Tap(tap);
      for (int frame = 0; frame < 100; ++frame) {
        app.Wait(0.05);
        if (seen.back() != MarkedSpot({"anteSpot"})) seen.push_back(MarkedSpot({"anteSpot"}));
      }
    }
    EXPECT_THAT(seen, testing::ElementsAre("none"));
  });
}

}  // namespace
}  // namespace quenby
