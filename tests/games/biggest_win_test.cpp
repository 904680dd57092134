#include <gtest/gtest.h>

#include "cards/card_text.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

// Where a table keeps no win of its own, the biggest win is what the hand brought in all, the
// stakes of the bets that won left out: Red Dog's ante and raise of 20 and 10 at 1 to 1, Three
// Card Rummy's ante and raise of 25 at 1 to 1, Mississippi Stud's ante and raises of 25 on a pair
// of jacks; the jackpot bet of 2 is part of the hand.
TEST(BiggestWin, IsTheHandsNetWhereTheTableKeepsNoWinOfItsOwn) {
  const struct {
    const char* table;
    GameType game;
    const char* cards;
    std::vector<std::string> taps;
    int net;
  } cases[] = {
      {"RedDog", GameType::RED_DOG, "3s Qh 8d", {"chip2", "chip2", "deal", "Raise 10"}, 30},
      {"ThreeCardRummy",
       GameType::THREE_CARD_RUMMY,
       "4c Kh Qh Ts Jc Kd",
       {"chip3", "ok", "noBet", "noBet", "noBet", "raise"},
       23},
      {"MisStud",
       GameType::MIS_STUD,
       "Js Jc 3d 4h 9c",
       {"chip3", "ok", "noBet", "noBet", "raise1", "raise1", "raise1"},
       98},
  };
  for (const auto& c : cases) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids(c.cards));
      for (const std::string& tap : c.taps) app.Play({tap});
      app.Settle();
      ASSERT_FALSE(BaseGameScene::Instance->IsGamePlaying()) << c.table;
      EXPECT_EQ(app.Bankroll(), 1000 + c.net) << c.table;
      const BaseStatReporter& reporter = StatController::GetStatReporterFromGameType(c.game);
      EXPECT_EQ(reporter.Get(Stats::BIGGEST_WIN), c.net) << c.table;
    });
  }
}

}  // namespace
}  // namespace quenby
