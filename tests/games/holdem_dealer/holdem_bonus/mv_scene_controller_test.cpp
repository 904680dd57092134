#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

#include "app/constants/messenger_define.h"
#include "app/sound/audio_name.h"
#include "app/store/my_player_data_saver.h"
#include "app/store/player_pref_key.h"
#include "app/wallet/user_controller.h"
#include "app/widgets/card_view.h"
#include "cards/card_text.h"
#include "engine/ui/controls.h"
#include "services/analytics/anal_manager.h"
#include "services/analytics/analytics_client.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

using testing::Contains;

// The player flops a flush, which beats the dealer's two pair.
const CardIds FLUSH = Ids("Ah Kh Qd 9c  Qh 9h 2h Tc 4s");
const CardIds RUBBISH = Ids("7s 2d Ac Ad  Kh Qs 9c 4d 3h");

void AtTable(const std::function<void(lab::Driver&)>& body) {
  RunApp({.table = "Morvane"}, [&](lab::Driver& app) {
    UserController::GetInstance().SetDidPlayOtherGame();
    app.SetBankroll(1000);
    body(app);
  });
}

// An ante of 25, and 10 on each side bet.
void DealWithSideBets(lab::Driver& app, const CardIds& cards) {
  app.Cards(cards);
  app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "enterBet", "chip2", "ok", "enterBet",
            "chip2", "deal"});
}

void DealAnteOnly(lab::Driver& app, const CardIds& cards) {
  app.Cards(cards);
  app.Play({"chip3", "ok", "noBet", "noBet", "noBet"});
}

void SetJackpot(bool on) {
  Store::GetInstance().SetInt(SharedOptions::Jackpot().key, on);
}

Decimal StatOf(const Stat& stat) {
  return StatController::PokerVM().Get(stat);
}

TEST(MvSceneController, ShowsEachWinOnlyAsItIsRevealed) {
  AtTable([](lab::Driver& app) {
    DealWithSideBets(app, FLUSH);
    app.Play({"bet"});
    EXPECT_TRUE(app.Shows("You have Flush and won 100 chip from jackpot!"));
    EXPECT_THAT(app.Texts(), Contains("893"));
    app.Play({"dialogOk", "bet"});
    app.Tap("bet");
    // The house settles the showdown once it has ranked both hands.
    app.Wait(0.2);

    const Decimal net = -2 + 100 + 125 + 250 + 150 + 60;
    EXPECT_EQ(app.Bankroll(), 1000 + net);
    app.Wait(1.8);
    EXPECT_THAT(app.Texts(), Contains("943"));
    app.Settle();
    EXPECT_THAT(app.Texts(), Contains("1683"));
    EXPECT_EQ(StatOf(Stats::CHIP_WIN), net);
    EXPECT_EQ(StatOf(Stats::ROUND), 1);
    EXPECT_EQ(StatOf(Stats::FLUSH), 1);
    EXPECT_TRUE(app.CanTap("rebet"));
  });
}

TEST(MvSceneController, TheBonusWinsWordsFadeAsTheyGo) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("As Ks 2c 3d  Qh 9s 7h 5d 4c"));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "noBet", "noBet", "bet", "check"});
    app.Tap("check");
    EXPECT_NEAR(FadeOutTime(app, "winCaption", "Player has A-K suited"), 0.5, 0.05);
  });
}

TEST(MvSceneController, TakesADecisionTheFrameAfterTheTapAndTheShowdownEightFramesLater) {
  AtTable([](lab::Driver& app) {
    DealAnteOnly(app, RUBBISH);
    app.Play({"bet"});
    const auto turns = [](const char* card) {
      return [id = Ids(card).front()] {
        return std::ranges::any_of(CardsOnScreen(), [id](const CardView* view) {
          return view->ID() == id && view->IsTurning();
        });
      };
    };
    // A card is seen turning the frame after it starts to.
    constexpr double FRAME = 1.0 / 60;
    app.Tap("check");
    EXPECT_NEAR(SecondsUntil(app, turns("4d")), FRAME + FRAME, 0.005);
    app.Settle();
    app.Tap("check");
    EXPECT_NEAR(SecondsUntil(app, turns("3h")), 9 * FRAME + FRAME, 0.005);
  });
}

