/*
 * Runs the app under a test driver, opens its message boxes directly or by taps on a table, and
 * checks what they say, which buttons they leave and what they do to the bankroll. The wallet is
 * set up before a box opens, because the refills left decide between chips given at once and the
 * offer of an advert. Waits then carry the box past its answer or its time limit. The expected
 * balances start from a bankroll of 2345.
 */
#include "app/dialogs/dialog_manager.h"

#include <algorithm>
#include <functional>

#include "app/wallet/user_controller.h"
#include "engine/ui/scenes.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/slot_machine/slot_machine_server.h"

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
    // Copied out before the first tap, so that the second can be aimed at the same button without
    // looking it up in a box that has been answered.
    const lab::Control ok = *std::ranges::find(controls, "dialogOk", &lab::Control::name);
    app.Tap(ok);
    app.Wait(0.1);
    app.Tap(ok);
    // Runs past the five-second limit, so a cancel from the timeout would show up as a second
    // answer.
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
    // Without a tint to begin with, the check for zero below would prove nothing.
    ASSERT_GT(dialog.GetColor().a, 0);
    app.Tap("dialogOk");
    // Halfway through the fade the box is still well above 0.2, and 0.3 seconds more make 0.55,
    // just past its end.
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
    // One refill is left: the first call spends it, and the later ones find none and offer an
    // advert.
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

    // A last bet of 2,000,000,000 takes the offer to its ceiling, 1000M. It stays set, so the
    // advert for the later stake of 20,000 is worth the same amount.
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
  // Reads plain digits only: an amount shortened to "1000M" would not match, so the stakes used
  // with it must be small.
  return AmountShownIn(app, "watch an ads to receive (\\d+) (chip|credit)");
}

// Out of refills, every table credits for an advert what the offer said, from a stake the
// bankroll can't cover and from a tap on the balance alike.
TEST(NotEnoughMoney, AnAdvertCreditsWhatItsOfferNamed) {
  using Offer = void (*)();
  // Capturing nothing, these lambdas convert to the plain function pointers that the cases hold.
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
        // Read again for each offer, as the one before has already raised the bankroll.
        const Decimal before = app.Bankroll();
        offer();
        app.Settle();
        // Has to be read while the offer is open, before the tap closes it.
        const Decimal named = OfferedAmount(app);
        app.Tap("dialogOk");
        app.Wait(1);
        EXPECT_EQ(app.Bankroll() - before, named);
        while (app.CanTap("dialogOk")) app.Play({"dialogOk"});
      }
    });
  }
}

// The refill of 2,000,009,327 is 9327 above the last bet, where the offer in chips stops at 1000M.
// It is in the bankroll before any button is tapped.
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

// The names of the buttons a finger could hit now, in their order on the screen.
std::vector<std::string> ButtonsOffered(const lab::Driver& app) {
  std::vector<std::string> names;
  for (const lab::Control& control : app.Controls()) names.push_back(control.name);
  return names;
}

