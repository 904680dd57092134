#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "app/catalogue/game_catalogue.h"
#include "app/constants/game_setting.h"
#include "app/sound/audio_name.h"
#include "app/store/player_pref_key.h"
#include "app/text/money_text.h"
#include "app/wallet/user_controller.h"
#include "app/widgets/card_view.h"
#include "app/widgets/speed_panel_controller.h"
#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "engine/ui/controls.h"
#include "engine/ui/scenes.h"
#include "lab/screen.h"
#include "lab/temp_folder.h"
#include "services/ads/ads_manager.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

// Three sevens against king high.
const CardIds SEVENS = Ids("Kc Qd 8s 5h 3c  7s 7h 2d  7c 9d");

TEST(Boston5Client, PlaysTheWorkedRoundAndDealsOnceWhateverIsTapped) {
  RunApp({.table = "Boston5"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(SEVENS);
    app.Play({"chip2", "ok", "enterBet"});
    EXPECT_EQ(app.Bankroll(), 1000 - 40 + 20);
    app.Play({"raise"});
    EXPECT_EQ(app.Bankroll(), 1100);

    app.Cards(SEVENS);
    EXPECT_EQ(UserController::GetInstance().LastBet(0), GameSetting::DEFAULT_BET_MONEY)
        << "the wallet's last bet is only read";
    app.Play({"lastBet", "ok"});
    app.Tap("noBet");
    EXPECT_FALSE(app.CanTap("noBet")) << "the answer stays open to a second tap";
    EXPECT_FALSE(app.CanTap("chip2"));
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1100 - 30);
    EXPECT_TRUE(BaseGameScene::Instance->IsGamePlaying());
  });
}

// The table has no Rebet: it offers Last Bet alone when it opens, after Clear and after a hand.
// Last Bet lays the ante last laid, also one that was cleared.
TEST(Boston5Client, OffersLastBetAlone) {
  RunApp({.table = "Boston5"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Settle();
    EXPECT_TRUE(app.CanTap("lastBet"));
    EXPECT_FALSE(app.CanTap("rebet"));
    app.Play({"chip2", "clear"});
    EXPECT_TRUE(app.CanTap("lastBet"));
    EXPECT_FALSE(app.CanTap("rebet"));
    app.Play({"lastBet"});
    EXPECT_EQ(BaseGameScene::Instance->Find<Text>("currentBetPanel/moneyText").GetText(), "30")
        << "Last Bet lays again the ante that was cleared";
    app.Play({"clear"});
    app.Cards(SEVENS);
    app.Play({"chip2", "ok", "noBet", "raise"});
    EXPECT_TRUE(app.CanTap("lastBet"));
    EXPECT_FALSE(app.CanTap("rebet"));
  });
}

// The bonus is told by its chips alone, and the lose banner names no amount.
TEST(Boston5Client, ALostHandIsToldWithoutWordsOfItsOwn) {
  RunApp({.table = "Boston5"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("Kc Kd Ks 5h 3c  7s 8h 2d  4c 9d"));
    app.Play({"chip2", "ok"});
    app.Tap("enterBet");
    const auto decides = [&] { return app.CanTap("raise") || app.CanTap("lastBet"); };
    std::vector<std::string> seen = TextsSeenUntil(app, decides);
    app.Tap("raise");
    std::ranges::copy(TextsSeenUntil(app, decides), std::back_inserter(seen));
    EXPECT_THAT(seen, testing::Contains("You lose"));
    EXPECT_THAT(seen, testing::Not(testing::Contains("No Three Card Bonus")));
    EXPECT_THAT(seen, testing::Not(testing::Contains(testing::HasSubstr("You lose "))));
    EXPECT_EQ(app.Bankroll(), 1000 - 60);
  });
}

// The banner alone tells how the hand ended: no sound goes with a win, a loss or a draw.
TEST(Boston5Client, TellsTheResultWithoutASound) {
  for (const char* cards : {"Kc Kd Ks 5h 3c  7s 8h 2d  4c 9d", "2c 3d 5h 8s 9c  Ks Kd 5c  4c 7d",
                            "2c 3d 5h 8s 9c  2d 3h 5s  8d 9h"}) {
    RunApp({.table = "Boston5"}, [cards](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids(cards));
      app.Play({"chip2", "ok", "noBet"});
      const EffectsHeard ear;
      app.Tap("raise");
      SecondsUntil(app, [&app] { return app.CanTap("lastBet"); });
      ASSERT_TRUE(app.CanTap("lastBet")) << cards;
      for (const char* sound :
           {AudioName::WIN, AudioName::BIG_WIN, AudioName::LOSE, AudioName::DRAW}) {
        EXPECT_EQ(ear.Count(sound), 0U) << cards << " " << sound;
      }
    });
  }
}

