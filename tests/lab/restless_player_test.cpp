#include "lab/restless_player.h"

#include <gtest/gtest.h>

#include "support/app_test.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

double Pace() {
  return BaseGameScene::Instance->GetGameSpeed();
}

// Seven computer players can take minutes to play out a hand that the player can no longer act
// in, at the slowest pace and at the normal one too: longer than the app may stay busy before a
// wait counts as a hang. Short of the fastest pace, the player turns it up.
TEST(RestlessPlayer, TurnsUpAnyPaceShortOfTheFastestRatherThanSitThroughAHandAllIn) {
  for (const int taps : {0, 3}) {
    SCOPED_TRACE(taps);
    RunApp({.game = "TexasHoldem", .seed = 2}, [&](lab::Driver& app) {
      app.Play({"deal"});
      for (int tap = 0; tap < taps; ++tap) app.Tap("speedPanel");
      const double pace = Pace();
      while (!app.CanTap("allIn")) {
        app.Play({"raise"});
        app.Slide("raiseSlider", 1e12);
        app.Play({"confirmBet"});
      }
      app.Tap("allIn");
      lab::RestlessPlayer player(app, "TexasHoldem", 1, {.restless = false});
      player.PlayRound(false);
      EXPECT_LT(Pace(), pace);
    });
  }
}

}  // namespace
}  // namespace quenby
