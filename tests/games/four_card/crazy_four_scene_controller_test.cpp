#include <gtest/gtest.h>

#include "cards/card_text.h"
#include "four_card_deals.h"
#include "support/app_test.h"

namespace quenby {
namespace {

void AtTable(const std::function<void(lab::Driver&)>& body) {
  const lab::TempFolder data;
  RunApp({.table = "CrazyFourPoker", .dataFolder = data.Path()}, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    body(app);
  });
}

bool ComesToShow(lab::Driver& app, const std::string& text) {
  for (int step = 0; step < 300 && !app.Shows(text); ++step) app.Wait(0.1);
  return app.Shows(text);
}

// The Super Bonus is laid with the ante, so an ante is tested at twice its amount.
TEST(CrazyFourSceneController, TestsTheAnteWithItsSuperBonus) {
  AtTable([](lab::Driver& app) {
    app.SetBankroll(100);
    app.Play({"chip4"});  // an ante of 100
    EXPECT_TRUE(app.CanTap("dialogOk"));
    app.Play({"dialogOk"});
    EXPECT_FALSE(app.CanTap("ok"));
    app.SetBankroll(200);
    app.Play({"chip4"});
    EXPECT_TRUE(app.CanTap("ok"));
  });
}

// A straight's Super Bonus is paid while the ante and the Play go to the dealer.
TEST(CrazyFourSceneController, PaysTheSuperBonusBesideALostHand) {
  AtTable([](lab::Driver& app) {
    app.Cards(four_card_test::Alternately(Ids("5s 6d 7h 8c Kd"), Ids("Ks Kh Kc 2d 3d")));
    app.Play({"chip3", "ok", "noBet", "noBet"});
    app.Settle();
    app.Tap("play1");
    EXPECT_TRUE(ComesToShow(app, "Super Bonus Win +50"));
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 25 - 25 + 25);  // the jackpot bet is 2
  });
}

}  // namespace
}  // namespace quenby
