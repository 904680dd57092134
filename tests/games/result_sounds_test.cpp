#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/ui/audio.h"
#include "support/app_test.h"
#include "support/table_probes.h"

namespace quenby {
namespace {

constexpr std::string_view WIN = "Sounds/win.wav";
constexpr std::string_view LOSE = "Sounds/lose.wav";
constexpr std::string_view DRAW = "Sounds/DRAW.wav";
constexpr std::string_view KA_CHING = "Sounds/ka-ching.wav";

// The sounds a hand's result makes, each with the second it came at.
struct ResultSounds : SoundsHeardAt {
  ResultSounds() : SoundsHeardAt({WIN, LOSE, DRAW, KA_CHING}) {}
};

struct Expected {
  std::string_view sound;
  double at;
};

// Each wait is counted in whole frames, and these ones end on a frame: a sound a frame late is
// heard at the wrong moment.
constexpr double FRAMES = 0.5 * Clock::FRAME_TIME;

TEST(ResultSounds, EachPathIsHeardOnceInItsOrderAndAtItsMoment) {
  const struct {
    const char* table;
    const char* path;
    std::vector<int> cards;
    std::vector<std::string> taps;  // each after the one before settles; listened from the last
    double watch;
    std::vector<Expected> heard;
  } cases[] = {
      // A king and an eight with a jack between them: the third card comes half a second after
      // the choice, and the win three seconds after it; the banner itself is silent.
      {"RedDog", "spread won", {48, 28, 40}, {"chip2", "deal", "noRaise"}, 9, {{WIN, 3.5}}},
      // An ace falls outside the spread: "No spread" stands 1.35 s before the loss is heard.
      {"RedDog", "spread lost", {48, 28, 0}, {"chip2", "deal", "noRaise"}, 9, {{LOSE, 4.85}}},
      // Consecutive cards push: heard 2.15 s after the deal's 3.05 s, a frame before the banner.
      {"RedDog", "no spread", {48, 44}, {"chip2", "deal"}, 9, {{DRAW, 5.2}}},
      // Casino War: the result comes 1 + 0.45 + 2.45 + 0.25 s after the dealer's card has turned
      // (2.37 s after the tap), and neither banner makes a sound of its own.
      {"CasinoWar", "player higher", {40, 16}, {"chip2", "ok", "noBet"}, 8, {{WIN, 6.5167}}},
      {"CasinoWar", "dealer higher", {16, 40}, {"chip2", "ok", "noBet"}, 8, {{LOSE, 6.5167}}},
      // Nine Card Fortune Flush shows each bet's result in its own line and the wallet's rise,
      // and plays no result sound, whether the hand is raised or folded.
      {"NineCardFortuneFlush",
       "raised",
       {},
       {"red", "chip2", "ok", "noBet", "noBet", "noBet", "raise"},
       20,
       {}},
      {"NineCardFortuneFlush",
       "folded",
       {},
       {"red", "chip2", "ok", "noBet", "noBet", "noBet", "fold"},
       12,
       {}},
  };
  for (const auto& c : cases) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      TapAllButTheLast(app, c.cards, c.taps);
      const ResultSounds ear;
      app.Tap(c.taps.back());
      app.Wait(c.watch);
      ASSERT_EQ(ear.heard.size(), c.heard.size()) << c.table << ", " << c.path;
      for (size_t i = 0; i < c.heard.size(); ++i) {
        EXPECT_EQ(ear.heard[i].path, c.heard[i].sound) << c.table << ", " << c.path;
        EXPECT_NEAR(ear.heard[i].at, c.heard[i].at, FRAMES) << c.table << ", " << c.path;
      }
    });
  }
}

}  // namespace
}  // namespace quenby
