#include "app/wallet/bankroll_setting_panel.h"

#include <algorithm>

#include "app/dialogs/dialog_manager.h"
#include "app/store/my_player_data_saver.h"
#include "app/store/player_pref_key.h"
#include "app/wallet/user_controller.h"
#include "engine/ui/scenes.h"
#include "support/app_test.h"

namespace quenby {
namespace {

// 10,000 chips, of which 2,500 were at the table.
void PrepareReserve(const lab::TempFolder& data, int option, bool askAtStart) {
  PrepareStore(data, [&](Store& store) {
    store.SetString(PlayerPrefKey::UserMoney, "10000");
    store.SetString(PlayerPrefKey::UserBankRoll, "2500");
    store.SetInt(PlayerPrefKey::BankrollUserOption, option);
    store.SetInt(PlayerPrefKey::AskBankrollGameStartOption, askAtStart);
  });
}

TEST(Bankroll, ATableStartLeavesNoChipsOutOfReach) {
  const struct {
    const char* game;
    int option;
    Decimal bankroll;
  } cases[] = {{"", 1, 10'000},      {"Morvane", 0, 2500},   {"Morvane", 2, 5000},
               {"Morvane", 3, 7500}, {"Morvane", 4, 10'000}, {"Morvane", 9, 10'000}};
  for (const auto& start : cases) {
    const lab::TempFolder data;
    PrepareReserve(data, start.option, false);
    RunApp({.game = start.game, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      EXPECT_EQ(app.Money(), 10'000);
      EXPECT_EQ(app.Bankroll(), start.bankroll) << "option " << start.option;
      EXPECT_FALSE(app.CanTap("bankrollOk"));
      if (start.bankroll == 10'000) return;

      const int refills = UserController::GetInstance().TimeRefillMoney();
      DialogManager::ShowNotEnoughMoney(9000);
      app.Settle();
      app.Play({"dialogOk", "bankrollOption4", "dialogOk", "bankrollOk"});
      EXPECT_EQ(app.Bankroll(), 10'000);
      EXPECT_EQ(UserController::GetInstance().TimeRefillMoney(), refills);
    });
  }
}

// A surrender on 25 leaves half a chip. The wallet holds one amount, which the bankroll on screen,
// the money, the store and the statistics all give, before a restart and after it, in either
// edition.
TEST(Bankroll, AHalfChipSurvivesARestartAndReadsTheSameEverywhere) {
  const lab::TempFolder data;
  const auto expectHalfChip = [](lab::Driver& app) {
    EXPECT_EQ(app.Money(), 2332.5_m);
    EXPECT_EQ(app.Bankroll(), 2332.5_m);
    EXPECT_TRUE(app.Shows("2332.5"));
    EXPECT_EQ(MyPlayerDataSaver::GetString(PlayerPrefKey::UserMoney), "2332.5");
    EXPECT_EQ(MyPlayerDataSaver::GetString(PlayerPrefKey::UserBankRoll), "2332.5");
    EXPECT_EQ(MyPlayerDataSaver::GetString("StatReportCasinoWar_totalChipLose"), "-12.5");
  };
  RunApp({.table = "CasinoWar", .dataFolder = data.Path()}, [&](lab::Driver& app) {
    app.Play({"chip3", "ok"});
    app.Cards({20, 21});
    app.Play({"noBet", "surrender"});
    expectHalfChip(app);
  });
  RunApp({.table = "CasinoWar", .dataFolder = data.Path()}, expectHalfChip);
  RunApp({.game = "CasinoWar", .dataFolder = data.Path()}, expectHalfChip);
  RunApp({.game = "CasinoWar", .dataFolder = data.Path()}, expectHalfChip);
}

TEST(Bankroll, AFixedAmountIsLimitedToTheMoneyAndSurvivesARestart) {
  const lab::TempFolder data;
  PrepareReserve(data, 4, true);
  const lab::DriveOptions options{.game = "Morvane", .dataFolder = data.Path()};
  RunApp(options, [](lab::Driver& app) {
    EXPECT_FALSE(app.CanTap("moreChips"));
    app.Type("fixedAmount", "99999");
    app.Play({"bankrollOk"});
    EXPECT_EQ(app.Bankroll(), 10'000);

    app.Play({"settings", "optionBankroll", "askAtStart"});
    app.Type("fixedAmount", "600");
    app.Play({"moreChips", "dialogOk", "dialogOk", "bankrollOk"});
    EXPECT_EQ(app.Bankroll(), 600);
    EXPECT_EQ(app.Money(), 10'000 + 9371);
  });
  RunApp(options, [](lab::Driver& app) {
    EXPECT_FALSE(app.CanTap("bankrollOk"));
    EXPECT_EQ(app.Bankroll(), 600);
    EXPECT_EQ(app.Money(), 10'000 + 9371);
  });
}

// The panel opens on the amount stored; only the fixed choice brings it within the money, and
// shows it in short beside its row.
TEST(Bankroll, TheStoredAmountIsLimitedToTheMoneyOnlyWhenItIsChosen) {
  for (const auto& [option, field, label] :
       {std::tuple{0, "3000", "3000"}, std::tuple{1, "5000", ""}}) {
    const lab::TempFolder data;
    PrepareStore(data, [&](Store& store) {
      store.SetString(PlayerPrefKey::UserMoney, "3000");
      store.SetString(PlayerPrefKey::UserBankRoll, "3000");
      store.SetInt(PlayerPrefKey::BankrollUserOption, option);
      store.SetString(PlayerPrefKey::BankrollUserFixedAmount, "5000");
    });
    RunApp({.game = "Morvane", .dataFolder = data.Path()}, [&](lab::Driver& app) {
      const Node panel = Scenes::FunctionCanvas();
      EXPECT_EQ(panel.Find("fixedAmount").Get("text").AsString(), field) << option;
      EXPECT_EQ(panel.Find("bankrollAmount0").Get("text").AsString(), label) << option;
      EXPECT_TRUE(app.CanTap("bankrollOk"));
    });
  }
}

TEST(Bankroll, ASmallerOneReturnsChipsThatItCannotCover) {
  RunApp({.game = "Morvane"}, [](lab::Driver& app) {
    app.Play({"chip5", "settings", "optionBankroll", "bankrollOption1", "bankrollOk", "close"});
    EXPECT_EQ(app.Bankroll(), 586);
    EXPECT_TRUE(app.Shows("586"));
    EXPECT_FALSE(app.CanTap("clear"));
  });
}

// Each opening warns once, at the first tap on no bankroll, also when it opened on that choice;
// the chips of an advert then fill the panel again, which counts as a tap.
TEST(Bankroll, NoBankrollWarnsOnceAnOpening) {
  const lab::TempFolder data;
  PrepareReserve(data, 1, true);
  RunApp({.game = "Morvane", .dataFolder = data.Path()}, [](lab::Driver& app) {
    const char* warning = "Playing without bankroll is not recommended";
    app.Play({"bankrollOption4"});
    EXPECT_TRUE(app.Shows(warning));
    app.Play({"dialogOk", "bankrollOption2", "bankrollOption4"});
    EXPECT_FALSE(app.Shows(warning));

    app.Play({"bankrollOk", "settings", "optionBankroll"});
    EXPECT_FALSE(app.Shows(warning)) << "opened on no bankroll";
    app.Play({"moreChips", "dialogOk"});
    EXPECT_TRUE(app.Shows(warning));
    app.Play({"dialogOk", "dialogOk", "bankrollOption4"});
    EXPECT_FALSE(app.Shows(warning));
  });
}

// The choice takes effect, and is saved, once the panel has faded out, and the table is told of it
// once: Chinese Blackjack, short of its least bankroll with no free refill left, offers the chips
// of one advert, not two.
TEST(Bankroll, TheChoiceTakesEffectOnceThePanelIsGone) {
  const lab::TempFolder data;
  PrepareReserve(data, 4, true);
  RunApp({.game = "Morvane", .dataFolder = data.Path()}, [](lab::Driver& app) {
    app.Play({"bankrollOption1"});
    app.Tap("bankrollOk");
    app.Wait(0.45);
    EXPECT_EQ(app.Bankroll(), 10'000);
    app.Wait(0.1);
    EXPECT_EQ(app.Bankroll(), 2500);
    EXPECT_EQ(MyPlayerDataSaver::GetString(PlayerPrefKey::UserBankRoll), "2500");
  });

  RunApp({.game = "BanLuck"}, [](lab::Driver& app) {
    const auto offers = [&] {
      const std::vector<std::string> texts = app.Texts();
      return std::ranges::count_if(texts, [](const std::string& text) {
        return text.find("Do you want to watch an ads") != std::string::npos;
      });
    };
    UserController::GetInstance().SetTimeRefillMoney(0);
    app.SetBankroll(12);
    app.Settle();
    while (app.CanTap("dialogCancel")) app.Play({"dialogCancel"});
    app.Play({"settings", "optionBankroll"});
    app.Tap("bankrollOk");
    app.Wait(0.6);
    EXPECT_EQ(offers(), 1);
  });
}

}  // namespace
}  // namespace quenby