TEST(MvSceneController, TheBonusWinPanelFadesAsItGoes) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("As Ks 2c 3d  Qh 9s 7h 5d 4c"));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "noBet", "noBet", "bet", "check"});
    app.Tap("check");
    EXPECT_NEAR(FadeOutTime(app, "winPanel", "250"), 0.5, 0.05);
  });
}

TEST(MvSceneController, TheJackpotDoesNotFallBeforeItsHandIsShown) {
  AtTable([](lab::Driver& app) {
    DealAnteOnly(app, Ids("Ah Kh 2d 9c  Qh Jh Th 3c 4s"));
    app.Play({"bet"});
    app.Wait(2);
    EXPECT_THAT(app.Texts(), Contains("5004"));
    EXPECT_EQ(app.Bankroll(), 1000 - 77 + 5004);
    app.Play({"dialogOk"});
    EXPECT_THAT(app.Texts(), Contains("5002"));
  });
}

TEST(MvSceneController, ChangesDuringARevealLeaveItTrue) {
  AtTable([](lab::Driver& app) {
    DealWithSideBets(app, FLUSH);
    app.Tap("fold");
    for (const char* control : {"settings", "settingsTab1", "optionSixCardPays1", "close"}) {
      app.Tap(control);
      app.Wait(1);
    }
    app.Wait(1);
    app.Scroll("payList", 1);
    EXPECT_TRUE(app.Shows("20000 to 1"));

    UserController::GetInstance().ChooseBankRoll(100);
    Messenger::Broadcast(MessengerDefine::OnChangeBankroll);
    app.Wait(1);
    EXPECT_THAT(app.Texts(), Contains("0"));
    app.Settle();
    app.Scroll("payList", 1);
    EXPECT_TRUE(app.Shows("2000 to 1"));
  });
}

// The wallet keeps the ante, bonus and C5 for other visits; the six card's is only read from it.
TEST(MvSceneController, DealingStoresEveryLastBetButTheSixCards) {
  AtTable([](lab::Driver& app) {
    DealWithSideBets(app, RUBBISH);
    UserController& user = UserController::GetInstance();
    const Decimal stored[] = {25, 10, 10, 44};
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(user.LastBet(slot), stored[slot]) << slot;
  });
}

// Deal and No C5 start the hand at once. Without the C5 the last bet still reads OK, which waits
// its moment first.
// Only the Deal button that closes the C5's turn tells the analytics of a game started: with the
// C5 bet off the last OK deals without it, and Rebet never tells it.
TEST(MvSceneController, OnlyTheDealButtonTellsTheAnalyticsOfAGameStarted) {
  struct Heard : AnalyticsClient {
    void LogEvent(std::string_view, std::string_view parameter, std::string_view) override {
      *starts += parameter == "StartGame";
    }
    std::shared_ptr<int> starts = std::make_shared<int>(0);
  };
  AtTable([](lab::Driver& app) {
    auto heard = std::make_unique<Heard>();
    const std::shared_ptr<int> starts = heard->starts;
    AnalManager::GetInstance().SetClient(std::move(heard));
    DealAnteOnly(app, RUBBISH);
    EXPECT_EQ(*starts, 1);
    app.Play({"fold", "rebet"});
    app.Wait(1);
    EXPECT_EQ(*starts, 1);
    app.Play({"fold", "settings", "C5 bet", "close", "chip3", "ok", "noBet", "noBet"});
    app.Wait(1);
    ASSERT_TRUE(BaseGameScene::Instance->IsGamePlaying());
    EXPECT_EQ(*starts, 1);
  });
}

TEST(MvSceneController, TheLastAnswerDealsAtOnceUnlessItIsAnOk) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip3", "ok", "noBet", "noBet"});
    app.Tap("noBet");
    app.Wait(3.2);
    EXPECT_TRUE(app.CanTap("fold"));
    app.Play({"fold", "settings", "C5 bet", "close", "chip3", "ok", "noBet", "enterBet", "chip2"});
    const auto controls = app.Controls();
    const auto deal = std::ranges::find(controls, std::string("deal"), &lab::Control::name);
    ASSERT_NE(deal, controls.end());
    EXPECT_EQ(deal->caption, "OK");
    app.Tap("deal");
    app.Wait(3.2);
    EXPECT_FALSE(app.CanTap("fold"));
    app.Wait(0.2);
    EXPECT_TRUE(app.CanTap("fold"));
  });
}

