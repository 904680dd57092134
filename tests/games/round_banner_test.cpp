#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/card_text.h"
#include "support/app_test.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

// The result banner fades out as the table is cleared, down to nothing, rather than vanishing
// mid-fade as the next bets are asked for. Each case plays a hand to its showdown; the last tap is
// the one that settles it.
TEST(RoundBanner, FadesOutWholeAsTheTableIsCleared) {
  const struct {
    const char* table;
    std::vector<std::string> taps;
    const char* cards = "";
  } cases[] = {
      {"RedDog", {"chip3", "deal", "raise"}, "2s 9d 5h"},
      {"HighCardFlush", {"chip3", "ok", "noBet", "noBet", "raise1"}},
      {"LetItRide", {"chip3", "ok", "noBet", "noBet", "noBet", "ride", "ride"}},
      {"MisStud", {"chip3", "ok", "noBet", "noBet", "raise1", "raise1", "raise1"}},
      {"StudPoker", {"chip3", "ok", "noBet", "noBet", "bet"}},
      {"BonusSix", {"chip3", "deal", "noBet", "bet", "bet"}},
      {"FourCardPoker", {"chip3", "ok", "noBet", "noBet", "raise1"}},
      {"UltimateTexasHoldem",
       {"chip3", "ok", "noBet", "noBet", "noBet", "noBet", "check", "check", "bet1"}},
      {"ThreeCardHoldem", {"chip3", "ok", "noBet", "bet", "bet"}},
  };
  for (const auto& c : cases) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      if (*c.cards) app.Cards(Ids(c.cards));
      for (size_t i = 0; i + 1 < c.taps.size(); ++i) app.Play({c.taps[i]});
      app.Tap(c.taps.back());
      const Node scene = BaseGameScene::Instance->GetNode();
      const std::vector<Node> banners{scene.Find("winBanner"), scene.Find("loseBanner"),
                                      scene.Find("drawBanner")};
      bool shown = false;
      double lastAlpha = 1;
      bool gone = false;
      for (int frame = 0; frame < 60 * 60 && !gone; ++frame) {
        app.Step();
        bool active = false;
        for (const Node& banner : banners) {
          if (!banner.IsActive()) continue;
          active = true;
          if (banner.Alpha() == 1) shown = true;
          if (shown) lastAlpha = banner.Alpha();
        }
        gone = shown && !active;
      }
      ASSERT_TRUE(gone) << c.table;
      EXPECT_LT(lastAlpha, 0.1) << c.table;
    });
  }
}

}  // namespace
}  // namespace quenby
