#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

std::string JackpotShown() {
  return BaseGameScene::Instance->Find<Text>("jackpotValue").GetText();
}

// A jackpot hand at each kind of table: the message waits for its OK, the jackpot gives up the win
// once the chips are laid, the balance rises by it only after the chips have gone home, and an
// emptied jackpot starts again at 5002.
TEST(JackpotWin, TheMessageThenTheJackpotThenTheBalance) {
  const struct {
    const char* table;
    std::vector<int> cards;
    std::vector<std::string> taps;  // the dialog stands once the last has settled
    const char* message;
    int jackpot;  // shown while the message stands: 5002 and each jackpot bet of the hand
    int win;
    double balanceRises;  // seconds after the jackpot falls
  } cases[] = {
      // The hand's five spades; the pause of 0.5 and the chips' 1 + 1 s at speed 1.
      {"LetItRide",
       {0, 8, 16, 24, 36},
       {"chip1", "ok", "noBet", "noBet", "noBet", "ride", "ride"},
       "You have Flush and won 100 chip from jackpot!",
       5004,
       100,
       2.5},
      // Ace to five of spades in the first five cards; each card bet adds a jackpot bet, and a
      // tenth of 5008 is cut to 500. The pause of 1.8 and the chips' 1 + 4 s.
      {"BonusSix",
       {0, 4, 8, 12, 16, 20, 24, 28, 32},
       {"chip1", "deal", "noBet", "bet", "bet"},
       "You have Straight Flush and won 500 chip from jackpot!",
       5008,
       500,
       6.8},
      {"PokerBo",
       {0, 8, 16, 24, 36},
       {"spades", "deal"},
       "You have Flush and won 100 chip from jackpot!",
       5004,
       100,
       2.5},
      // The aces of spades and clubs against a dealer who busts; their waits keep their own pace.
      {"BlackJack",
       {0, 1, 20, 24, 40},
       {"chip1", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "stand"},
       "You have Two Unsuited Aces and won 50 chip from jackpot!",
       5004,
       50,
       2.5},
  };
  for (const auto& c : cases) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      app.SetBankroll(5000);
      app.Settle();
      app.Cards(c.cards);
      for (const std::string& tap : c.taps) {
        app.Tap(tap);
        app.Settle();
      }
      ASSERT_TRUE(app.CanTap("dialogOk")) << c.table;
      EXPECT_TRUE(app.Shows(c.message)) << c.table;
      EXPECT_EQ(JackpotShown(), std::to_string(c.jackpot)) << c.table;
      const int balance = PanelAmount("userMoneyPanel");
      app.Wait(1);
      EXPECT_EQ(JackpotShown(), std::to_string(c.jackpot)) << c.table << ": before the OK";
      EXPECT_EQ(PanelAmount("userMoneyPanel"), balance) << c.table << ": before the OK";

      app.Tap("dialogOk");
      const std::string fallen = std::to_string(c.jackpot - c.win);
      SecondsUntil(app, [&] { return JackpotShown() == fallen; });
      ASSERT_EQ(JackpotShown(), fallen) << c.table;
      EXPECT_EQ(PanelAmount("userMoneyPanel"), balance) << c.table << ": as the jackpot falls";
      bool restarted = false;
      const double rises = SecondsUntil(app, [&] {
        restarted |= JackpotShown() == "5002";
        return PanelAmount("userMoneyPanel") != balance;
      });
      EXPECT_TRUE(restarted) << c.table;
      EXPECT_NEAR(rises, c.balanceRises, 0.1) << c.table;
      SecondsUntil(app, [&] { return PanelAmount("userMoneyPanel") >= balance + c.win; });
      EXPECT_EQ(PanelAmount("userMoneyPanel"), balance + c.win) << c.table;
    });
  }
}

}  // namespace
}  // namespace quenby