// The flop decision comes 3.05 s after the deal, however the deal's own short steps fall on frames.
// Once the dealer's hand is lit it stays lit through a won hand's payout: the player's cards are
// not lit again.
TEST(MvSceneController, TheDealersHandStaysLitThroughAWin) {
  AtTable([](lab::Driver& app) {
    DealAnteOnly(app, FLUSH);
    app.Play({"bet", "dialogOk", "check"});
    app.Tap("check");
    while (BaseGameScene::Instance->IsGamePlaying() && !app.Shows("You win")) app.Wait(0.1);
    ASSERT_TRUE(app.Shows("You win"));
    EXPECT_TRUE(CardFramed(Ids("Qd")[0], "enemyFrame"));
    EXPECT_FALSE(CardFramed(Ids("Ah")[0], "userFrame"));
    app.Settle();
  });
}

// A lost hand's stakes stay on the Bet panel after its chips have gone, until the table is cleared
// and betting opens again.
TEST(MvSceneController, TheBetPanelKeepsTheMainBetsUntilTheTableIsCleared) {
  AtTable([](lab::Driver& app) {
    const Text bet = BaseGameScene::Instance->Find<Text>("currentBetPanel/moneyText");
    DealAnteOnly(app, RUBBISH);
    app.Play({"bet", "check"});
    app.Tap("check");
    while (!app.Shows("You lose")) app.Wait(0.1);
    app.Wait(2.5);
    EXPECT_FALSE(app.Shows("You lose"));
    EXPECT_EQ(bet.GetText(), "75");
    app.WaitFor([&] { return app.CanTap("rebet"); });
    EXPECT_NE(bet.GetText(), "75");
    app.Wait(1);
    EXPECT_EQ(bet.GetText(), "0");
  });
}

// A showdown without side bets leaves the pay list where the player has scrolled it.
TEST(MvSceneController, AShowdownWithoutSideBetsLeavesThePayListWhereItIs) {
  AtTable([](lab::Driver& app) {
    const auto list = BaseGameScene::Instance->Find<ScrollView>("payList");
    DealAnteOnly(app, RUBBISH);
    app.Play({"bet", "check"});
    app.Scroll("payList", 1);
    const double scrolled = list.Fraction();
    ASSERT_GT(scrolled, 0.5);
    app.Tap("check");
    while (!app.Shows("You lose")) app.Wait(0.1);
    EXPECT_EQ(list.Fraction(), scrolled);
    app.Settle();
  });
}

TEST(MvSceneController, OffersTheFlopDecisionOnTheDealsBeat) {
  AtTable([](lab::Driver& app) {
    app.Cards(RUBBISH);
    app.Play({"chip3", "ok", "noBet", "noBet"});
    app.Tap("noBet");
    EXPECT_TRUE(OfferedAfter(app, "fold", 3.05));
  });
}

// The flop bet's chips go out at once, but the Bet panel counts them only once the flop has been
// shown, as the turn's decision is offered.
TEST(MvSceneController, TheBetPanelTakesTheFlopBetWithTheTurnsDecision) {
  AtTable([](lab::Driver& app) {
    const Text bet = BaseGameScene::Instance->Find<Text>("currentBetPanel/moneyText");
    DealAnteOnly(app, RUBBISH);
    app.Settle();
    app.Tap("bet");
    app.Wait(1);
    EXPECT_EQ(bet.GetText(), "25");
    SecondsUntil(app, [&app] { return app.CanTap("check"); });
    app.Wait(1);
    EXPECT_EQ(bet.GetText(), "75");
  });
}