TEST(Boston5Client, TestsTheThreeAntesWithTheBonusAndTheSecondWager) {
  RunApp({.table = "Boston5"}, [](lab::Driver& app) {
    app.SetBankroll(35);
    app.Play({"chip2", "ok", "enterBet"});  // 40 with the bonus
    const Decimal refilled = app.Bankroll();
    EXPECT_GT(refilled, 35);
    app.Play({"dialogOk"});
    app.Cards(SEVENS);
    app.Play({"noBet"});
    EXPECT_EQ(app.Bankroll(), refilled - 30);
    app.SetBankroll(5);
    app.Play({"raise"});  // 20
    EXPECT_GT(app.Bankroll(), 5);
    app.Play({"dialogOk"});
    EXPECT_TRUE(app.CanTap("raise")) << "the refused wager is still to be made";
  });
}

// A hand has no fold, so one whose second wager falls short of the bankroll by more than any
// refill brings is not dealt: betting goes back to the ante, with the chips for a smaller bet. A
// shortfall that refills can make up is asked for at the wager, as above.
TEST(Boston5Client, DealsNoHandWhoseSecondWagerNoRefillCouldCover) {
  const struct {
    int64_t bankroll;  // For antes of a billion: 3 billion laid, 2 billion owed later.
    bool dealt;
  } cases[] = {{4'500'000'000, true}, {3'500'000'000, false}};
  for (const auto& c : cases) {
    RunApp({.table = "Boston5"}, [&](lab::Driver& app) {
      app.SetBankroll(c.bankroll);
      app.Settle();
      app.Cards(SEVENS);
      app.Play({"chip9", "ok", "noBet"});
      EXPECT_EQ(BaseGameScene::Instance->IsGamePlaying(), c.dealt) << c.bankroll;
      if (c.dealt) return;
      EXPECT_TRUE(app.Shows("Please consider lower your bet")) << c.bankroll;
      app.Play({"dialogOk"});
      EXPECT_TRUE(app.CanTap("lastBet")) << c.bankroll;
      EXPECT_TRUE(app.CanTap("chip9")) << c.bankroll;
      EXPECT_EQ(PanelMoney("userMoneyPanel"), Utility::ConvertToKM(app.Bankroll().Round()))
          << c.bankroll;
    });
  }
}

// The table has no speed: a pace stored for it at the fastest changes none of its waits, and no
// speed control is offered during a hand.
TEST(Boston5Client, KeepsOnePaceWhateverSpeedIsStored) {
  RunAtSpeedLevel("Boston5", GameType::BOSTON_5, SpeedPanelController::TOP_LEVEL,
                  [](lab::Driver& app) {
                    app.SetBankroll(1000);
                    app.Settle();
                    EXPECT_EQ(BaseGameScene::Instance->GetGameSpeed(), 1);
                    app.Play({"chip2"});
                    app.Tap("clear");
                    EXPECT_TRUE(IsAwayFor(app, "lastBet", 0.9, 1.1));
                    app.Tap("lastBet");
                    EXPECT_TRUE(IsAwayFor(app, "ok", 0.45, 0.55));
                    app.Cards(SEVENS);
                    app.Play({"ok", "noBet"});
                    EXPECT_TRUE(app.CanTap("raise"));
                    EXPECT_FALSE(app.CanTap("speedPanel"));
                  });
}

// The hands keep their names while the cards are swept.
TEST(Boston5Client, NamesTheHandsUntilTheCardsAreSwept) {
  RunApp({.table = "Boston5"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(SEVENS);
    app.Play({"chip2", "ok", "noBet"});
    app.Tap("raise");
    const auto named = [] {
      return Scenes::Root().Find("userHand").IsShown() &&
             Scenes::Root().Find("dealerHand").IsShown();
    };
    SecondsUntil(app, named);
    ASSERT_TRUE(named());
    SecondsUntil(app, CardsMoved());
    EXPECT_TRUE(named());
  });
}

// The chips set off half a second after the banner, and the cards half a second after them,
// whatever the chips' flight. A won hand lays no winnings: its chips go home as they lie. The hand
// counts no hand of poker.
TEST(Boston5Client, TheCardsGoASecondAfterTheBanner) {
  const struct {
    const char* cards;
    const char* banner;
  } HANDS[] = {{"Kc Kd Ks 5h 3c  7s 8h 2d  4c 9d", "loseBanner"},
               {"Kc Qd 8s 5h 3c  7s 7h 2d  7c 9d", "winBanner"}};
  for (const auto& hand : HANDS) {
    SCOPED_TRACE(hand.banner);
    RunApp({.table = "Boston5"}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids(hand.cards));
      app.Play({"chip2", "ok", "noBet"});
      app.Tap("raise");
      SecondsUntil(app, [&] { return Scenes::Root().Find(hand.banner).IsShown(); });
      const double banner = Clock::Time();
      EXPECT_THAT(ChipsAppearing(app, CardsMoved()), testing::IsEmpty());
      EXPECT_NEAR(Clock::Time() - banner, 1, 0.03);
      app.Settle();
      EXPECT_EQ(StatController::Boston5().Get(Stats::HIGH_CARD, 0), 0);
    });
  }
}

