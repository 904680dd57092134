#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/start/my_scene_manager.h"
#include "engine/ui/scenes.h"
#include "support/app_test.h"
#include "support/table_probes.h"

namespace quenby {
namespace {

constexpr double FRAME = 1.0 / 60;

// Each table builds its chip bar at its own step of the opening, after its own frames and pause.
// The first chip shows a tenth of a second into the build and the others follow a tenth apart; a
// chip takes a tap only once all fifteen are there, a tenth after the last, and that first tap lays
// it on the bet, which brings Clear. Sic Bo's and Roulette Poker's chips are only picked, so there
// the tap is only heard. Lucky Lady sets the mark for the others, since a table takes a moment to
// load.
TEST(ChipBarOpening, EachTableTakesItsFirstChipOnceAllItsChipsAreThere) {
  const struct {
    const char* table;
    int frames;
    double seconds;
    bool laysChip = true;
  } cases[] = {
      {"LuckyLadyBlackjack", 0, 0.25},
      {"Morvane", 4, 0.2},
      {"UltimateTexasHoldem", 3, 0.25},
      {"ThreeCardHoldem", 0, 0.25},
      {"BlackJack", 2, 0.25},
      {"Spanish21", 3, 0.25},
      {"ThreeCardBlackjack", 0, 0.2},
      {"CaribbeanBlackjack", 1, 0.25},
      {"PaiGowPoker", 2, 0.2},
      {"ThreeCardPoker", 2, 0.2},
      {"ThreeCardRummy", 2, 0.2},
      {"BonusSix", 2, 0.2},
      {"Boston5", 2, 0.2},
      {"Sicbo", 0, 0, false},
      {"PokerBo", 1, 0.2, false},
      {"StudPoker", 2, 0.25},
      {"MisStud", 1, 0.25},
      {"LetItRide", 2, 0.25},
      {"CrazyFourPoker", 2, 0.25},
      {"FourCardPoker", 2, 0.25},
      {"CrissCrossPoker", 1, 0.25},
      {"HighCardFlush", 2, 0.2},
      {"HiLo", 1, 0.25},
      {"CasinoWar", 0, 0.25},
      {"PokerWar", 1, 0.25},
      {"RedDog", 1, 0.2},
  };
  RunApp({.table = "Baccarat"}, [&](lab::Driver& app) {
    std::optional<long> loading;
    for (const auto& c : cases) {
      app.Settle();
      MySceneManager::LoadSceneFromName(c.table);
      SecondsUntil(app, [&] { return app.Scene() == c.table; });
      const Node firstChip = Scenes::Root().Find("chip0");
      long shows = -1;
      long taken = -1;
      for (long frame = 0; frame < 300 && taken < 0; ++frame) {
        if (shows < 0 && firstChip.IsShown()) shows = frame;
        if (app.CanTap("chip0")) {
          app.Tap("chip0");
          // A laid chip brings Clear.
          EXPECT_EQ(app.CanTap("clear"), c.laysChip) << c.table;
          taken = frame;
        }
        app.Wait(FRAME);
      }
      const long built = c.frames + std::lround(c.seconds / FRAME);
      if (!loading) loading = shows - built - 6;
      EXPECT_EQ(shows - *loading, built + 6) << c.table << ": the first chip shows";
      EXPECT_EQ(taken - *loading, built + 96) << c.table << ": the first tap is taken";
    }
  });
}

}  // namespace
}  // namespace quenby