// Each bet leaves the balance in the frame of its tap; the Bet panel takes the river's bet then
// too, and the flop's only once the flop is shown.
TEST(MvSceneController, EachBetLeavesTheBalanceInItsTap) {
  struct Case {
    int betsBefore;
    const char* spot;
    bool onBetPanel;
  };
  for (const Case& c : {Case{0, "flop", false}, Case{1, "turn", true}, Case{2, "river", true}}) {
    AtTable([&](lab::Driver& app) {
      DealAnteOnly(app, RUBBISH);
      for (int bet = 0; bet < c.betsBefore; ++bet) app.Play({"bet"});
      app.Settle();
      const int balance = PanelAmount("userMoneyPanel");
      const int total = PanelAmount("currentBetPanel");
      app.Tap("bet");
      app.Wait(1.0 / 60);
      EXPECT_LT(PanelAmount("userMoneyPanel"), balance) << c.spot;
      EXPECT_EQ(PanelAmount("currentBetPanel") > total, c.onBetPanel) << c.spot;
    });
  }
}

// Rebet sends the marker to the flop bet as it lays the chips, before the deal.
TEST(MvSceneController, RebetMarksTheFlopBetAsItLaysTheChips) {
  AtTable([](lab::Driver& app) {
    DealAnteOnly(app, RUBBISH);
    app.Settle();
    app.Play({"fold"});
    app.Settle();
    app.Tap("rebet");
    app.Wait(0.45);
    EXPECT_EQ(MarkedSpot({"anteSpot", "flopSpot"}), "flopSpot");
    EXPECT_FALSE(app.CanTap("fold"));
  });
}

// An answer leaves the light on its bet until the next bet is asked, a fifth of a second later.
TEST(MvSceneController, TheLightMovesOnWithTheNextQuestion) {
  AtTable([](lab::Driver& app) {
    const std::vector<std::string> spots{"anteSpot", "bonusSpot", "sixCardSpot", "c5Spot"};
    app.Play({"chip3"});
    const char* answers[] = {"ok", "noBet", "noBet"};
    for (size_t answer = 0; answer < std::size(answers); ++answer) {
      SCOPED_TRACE(spots[answer]);
      ASSERT_EQ(MarkedSpot(spots), spots[answer]);
      app.Tap(answers[answer]);
      app.Wait(0.15);
      EXPECT_EQ(MarkedSpot(spots), spots[answer]);
      EXPECT_FALSE(app.CanTap("noBet"));
      app.Wait(0.1);
      EXPECT_EQ(MarkedSpot(spots), spots[answer + 1]);
      EXPECT_TRUE(app.CanTap("noBet"));
    }
  });
}

TEST(MvSceneController, TapsInQuickSuccessionDealAndBetOnce) {
  AtTable([](lab::Driver& app) {
    app.Cards(RUBBISH);
    for (const char* name : {"rebet", "bet", "bet", "bet"}) {
      const std::vector<lab::Control> controls = app.Controls();
      const lab::Control button = *std::ranges::find(controls, name, &lab::Control::name);
      for (int tap = 0; tap < 5; ++tap) {
        app.Tap(button);
        app.Wait(0.05 * tap);
      }
      app.Settle();
    }
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 8 * 44);
    EXPECT_EQ(StatOf(Stats::ROUND), 1);
  });
}

TEST(MvSceneController, LeavingKeepsWhatIsDecidedAndForfeitsTheRest) {
  AtTable([](lab::Driver& app) {
    DealWithSideBets(app, FLUSH);
    app.Tap("fold");
    app.Open("Morvane");
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 25 + 250 + 150 + 60);

    app.SetBankroll(1000);
    DealWithSideBets(app, FLUSH);
    app.Tap("bet");
    app.Open("Morvane");
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 55 - 50 + 100);
  });
}

TEST(MvSceneController, TheJackpotPaysExactlyWhenItsBetWasTaken) {
  AtTable([](lab::Driver& app) {
    for (const bool atTheDeal : {false, true}) {
      app.SetBankroll(1000);
      SetJackpot(atTheDeal);
      DealAnteOnly(app, FLUSH);
      SetJackpot(!atTheDeal);
      app.Play({"bet"});
      EXPECT_EQ(app.Bankroll(), 925 + (atTheDeal ? 98 : 0));
      if (atTheDeal) app.Play({"dialogOk"});
      app.Play({"check", "check"});
    }
  });
}