// Each hand's end asks the advert gate, as for a hand that was not lost, though it counts nothing
// towards the rate prompt. The first ask only starts the gate's clock, so an ask of our own a few
// seconds later passes its interval of a second only if the table asked first.
TEST(Boston5Client, EachHandsEndAsksTheAdvertGate) {
  RunApp({.table = "Boston5"}, [](lab::Driver& app) {
    app.Wait(1);
    AdsManager& ads = AdsManager::GetInstance();
    ads.ForceShowAds();
    ads.SetInterstitialAdsInterval(1);
    app.SetBankroll(1000);
    app.Cards(Ids("Kc Kd Ks 5h 3c  7s 8h 2d  4c 9d"));
    app.Play({"chip2", "ok", "noBet"});
    app.Tap("raise");
    app.Settle();
    app.Wait(2);
    EXPECT_TRUE(ads.CheckAndShowInterstitialAds(false));
  });
}

// How many chips stand on the felt.
long ChipsShown() {
  const std::vector<Node> chips = Scenes::Root().Find("chipLayer").Children();
  return std::ranges::count_if(chips, [](const Node& chip) { return chip.IsShown(); });
}

// A flush pays the bonus four times over, laid as four stacks of an ante each, side by side: with
// an ante of 5, four chips of 5 beside the bonus's one, where one run of the winnings would be two
// of 10.
TEST(Boston5Client, PaysTheBonusAPileForEachAnteItWins) {
  RunApp({.table = "Boston5"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("Kc Qd 8s 5d 3c  2h 7h Jh  4c 9d"));
    app.Play({"chip1", "ok"});
    const auto antes = ChipsShown();
    const size_t stacks = StacksWithin("chipLayer").size();
    app.Play({"enterBet"});
    ASSERT_TRUE(app.CanTap("raise"));
    EXPECT_EQ(ChipsShown() - antes, 1 + 4) << "the bonus and its winnings";
    EXPECT_EQ(StacksWithin("chipLayer").size(), stacks + 1 + 4) << "each stack stands apart";
  });
}

// The bonus's winnings are laid a fifth of a second after each other, and their amount floats up
// a fifth of a second after the last sets off.
TEST(Boston5Client, TheBonusWinFloatsAFifthAfterItsLastStack) {
  RunApp({.table = "Boston5"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("Kc Qd 8s 5d 3c  2h 7h Jh  4c 9d"));
    app.Play({"chip1", "ok"});
    const Node floating = Scenes::Root().Find("floatingWin");
    app.Tap("enterBet");
    app.Wait(0.6);  // the bonus's own stake is laid
    auto before = ChipsShown();
    std::vector<double> laid;
    double floats = -1;
    for (int frame = 0; frame < 600 && floats < 0; ++frame) {
      if (ChipsShown() > before) laid.push_back(Clock::Time());
      before = ChipsShown();
      if (floating.IsShown() && floating.Alpha() > 0) floats = Clock::Time();
      app.Wait(1.0 / 60);
    }
    ASSERT_EQ(laid.size(), 4u);
    for (size_t stack = 1; stack < laid.size(); ++stack) {
      EXPECT_NEAR(laid[stack] - laid[stack - 1], 0.2, 0.02);
    }
    EXPECT_NEAR(floats - laid.back(), 0.2, 0.02);
  });
}

bool MarkerOn(const char* spot) {
  const Vec2 marker = Scenes::Root().Find("trail").WorldPosition();
  const Vec2 target = Scenes::Root().Find(spot).WorldPosition();
  return Scenes::Root().Find("trail").IsShown() && std::abs(marker.x - target.x) < 1 &&
         std::abs(marker.y - target.y) < 1;
}

// The marker stays on the bonus while the second wager is asked for. The wager's chips and the
// panels follow the tap: the bet panel shows the five antes of the hand, the won bonus no longer,
// and the balance the bankroll less the wager. Half a second later the marker moves to the wager
// as the engine takes it.
TEST(Boston5Client, LaysTheSecondWagerAsItIsTapped) {
  RunApp({.table = "Boston5"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(SEVENS);
    app.Play({"chip2", "ok", "enterBet"});
    EXPECT_TRUE(MarkerOn("bonusSpot"));
    const Decimal before = app.Bankroll();
    app.Tap("raise");
    app.Wait(0.35);
    EXPECT_EQ(app.Bankroll(), before);
    EXPECT_TRUE(MarkerOn("bonusSpot"));
    EXPECT_LT(std::stoi(PanelMoney("userMoneyPanel")), before);
    EXPECT_GT(std::stoi(PanelMoney("currentBetPanel")), 40);
    app.Wait(0.3);
    EXPECT_NE(app.Bankroll(), before);
    EXPECT_TRUE(MarkerOn("secondWager1Spot"));
    app.Wait(0.5);  // once the panels have counted
    EXPECT_EQ(PanelMoney("userMoneyPanel"), (before - 20).ToString());
    EXPECT_EQ(PanelMoney("currentBetPanel"), "50");
  });
}

