#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/constants/messenger_define.h"
#include "app/sound/audio_name.h"
#include "app/store/player_pref_key.h"
#include "cards/card_text.h"
#include "engine/core/event.h"
#include "games/simple/baccarat/baccarat_server.h"
#include "lab/screen.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

// 7 against 5, and the Banker draws a 2: a tie.
constexpr char TIE[] = "4s 3d 5h Kc 2s";
// 8 against a natural 9. The coup is settled as it is dealt, so what it leaves is the debit.
constexpr char BANKER_WINS[] = "8s Kd 9h Tc";
// 7 against 6: both stand.
constexpr char PLAYER_WINS[] = "4s 3d 3h 3c";

void AtTable(Decimal bankroll, const std::function<void(lab::Driver&)>& body) {
  RunApp({.table = "Baccarat"}, [&](lab::Driver& app) {
    app.SetBankroll(bankroll);
    app.Settle();
    body(app);
  });
}

TEST(BaccaratGameController, ArmsTheWagerOnlyBetweenCoups) {
  AtTable(1200, [](lab::Driver& app) {
    app.Play({"pace0"});
    app.Cards(Ids(TIE));
    app.Play({"deal"});
    app.Settle();
    ASSERT_TRUE(app.CanTap("draw"));
    // Chips for an advert, and a bankroll set in its panel, while the coup waits for Draw.
    Messenger::Broadcast(MessengerDefine::RequestGetMoneyAfterWatchAds);
    app.SetBankroll(5000);
    app.Settle();
    EXPECT_FALSE(app.CanTap("deal"));
    EXPECT_FALSE(app.CanTap("slider"));
    int draws = 0;
    while (app.CanTap("draw")) {
      app.Play({"draw"});
      app.Settle();
      ++draws;
    }
    EXPECT_EQ(draws, 4);  // every card but the first
    EXPECT_TRUE(app.CanTap("deal"));
    EXPECT_EQ(app.Bankroll(), 5000);  // the tie returned the stake
  });
}

// A stored pace that is none of the three deals as the slowest: Draw before every card but the
// first.
TEST(BaccaratGameController, DealsAnUnknownStoredPaceCardByCard) {
  for (const int stored : {5, -1}) {
    SCOPED_TRACE(stored);
    const lab::TempFolder data;
    PrepareStore(data,
                 [&](Store& store) { store.SetInt(PlayerPrefKey::BaccaratDrawOption, stored); });
    RunApp({.table = "Baccarat", .dataFolder = data.Path()}, [](lab::Driver& app) {
      app.SetBankroll(1200);
      app.Settle();
      app.Cards(Ids(TIE));
      app.Play({"deal"});
      app.Settle();
      int draws = 0;
      while (app.CanTap("draw")) {
        app.Play({"draw"});
        app.Settle();
        ++draws;
      }
      EXPECT_EQ(draws, 4);
      EXPECT_TRUE(app.CanTap("deal"));
    });
  }
}

// A card waiting for Draw looks for the tap every tenth of a second at the table's speed.
TEST(BaccaratGameController, LooksForADrawAtTheTablesSpeed) {
  AtTable(1200, [](lab::Driver& app) {
    app.Play({"pace0"});
    app.Cards(Ids(TIE));
    app.Play({"deal"});
    app.Settle();
    app.Tap("speedPanel");
    const double speed = BaseGameScene::Instance->GetGameSpeed();
    ASSERT_LT(speed, 0.8);
    app.Tap("draw");
    for (int frame = 0; frame < 300 && !app.CanTap("draw"); ++frame) app.Step();
    const size_t dealt = CardsOnScreen().size();
    app.Tap("draw");
    EXPECT_NEAR(SecondsUntil(app, [&] { return CardsOnScreen().size() > dealt; }), 0.1 * speed,
                0.02);
  });
}

// Deal and Draw each tap once.
TEST(BaccaratGameController, TapsOnceForEachButton) {
  AtTable(1200, [](lab::Driver& app) {
    app.Play({"pace1"});
    app.Wait(11);  // past the quiet start, so that every tap is heard
    app.Settle();
    EffectsHeard ear;
    app.Cards(Ids(TIE));  // the Player's 4 and 3 stand; the Banker's 5 draws
    app.Play({"deal"});
    app.Settle();
    EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), 1U);
    app.Play({"draw"});
    app.Settle();
    EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), 2U);
  });
}