TEST(MvSceneController, ChipsReceivedDuringAHandAreNoWinningsAndLeaveItsStakes) {
  AtTable([](lab::Driver& app) {
    app.SetBankroll(30);
    UserController::GetInstance().RechargeRefillMoney();
    DealAnteOnly(app, RUBBISH);
    app.Play({"bet"});
    EXPECT_TRUE(app.Shows("You received 9352 chips"));
    app.Play({"dialogOk"});
    for (int advert = 0; advert < 2; ++advert) {
      Messenger::Broadcast(MessengerDefine::OnFinishWatchRewarded);
      app.Settle();
      app.Play({"dialogOk"});
    }
    app.Play({"bet", "check", "check"});
    EXPECT_EQ(app.Bankroll(), 30 + 3 * 9352 - 77);
    EXPECT_EQ(StatOf(Stats::CHIP_LOSE), -77);
    EXPECT_EQ(StatOf(Stats::CHIP_FROM_ADS), 2 * 9352);
  });
}

TEST(MvSceneController, AFoldEndsTheHandAndIsRememberedForRebet) {
  AtTable([](lab::Driver& app) {
    DealAnteOnly(app, RUBBISH);
    EXPECT_FALSE(app.Shows("Hint"));
    app.Play({"fold"});
    EXPECT_FALSE(BaseGameScene::Instance->IsGamePlaying());
    EXPECT_EQ(StatOf(Stats::FOLD), 1);
    EXPECT_EQ(StatOf(Stats::CHIP_LOSE), -27);

    Store::GetInstance().SetInt(SharedOptions::AutoRebet().key, true);
    app.Cards(RUBBISH);
    app.Play({"rebet", "bet", "check", "check"});
    EXPECT_TRUE(app.CanTap("fold"));
    EXPECT_EQ(app.Bankroll(), 1000 - 27 - 77 - 27);
  });
}

// A fold with only the C5 on the felt, and the cards not shown after a fold: its reveal takes its
// moment before it turns the board.
TEST(MvSceneController, AFoldWithOnlyTheC5TurnsTheBoardAfterItsMoment) {
  AtTable([](lab::Driver& app) {
    Store::GetInstance().SetInt(SharedOptions::ShowCardAfterFold().key, false);
    app.Cards(RUBBISH);
    app.Play({"chip3", "ok", "noBet", "noBet", "enterBet", "chip2", "deal"});
    app.Settle();
    app.Tap("fold");
    const int firstOfBoard = RUBBISH[4];
    const double turns = SecondsUntil(app, [&] {
      return std::ranges::any_of(CardsOnScreen(), [&](const CardView* card) {
        return card->ID() == firstOfBoard && card->IsTurning();
      });
    });
    EXPECT_NEAR(turns, 0.125, 0.03);
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 25 - 10);
  });
}

// The C5's row of the pay table goes out as its reveal ends, before the cards go to the pot.
TEST(MvSceneController, TheC5sRowGoesOutBeforeTheCardsAreSwept) {
  AtTable([](lab::Driver& app) {
    app.Cards(RUBBISH);
    app.Play({"chip3", "ok", "noBet", "noBet", "enterBet", "chip2", "deal"});
    app.Settle();
    app.Tap("fold");
    SecondsUntil(app, [&] { return app.Shows("No C5 Win"); });
    EXPECT_GT(LitPayRows(), 0);
    SecondsUntil(app, [&] { return !app.Shows("No C5 Win"); });
    SecondsUntil(app, CardsMoved());
    EXPECT_EQ(LitPayRows(), 0);
  });
}

// The nine cards set off for the tray a third of a card's flight apart, and are gone a frame after
// the last one's third, before the last have landed.
TEST(MvSceneController, TheSweptCardsVanishAsTheLastSetsOff) {
  AtTable([](lab::Driver& app) {
    Store::GetInstance().SetInt(SharedOptions::ShowCardAfterFold().key, false);
    DealAnteOnly(app, RUBBISH);
    app.Tap("fold");
    SecondsUntil(app, CardsMoved());
    EXPECT_NEAR(SecondsUntil(app, [] { return CardsOnScreen().empty(); }), 9 * 0.35 / 3, 0.06);
  });
}