// As the cards are swept the marker goes back to the ante, a fifth of a second before the ante is
// asked for again.
TEST(Boston5Client, TheMarkerIsBackOnTheAnteBeforeTheBettingOpens) {
  RunApp({.table = "Boston5"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(SEVENS);
    app.Play({"chip2", "ok", "noBet"});
    app.Tap("raise");
    SecondsUntil(app, [] { return Scenes::Root().Find("winBanner").IsShown(); });
    const double marked = SecondsTheAnteIsMarkedBeforeLastBet(app);
    ASSERT_GE(marked, 0);
    EXPECT_NEAR(marked, 0.2, 0.05);
  });
}

// A won hand's money reaches the balance as the cards are swept, a fifth of a second before Last
// Bet is offered, and not as its chips go home.
TEST(Boston5Client, AWinReachesTheBalanceAsTheCardsAreSwept) {
  RunApp({.table = "Boston5"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(SEVENS);
    app.Play({"chip2", "ok", "noBet"});
    app.Tap("raise");
    SecondsUntil(app, [&] { return app.Shows("You win 40"); });
    const auto balance = [] {
      return std::stoi(BaseGameScene::Instance->Find<Text>("userMoneyPanel/moneyText").GetText());
    };
    const int before = balance();
    SecondsUntil(app, [&] { return balance() > before; });
    // The count shows its first step a few hundredths in.
    const double later = SecondsUntil(app, [&] { return app.CanTap("lastBet"); });
    EXPECT_GT(later, 0.12);
    EXPECT_LT(later, 0.25);
  });
}

// Without the bonus the hand is dealt at once; the bonus's chips lie half a second first.
TEST(Boston5Client, DealsAtOnceWithoutTheBonus) {
  RunApp({.table = "Boston5"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(SEVENS);
    app.Play({"chip2", "ok"});
    app.Tap("noBet");
    app.Wait(0.05);
    EXPECT_EQ(app.Bankroll(), 1000 - 30);
    app.Settle();
    app.Play({"raise"});
    app.Settle();
    app.Cards(SEVENS);
    const Decimal before = app.Bankroll();
    app.Play({"lastBet", "ok"});
    app.Tap("enterBet");
    app.Wait(0.4);
    EXPECT_EQ(app.Bankroll(), before);
    app.Wait(0.2);
    EXPECT_NE(app.Bankroll(), before);
  });
}

// The player's first three cards turn a tenth of a second apart, and the second wager is asked a
// tenth after the third.
TEST(Boston5Client, AsksTheSecondWagerATenthAfterTheThirdCardTurns) {
  RunApp({.table = "Boston5"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(SEVENS);
    app.Play({"chip2", "ok"});
    const EffectsHeard ear;
    app.Tap("noBet");
    std::vector<long> at;
    long frame = 0;
    for (; frame < 600 && !app.CanTap("raise"); ++frame) {
      if (ear.Count(AudioName::CARD_FLIP) > at.size()) at.push_back(frame);
      app.Wait(1.0 / 60);
    }
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[1] - at[0], 6);
    EXPECT_EQ(at[2] - at[1], 6);
    EXPECT_EQ(frame - at[2], 6);
  });
}

// The player's cards are dealt before the dealer's.
TEST(Boston5Client, DealsThePlayersRowFirst) {
  RunApp({.table = "Boston5"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(SEVENS);
    app.Play({"chip2", "ok"});
    app.Tap("noBet");
    std::vector<const CardView*> cards;
    for (int step = 0; step < 200 && cards.empty(); ++step) {
      app.Wait(0.01);
      cards = CardsOnScreen();
    }
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards.front()->ID(), Ids("7s").front());
  });
}

TEST(Boston5Client, IsTheTableOfItsGameTypeAndHasAnEditionOfItsOwn) {
  RunApp({.game = "Boston5"}, [](lab::Driver& app) {
    EXPECT_EQ(app.Scene(), "Boston5");
    EXPECT_EQ(Utility::GetGameSceneNameFromGameType(GameType::BOSTON_5), "Boston5");
    EXPECT_EQ(Utility::GetGameName(), "Boston 5");
  });
}

}  // namespace
}  // namespace quenby