// Each message as the player reads it, with the buttons it offers and none of the table's.
TEST(Dialogs, SayWhatTheyOfferWithTheirButtons) {
  using Open = std::function<void(lab::Driver&)>;
  const auto tap = [](std::string name) { return [name](lab::Driver& app) { app.Tap(name); }; };
  const auto refills = [](int count) { UserController::GetInstance().SetTimeRefillMoney(count); };
  const auto bankrollMode = [] { UserController::GetInstance().SetEnableBankroll(true); };
  // Takes 60 tickets of each kind, free and not, to leave the machine without a spin.
  const auto noSpins = [] {
    for (const bool isFree : {true, false}) SlotMachineServer::IncreaseTicket(-60, isFree);
  };
  const Open pullTheLever = [](lab::Driver& app) {
    app.Tap("slotMachine");
    app.Wait(1);
    app.Drag("lever", 0, 150);
  };
  const std::vector<std::string> ok{"dialogOk"}, okCancel{"dialogCancel", "dialogOk"};
  // `wallet` sets the state, `open` then brings up the message, and `closesAfter` is its time
  // limit in seconds, 0 for a box that waits for an answer.
  const struct {
    const char* what;
    std::function<void()> wallet;
    Open open;
    std::string text;
    std::vector<std::string> buttons;
    double closesAfter;
  } CASES[] = {
      {"a free refill", [&] { refills(20); }, tap("chip6"),
       "Refill times: 19/20 \nYou received 9371 chips.", ok, 0},
      {"no refill left", [&] { refills(0); }, tap("chip6"),
       "Refill times: 0/20 \nDo you want to watch an ads to receive 9371 chip ?", okCancel, 5},
      {"bankroll mode",
       bankrollMode,
       tap("chip7"),
       // The chip with the jackpot bet that the deal will take.
       "Not enough chip in your bankroll!\nYou need 1000.0K chips.\nOpen bankroll management?",
       {"dialogCancel", "dialogExtra", "dialogOk"},
       5},
      {"a refill from the balance", [&] { refills(3); }, tap("bankroll"),
       "Refill times: 2/20 \nYou received 9327 chips.", ok, 5},
      {"an advert from the balance", [&] { refills(0); }, tap("bankroll"),
       "Refill times: 0/20 \nDo you want to watch an ads to receive 9371 chips?", okCancel, 5},
      {"video poker in bankroll mode", bankrollMode,
       [](lab::Driver&) { DialogManager::ShowNotEnoughMoneyIsolateVideoPoker(); },
       "Not enough chip in your bankroll, open bankroll management?", okCancel, 5},
      {"a named change during a hand", [] {},
       [](lab::Driver&) { DialogManager::ShowChangeTakeEffectNextHand("Deck Count"); },
       "Your change on Deck Count will take effect on next hand!", ok, 5},
      {"a change during a hand", [] {},
       [](lab::Driver&) { DialogManager::ShowChangeTakeEffectNextHand(); },
       "Your change will take effect on next hand!", ok, 5},
      {"the slot machine without a spin", noSpins, pullTheLever,
       "Not enough spin, watch ads to receive some?", ok, 5},
      {"spins for an advert", noSpins,
       [&](lab::Driver& app) {
         // The pull brings up the offer, its OK the advert, and the last wait lets the spins
         // arrive before the loop looks.
         pullTheLever(app);
         app.Wait(1);
         app.Tap("dialogOk");
         app.Wait(1.5);
       },
       "Received 3 spin!", ok, 0},
  };
  for (const auto& [what, wallet, open, text, buttons, closesAfter] : CASES) {
    SCOPED_TRACE(what);
    RunApp({.table = "ThreeCardPoker"}, [&](lab::Driver& app) {
      app.Settle();
      wallet();
      open(app);
      app.Wait(1);
      const std::vector<std::string> texts = app.Texts();
      EXPECT_NE(std::ranges::find(texts, text), texts.end());
      // An exact list also proves that no button of the table can be tapped behind the box.
      EXPECT_EQ(ButtonsOffered(app), buttons);
      // A second has passed already, so a limit of 5 is checked at about 6; a box without a limit
      // is watched for 30 more and must still be there.
      app.Wait(closesAfter > 0 ? closesAfter : 30);
      EXPECT_EQ(app.Shows(text), closesAfter == 0);
    });
  }
}

// A refill taken for a chip reaches the balance with the box's OK, not behind the box.
TEST(NotEnoughMoney, ARefillForAChipReachesTheBalanceWithOK) {
  RunApp({.table = "ThreeCardPoker"}, [](lab::Driver& app) {
    app.Settle();
    app.Tap("chip6");
    app.Wait(2);
    // The chips are in the bankroll already, while the label keeps 2345 until OK brings it to
    // 11716.
    EXPECT_EQ(app.Bankroll(), 2345 + 9371);
    EXPECT_TRUE(app.Shows("2345"));
    EXPECT_FALSE(app.Shows("11716"));
    app.Play({"dialogOk"});
    app.Wait(2);
    EXPECT_TRUE(app.Shows("11716"));
  });
}

TEST(NotEnoughMoney, TheBalanceShowsARefillWhoseBoxClosedByItself) {
  RunApp({}, [](lab::Driver& app) {
    UserController::GetInstance().SetTimeRefillMoney(20);
    DialogManager::ShowDialogClickUserMoneyPanel();
    // Seven seconds outlast the box's limit of five. With no OK tapped the label must still catch
    // up, to 2345 + 9327 = 11672.
    app.Wait(7);
    EXPECT_FALSE(app.CanTap("dialogOk"));
    EXPECT_EQ(app.Bankroll(), 11'672);
    EXPECT_TRUE(app.Shows("11672"));
  });
}

}  // namespace
}  // namespace quenby