// The ante of 25 lies on its spot until the side bets have been told. The jackpot takes 2.
TEST(MvSceneController, AFoldTakesTheAnteOnlyAfterTheSideBets) {
  AtTable([](lab::Driver& app) {
    DealWithSideBets(app, RUBBISH);
    app.Tap("fold");
    for (int step = 0; step < 200 && !app.Shows("No C5 Win"); ++step) app.Wait(0.1);
    EXPECT_THAT(app.Texts(), Contains("25"));
    app.Settle();
    EXPECT_THAT(app.Texts(), testing::Not(Contains("25")));
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 25 - 3 * 10);
  });
}

// A folded ante of 45 stands in three chips; they leave for the dealer as one, as the cards go to
// the pot, and are gone 0.6 s later at the usual pace and at the slowest alike.
TEST(MvSceneController, AFoldSendsEveryChipToTheDealerTogetherAtAnyPace) {
  for (const double slowest : {1.0, 1.5}) {
    AtTable([&](lab::Driver& app) {
      SetJackpot(false);
      Store::GetInstance().SetInt(SharedOptions::ShowCardAfterFold().key, false);
      app.Cards(RUBBISH);
      app.Play({"chip3", "chip2", "chip2", "ok", "noBet", "noBet", "noBet"});
      while (BaseGameScene::Instance->GetGameSpeed() < slowest) app.Tap("speedPanel");
      app.Settle();
      app.Tap("fold");
      SecondsUntil(app, CardsMoved());
      const std::vector<double> gone = ChipsGoing(app, [&] { return app.CanTap("rebet"); });
      ASSERT_EQ(gone.size(), 1u) << slowest << " " << testing::PrintToString(gone);
      EXPECT_NEAR(gone[0], 0.6, 0.03) << slowest;
    });
  }
}

TEST(MvSceneController, TurningABetOffReturnsItsChips) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip3", "ok", "enterBet", "chip4"});
    EXPECT_THAT(app.Texts(), Contains("875"));
    app.Play({"settings", "Bonus bet", "close"});
    EXPECT_THAT(app.Texts(), Contains("975"));
    app.Play({"ok"});
    EXPECT_TRUE(app.CanTap("Bet Six Card"));
  });
}

// Both side bets are asked on a fresh install. A switch is stored as it is flipped, before the
// panel closes, and the next visit keeps it.
TEST(MvSceneController, TheSideBetSwitchesAreStoredAsTheyAreFlipped) {
  const lab::TempFolder data;
  RunApp({.table = "Morvane", .dataFolder = data.Path()}, [](lab::Driver& app) {
    app.Play({"chip3", "ok"});
    EXPECT_TRUE(app.CanTap("Bet Bonus"));
    app.Play({"noBet", "noBet"});
    EXPECT_TRUE(app.CanTap("Bet C5"));
    app.Play({"settings", "C5 bet"});
    EXPECT_FALSE(MyPlayerDataSaver::GetBool(PlayerPrefKey::MvC5BetOption, true));
  });
  RunApp({.table = "Morvane", .dataFolder = data.Path()}, [](lab::Driver& app) {
    app.Play({"chip3", "ok"});
    EXPECT_TRUE(app.CanTap("Bet Bonus"));
    app.Play({"noBet", "noBet"});
    EXPECT_TRUE(app.CanTap("fold")) << "dealt without asking for the C5";
  });
}

// The ante's chips set off a frame after the tap, a tenth of a second apart, each heard, and
// give way to one stack of the ante's total as they land.
TEST(MvSceneController, LaysTheAntesChipsATenthOfASecondApart) {
  AtTable([](lab::Driver& app) {
    app.Settle();
    const EffectsHeard heard;
    const std::vector<double> setOff = ChipsSettingOff(app, "lastBet");  // 25, 10, 5 and ones
    ASSERT_GE(setOff.size(), 4U);
    EXPECT_LT(setOff[0], 0.05);
    for (size_t i = 1; i < setOff.size(); ++i) {
      EXPECT_NEAR(setOff[i] - setOff[i - 1], 0.1, 0.02) << i;
    }
    EXPECT_EQ(heard.Count(AudioName::CHIP_MOVE), setOff.size());
  });
}