// The wager first, then Deal, the Tie bet and the pace a tenth of a second apart; Deal takes taps
// from the last of them on.
TEST(BaccaratGameController, ArmsItsControlsInTurn) {
  AtTable(1200, [](lab::Driver& app) {
    app.Play({"pace2"});
    app.Cards(Ids(BANKER_WINS));
    app.Tap("deal");
    for (int frame = 0; frame < 1000 && !app.CanTap("slider"); ++frame) app.Wait(0.02);
    const Decimal bankroll = app.Bankroll();
    EXPECT_FALSE(app.CanTap("deal"));
    EXPECT_FALSE(app.CanTap("tieBet"));
    const auto tieRowAlpha = [] { return BaseGameScene::Instance->Find("tieBet").Alpha(); };
    EXPECT_EQ(tieRowAlpha(), 0) << "the Tie bet is out of sight until its turn";
    app.Wait(0.22);
    app.Tap("deal");
    EXPECT_EQ(app.Bankroll(), bankroll) << "Deal is shown but takes no tap yet";
    EXPECT_FALSE(app.CanTap("tieBet"));
    EXPECT_EQ(tieRowAlpha(), 0);
    app.Wait(0.1);
    EXPECT_TRUE(app.CanTap("tieBet"));
    EXPECT_EQ(tieRowAlpha(), 1);
    EXPECT_FALSE(app.CanTap("pace1"));
    app.Wait(0.1);
    EXPECT_TRUE(app.CanTap("pace1"));
    app.Wait(0.1);
    app.Tap("deal");
    EXPECT_LT(app.Bankroll(), bankroll);
  });
}

// The wager reads in plain digits up to 99,999, and the slider clicks at most every tenth of a
// second however fast it moves.
TEST(BaccaratGameController, ShowsTheWagerInFullAndClicksAtMostEveryTenth) {
  AtTable(240000, [](lab::Driver& app) {
    const auto wager = [] {
      return BaseGameScene::Instance->Find<Text>("wagerSlider/sliderAmount").GetText();
    };
    app.Slide("slider", 1);
    EXPECT_EQ(wager(), "20000");
    const size_t heard = TypingHeardOverAQuickSlide(app, "slider");
    EXPECT_LE(heard, 3U);
    EXPECT_GE(heard, 1U);
  });
}

TEST(BaccaratGameController, KeepsTheWagerWithinTheBankroll) {
  AtTable(1200, [](lab::Driver& app) {
    app.Play({"pace2", "tieBet"});
    // A bankroll lowered in its panel narrows the slider: its most is a twelfth.
    app.SetBankroll(60);
    app.Settle();
    app.Slide("slider", 1);
    app.Cards(Ids(BANKER_WINS));
    app.Tap("deal");
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 50);
    app.Settle();

    // Under 12 the slider still reaches its minimum of 1.
    app.Play({"tieBet"});
    app.SetBankroll(8);
    app.Settle();
    app.Slide("slider", 1);
    app.Cards(Ids(BANKER_WINS));
    app.Tap("deal");
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 7);
    app.Settle();

    app.SetBankroll(5);
    app.Settle();
    EXPECT_FALSE(app.CanTap("deal"));
  });
}

