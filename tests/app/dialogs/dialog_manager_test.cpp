#include "app/dialogs/dialog_manager.h"

#include <algorithm>
#include <regex>

#include "app/wallet/user_controller.h"
#include "engine/ui/scenes.h"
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

// An answered box fades away over half a second, but the screen behind it clears at once.
TEST(Dialog, ClearsTheScreenAtOnceAndFadesItsBox) {
  RunApp({}, [](lab::Driver& app) {
    DialogManager::Show("Sure?", 0);
    app.Settle();
    Node box = Scenes::FunctionCanvas().Find("dialogOk");
    while (box.Name() != "box") box = box.Parent();
    const Node dialog = box.Parent();
    ASSERT_GT(dialog.GetColor().a, 0);
    app.Tap("dialogOk");
    app.Wait(0.25);
    EXPECT_EQ(dialog.GetColor().a, 0);
    EXPECT_GT(dialog.Alpha(), 0.2);
    EXPECT_TRUE(app.Shows("Sure?"));
    app.Wait(0.3);
    EXPECT_FALSE(app.Shows("Sure?"));
  });
}

// The single-game Baccarat edition shows every message at half size: its OK button, 280 wide
// elsewhere, is 140 wide there.
TEST(Dialog, IsHalfSizeInTheBaccaratEdition) {
  for (const auto& [game, width] : {std::pair{"", 280}, {"Baccarat", 140}}) {
    RunApp({.game = game}, [width = width](lab::Driver& app) {
      DialogManager::Show("Sure?", 0);
      app.Settle();
      const auto controls = app.Controls();
      EXPECT_EQ(std::ranges::find(controls, "dialogOk", &lab::Control::name)->width, width);
    });
  }
}

TEST(NotEnoughMoney, SpendsAFreeRefillAndThenOffersAnAdvert) {
  RunApp({}, [](lab::Driver& app) {
    UserController& wallet = UserController::GetInstance();
    wallet.SetTimeRefillMoney(1);
    DialogManager::ShowNotEnoughMoney(5000);
    app.Settle();
    EXPECT_TRUE(app.Shows("Refill times: 0/20 \nYou received 9371 chips."));
    EXPECT_TRUE(app.Shows("2345")) << "the table shows the refill once it is taken";
    EXPECT_FALSE(app.Shows("11716"));
    app.Play({"dialogOk"});
    EXPECT_EQ(app.Bankroll(), 2345 + 9371);
    app.Settle();
    EXPECT_TRUE(app.Shows("11716"));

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

// The amount that an open offer of chips for an advert names.
Decimal OfferedAmount(const lab::Driver& app) {
  static const std::regex OFFER("watch an ads to receive (\\d+) (chip|credit)");
  for (const std::string& text : app.Texts()) {
    std::smatch match;
    if (std::regex_search(text, match, OFFER)) return Decimal::Parse(match[1].str()).value();
  }
  ADD_FAILURE() << "no offer of an advert";
  return 0;
}

// Out of refills, every table credits for an advert what the offer said, from a stake the
// bankroll can't cover and from a tap on the balance alike.
TEST(NotEnoughMoney, AnAdvertCreditsWhatItsOfferNamed) {
  using Offer = void (*)();
  const Offer stake = [] { DialogManager::ShowNotEnoughMoney(5000); };
  const Offer balance = [] { DialogManager::ShowDialogClickUserMoneyPanel(); };
  const Offer credits = [] { DialogManager::ShowNotEnoughMoneyIsolateVideoPoker(); };
  const struct {
    lab::DriveOptions options;
    std::vector<Offer> offers;
  } CASES[] = {{{.table = "OmahaPoker"}, {stake, balance}},
               {{.table = "TexasHoldem"}, {stake}},
               {{.table = "Stud5"}, {stake}},
               {{.table = "Morvane"}, {stake, balance}},
               {{.table = "VideoPoker"}, {stake}},
               {{.game = "VideoPoker"}, {credits}}};
  for (const auto& [options, offers] : CASES) {
    SCOPED_TRACE(options.table + options.game);
    RunApp(options, [&offers](lab::Driver& app) {
      UserController::GetInstance().SetTimeRefillMoney(0);
      for (const Offer offer : offers) {
        const Decimal before = app.Bankroll();
        offer();
        app.Settle();
        const Decimal named = OfferedAmount(app);
        app.Tap("dialogOk");
        app.Wait(1);
        EXPECT_EQ(app.Bankroll() - before, named);
        while (app.CanTap("dialogOk")) app.Play({"dialogOk"});
      }
    });
  }
}

TEST(NotEnoughMoney, VideoPokerCreditsHaveNoUpperLimit) {
  RunApp({}, [](lab::Driver& app) {
    UserController& wallet = UserController::GetInstance();
    wallet.SetTimeRefillMoney(1);
    wallet.SetLastBet(0, 2'000'000'000);
    DialogManager::ShowNotEnoughMoneyIsolateVideoPoker();
    app.Settle();
    EXPECT_TRUE(app.Shows("refill of 2000009327 credits"));
    EXPECT_EQ(app.Bankroll(), 2345 + 2'000'009'327);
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
