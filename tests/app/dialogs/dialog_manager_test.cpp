#include "app/dialogs/dialog_manager.h"

#include <algorithm>

#include "app/wallet/user_controller.h"
#include "support/app_test.h"

namespace quenby {
namespace {

TEST(Dialog, TakesOneAnswerOnly) {
  RunApp({}, [](lab::Driver& app) {
    std::string answers;
    const auto ask = [&] {
      DialogManager::Show(
          "Sure?", 5, [&] { answers += "ok "; }, true, [&] { answers += "cancel "; });
      app.Settle();
    };

    ask();
    const auto controls = app.Controls();
    const lab::Control ok = *std::ranges::find(controls, "dialogOk", &lab::Control::name);
    app.Tap(ok);
    app.Wait(0.1);
    app.Tap(ok);
    app.Wait(6);
    EXPECT_EQ(answers, "ok ");

    ask();
    app.Wait(5);
    EXPECT_EQ(answers, "ok cancel ");
    EXPECT_FALSE(app.Shows("Sure?"));
  });
}

TEST(NotEnoughMoney, SpendsAFreeRefillAndThenOffersAnAdvert) {
  RunApp({}, [](lab::Driver& app) {
    UserController& wallet = UserController::GetInstance();
    wallet.SetTimeRefillMoney(1);
    DialogManager::ShowNotEnoughMoney(5000);
    app.Settle();
    EXPECT_TRUE(app.Shows("Refill times: 0/20 \nYou received 9371 chips."));
    app.Play({"dialogOk"});
    EXPECT_EQ(app.Bankroll(), 2345 + 9371);

    wallet.SetLastBet(0, 2'000'000'000);
    DialogManager::ShowNotEnoughMoney(2'000'000'000);
    app.Settle();
    EXPECT_TRUE(app.Shows("receive 1000M chip ?\n\nPlease consider lower your bet"));
    app.Wait(6);
    EXPECT_EQ(app.Bankroll(), 2345 + 9371);
    EXPECT_EQ(wallet.TimeRefillMoney(), 0);

    DialogManager::ShowNotEnoughMoney(20'000);
    app.Settle();
    app.Play({"dialogOk"});
    EXPECT_EQ(app.Bankroll(), 1'000'000'000 + 2345 + 9371);
    EXPECT_TRUE(app.Shows("You have received 1000M chip"));
  });
}

TEST(NotEnoughMoney, VideoPokerCreditsHaveNoUpperLimit) {
  RunApp({}, [](lab::Driver& app) {
    UserController& wallet = UserController::GetInstance();
    wallet.SetTimeRefillMoney(1);
    wallet.SetLastBet(0, 2'000'000'000);
    for (const char* message : {"refill of 2000009327 credits", "receive 2000009327 credits?"}) {
      DialogManager::ShowNotEnoughMoneyIsolateVideoPoker();
      app.Settle();
      EXPECT_TRUE(app.Shows(message));
      EXPECT_EQ(app.Bankroll(), 2345 + 2'000'009'327);
      app.Play({"dialogOk"});
    }
  });
}

TEST(NotEnoughMoney, TheBalanceShowsARefillWhoseBoxClosedByItself) {
  RunApp({}, [](lab::Driver& app) {
    UserController::GetInstance().SetTimeRefillMoney(20);
    DialogManager::ShowDialogClickUserMoneyPanel();
    app.Wait(7);
    EXPECT_FALSE(app.CanTap("dialogOk"));
    EXPECT_EQ(app.Bankroll(), 11'672);
    EXPECT_TRUE(app.Shows("11672"));
  });
}

}  // namespace
}  // namespace quenby