// The slider opens where the player last moved it, as a share of the new most but never below
// the middle; left alone, it opens at the middle however the bankroll moved.
TEST(BaccaratGameController, OpensTheSliderWhereThePlayerLeftIt) {
  const struct {
    Decimal bankroll;
    std::optional<double> slid;
    Decimal nextBankroll;
    std::vector<std::string> wagers;
  } cases[] = {
      // Kept at the top of 3 as the bankroll fell, which is no move of the player's: the middle
      // of 100, twice.
      {36, std::nullopt, 1200, {"3", "50", "50"}},
      {1200, 0.8, 2400, {"80", "160", "160"}},
      {1200, 0.1, 2400, {"11", "100", "100"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wagers[0]);
    AtTable(c.bankroll, [&](lab::Driver& app) {
      const auto wager = [] {
        return BaseGameScene::Instance->Find<Text>("wagerSlider/sliderAmount").GetText();
      };
      app.Play({"pace2"});
      if (c.slid) app.Slide("slider", *c.slid);
      std::vector<std::string> wagers{wager()};
      for (int coup = 0; coup < 2; ++coup) {
        app.Cards(Ids(BANKER_WINS));
        app.Tap("deal");
        app.Wait(0.1);
        app.SetBankroll(c.nextBankroll);
        app.Settle();
        wagers.push_back(wager());
      }
      EXPECT_EQ(wagers, c.wagers);
    });
  }
}

// An advert's chips arm the wager afresh: from the player's last move, but never below the middle.
TEST(BaccaratGameController, RearmsTheSliderAfterAnAdvert) {
  for (const auto& [slid, wager] : {std::pair{0.1, "50"}, std::pair{0.8, "80"}}) {
    SCOPED_TRACE(wager);
    AtTable(1200, [&](lab::Driver& app) {
      app.Slide("slider", slid);
      Messenger::Broadcast(MessengerDefine::RequestGetMoneyAfterWatchAds);
      app.Settle();
      EXPECT_EQ(BaseGameScene::Instance->Find<Text>("wagerSlider/sliderAmount").GetText(), wager);
      EXPECT_TRUE(app.CanTap("deal"));
    });
  }
}

// A won Tie bet is kept as the banner shows it, nine wagers; any other coup by what it brought in
// all, so a Player win beside a lost Tie bet brings nothing.
TEST(BaccaratGameController, KeepsTheBiggestWinOfATieBetAndOtherwiseTheNet) {
  const struct {
    const char* cards;
    bool isTieBet;
    int biggest;
  } cases[] = {{PLAYER_WINS, false, 100}, {PLAYER_WINS, true, 0}, {TIE, true, 900}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cards);
    AtTable(1200, [&](lab::Driver& app) {
      app.Play({"pace2"});
      if (c.isTieBet) app.Play({"tieBet"});
      app.Slide("slider", 1);  // a twelfth: 100
      app.Cards(Ids(c.cards));
      app.Play({"deal"});
      app.Settle();
      EXPECT_EQ(StatController::Baccarat().Get(Stats::BIGGEST_WIN), c.biggest);
    });
  }
}

// A won Tie bet is paid a pile of the wager beside the Player stake and one for each time it pays
// in a row beside the Tie stake, each flying in as one in a chip's flight: the last stands a good
// while before the chips are gathered.
TEST(BaccaratGameController, LaysATieWinsPilesWellBeforeTheyAreGathered) {
  AtTable(1200, [](lab::Driver& app) {
    app.Play({"pace2", "tieBet"});
    app.Slide("slider", 1);
    app.Cards(Ids(TIE));
    app.Tap("deal");
    // Both stakes, the Player's win and the Tie's, a chip of 100 each, at rest.
    const size_t piles =
        3 + static_cast<size_t>(BACCARAT_TIE_PAYS.Pay(BaccaratOutcome::Tie).ToInt64());
    std::map<long, int> laid;
    for (double waited = 0; waited < 20 && laid.size() != piles; waited += 0.05) {
      const std::map<long, int> before = StacksWithin("chipLayer");
      app.Wait(0.05);
      if (StacksWithin("chipLayer") == before) laid = before;
    }
    ASSERT_EQ(laid.size(), piles) << testing::PrintToString(StacksWithin("chipLayer"));
    app.Wait(0.8);
    EXPECT_EQ(StacksWithin("chipLayer"), laid) << "gathered too soon";
    EXPECT_THAT(lab::ChipsOverlapping(), testing::IsEmpty());
  });
}

// The wager on the slider is not yet bet: the balance shows the whole bankroll until Deal takes
// the stakes, and then the bankroll left.
TEST(BaccaratGameController, TheBalanceShowsTheBankrollUntilTheDeal) {
  AtTable(1200, [](lab::Driver& app) {
    app.Play({"pace2", "tieBet"});
    app.Slide("slider", 1);  // 100 on the Player and 100 on the Tie
    app.Wait(1);
    EXPECT_EQ(PanelAmount("userMoneyPanel"), 1200);
    app.Cards(Ids(BANKER_WINS));
    app.Tap("deal");
    app.Wait(1.5);
    EXPECT_EQ(PanelAmount("userMoneyPanel"), 1000);
  });
}

}  // namespace
}  // namespace quenby
