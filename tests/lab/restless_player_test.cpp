#include "lab/restless_player.h"

#include <gtest/gtest.h>

#include "support/app_test.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

double Pace() {
  return BaseGameScene::Instance->GetGameSpeed();
}

// At the slowest pace, seven computer players can take minutes to play out a hand that the player
// can no longer act in, longer than the app may stay busy before a wait counts as a hang.
TEST(RestlessPlayer, TurnsUpTheSlowestPaceRatherThanSitThroughAHandAllIn) {
  RunApp({.game = "TexasHoldem", .seed = 2}, [](lab::Driver& app) {
    app.Play({"deal"});
    while (Pace() < 2) app.Tap("speedPanel");
    while (!app.CanTap("allIn")) {
      app.Play({"raise"});
      app.Slide("raiseSlider", 1e12);
      app.Play({"confirmBet"});
    }
    app.Tap("allIn");
    lab::RestlessPlayer player(app, "TexasHoldem", 1, {.restless = false});
    player.PlayRound(false);
    EXPECT_LT(Pace(), 2);
  });
}

}  // namespace
}  // namespace quenby