// A won bonus or C5 stands in the felt for winnings as a stack of its stake of 10 for each time it
// pays: a pocket pair's bonus three, and a flopped flush's C5 six.
TEST(MvSceneController, ASideBetWinStandsAsAStackOfItsStakeForEachTimeItPays) {
  const struct {
    std::vector<std::string> bets;
    const char* cards;
    size_t stacks;
  } cases[] = {
      {{"chip3", "ok", "enterBet", "chip2", "ok", "noBet", "noBet"},
       "5h 5c Qd 9c  Js 8d 2c Tc 4s",
       3},
      {{"chip3", "ok", "noBet", "noBet", "enterBet", "chip2", "deal"},
       "Ah Kh Qd 9c  Qh 9h 2h Tc 4s",
       6},
  };
  for (const auto& [bets, cards, stacks] : cases) {
    AtTable([&](lab::Driver& app) {
      app.Cards(Ids(cards));
      for (const std::string& bet : bets) app.Play({bet});
      app.Tap("fold");
      const std::map<long, int> staked = StacksWithin("chipLayer");
      // The most stacks that stood still for a third of a second, past any chip in flight.
      std::vector<int> paid;
      std::map<long, int> before;
      for (int beat = 0, still = 0; beat < 300 && BaseGameScene::Instance->IsGamePlaying();
           ++beat) {
        app.Wait(0.05);
        const std::map<long, int> now = StacksWithin("chipLayer");
        still = now == before ? still + 1 : 0;
        before = now;
        const std::vector<int> added = NewStacks(staked, now);
        if (still >= 6 && added.size() > paid.size()) paid = added;
      }
      EXPECT_EQ(paid, std::vector<int>(stacks, 1)) << cards;
    });
  }
}

// A won flop bet of two stacks of 25 is paid a pile of 25 beside each, not one pile of 50.
TEST(MvSceneController, AWonFlopBetIsPaidAPileBesideEachOfItsStacks) {
  AtTable([](lab::Driver& app) {
    DealAnteOnly(app, FLUSH);
    app.Play({"bet"});
    if (app.CanTap("dialogOk")) app.Play({"dialogOk"});
    app.Play({"check"});
    app.Tap("check");
    for (int beat = 0; beat < 200 && !app.Shows("You win 150"); ++beat) app.Wait(0.05);
    // Once both piles have landed, before the chips go home.
    app.Wait(1.5);
    std::vector<int> chips;
    for (const auto& [x, count] : StacksWithin("flopSpot")) chips.push_back(count);
    EXPECT_EQ(chips, std::vector<int>(4, 1));
  });
}

TEST(MvSceneController, TheSingleGameEditionHintsAtTheBetterButton) {
  RunApp({.game = "Morvane"}, [](lab::Driver& app) {
    if (!app.CanTap("chip3")) app.Play({"OK"});
    const Node bar = BaseGameScene::Instance->Find("actionBar");
    EXPECT_EQ(bar.Get("hintJump").AsDouble(), 10);
    const std::pair<const char*, const char*> hints[] = {
        {"7s 2d", "fold"}, {"4s 3d", "fold"}, {"8s 2d", "bet"}, {"7s 2s", "bet"}, {"2s 2d", "bet"}};
    for (const auto& [hole, hint] : hints) {
      DealAnteOnly(app, Ids(hole));
      EXPECT_EQ(bar.Get("hint").AsString(), hint) << hole;
      app.Play({"fold"});
    }
  });
}

// Rebet brings the speed control as it lays its chips, before the pause that leads to the deal.
TEST(HoldemDealerTables, RebetBringsTheSpeedControlAsItLaysItsChips) {
  const std::pair<const char*, double> tables[] = {{"Morvane", 0.5}, {"UltimateTexasHoldem", 1}};
  for (const auto& [table, pause] : tables) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      UserController::GetInstance().SetDidPlayOtherGame();
      app.Settle();
      ASSERT_FALSE(app.CanTap("speedPanel")) << table;
      app.Tap("rebet");
      app.Wait(0.05);
      EXPECT_TRUE(app.CanTap("speedPanel")) << table;
      EXPECT_FALSE(app.CanTap("check") || app.CanTap("fold")) << table << ": dealt already";
      app.Wait(pause);
      EXPECT_TRUE(app.CanTap("speedPanel")) << table;
    });
  }
}

}  // namespace
}  // namespace quenby
