#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "app/catalogue/game_catalogue.h"
#include "app/sound/audio_name.h"
#include "app/store/my_player_data_saver.h"
#include "app/store/player_pref_key.h"
#include "app/widgets/card_view.h"
#include "cards/card_text.h"
#include "engine/ui/scenes.h"
#include "games/holdem_dealer/ultimate/ultimate_records.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

using enum UltimateTexasHoldemVariant;
using testing::Contains;
using testing::Not;

constexpr char TABLE[] = "UltimateTexasHoldem";

// The player's two cards, the board, and the dealer's two.
const CardIds RIVER_FLUSH = Ids("Ah Jh  Qh 9h 2c Tc 4h  Qd 9c");
const CardIds FLOPPED_FLUSH = Ids("Ah Kh  Qh 9h 2h Tc 4s  Qd 9c");

void AtTable(UltimateTexasHoldemVariant variant, const std::function<void(lab::Driver&)>& body) {
  const lab::TempFolder data;
  PrepareStore(data, [&](Store& store) {
    store.SetInt(PlayerPrefKey::GameVariantOption, static_cast<int>(variant));
  });
  RunApp({.table = TABLE, .dataFolder = data.Path()}, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    body(app);
  });
}

// Deals the cards on an ante of 25 and no side bet.
void DealWithoutSideBets(lab::Driver& app, const CardIds& cards) {
  app.Cards(cards);
  app.Play({"chip3", "ok"});
  while (app.CanTap("noBet")) app.Play({"noBet"});
}

// Stakes 10 on the side bet that is being asked.
void BetTen(lab::Driver& app) {
  app.Play({"enterBet", "chip2"});
  app.Play({app.CanTap("ok") ? "ok" : "deal"});
}

void Flip(lab::Driver& app, const std::string& option) {
  app.Play({"settings", option, "close"});
}

// Whether the text comes up before the hand ends.
bool ComesToShow(lab::Driver& app, const std::string& text) {
  while (BaseGameScene::Instance->IsGamePlaying() && !app.Shows(text)) app.Wait(0.25);
  return app.Shows(text);
}

TEST(UltimateTexasHoldemClient, ShowsEachBetInTurnAndCountsTheHand) {
  AtTable(Standard, [](lab::Driver& app) {
    app.Cards(RIVER_FLUSH);
    app.Play({"chip3", "ok"});
    for (int sideBet = 0; sideBet < 4; ++sideBet) BetTen(app);
    EXPECT_EQ(std::ranges::count(app.Texts(), "Hint ▼"), 2);
    app.Tap("bet4");

    const Decimal net = -2 + 70 - 10 - 10 + 200 + 25 + Decimal(75) / 2 + 100;
    EXPECT_EQ(app.Bankroll(), 1000 + net);
    for (const char* text : {"Trips Win +80", "No six card bonus win", "AJ suited 210",
                             "Lose Bad Beat", "Blind Win +"}) {
      EXPECT_TRUE(ComesToShow(app, text)) << text;
    }
    app.Settle();
    EXPECT_EQ(StatController::UltimateTexasHoldem().Get(Stats::CHIP_WIN), net);
    EXPECT_EQ(StatController::UltimateTexasHoldem().Get(Stats::FLUSH), 1);
  });
}

// With side bets only, the opening passes the ante by as its OK would, and trips are asked a
// quarter of a second later.
TEST(UltimateTexasHoldemClient, WithSideBetsOnlyOpensOnTripsAfterItsPause) {
  const lab::TempFolder data;
  StoreSideBetsOnly(data, GameType::ULTIMATE_TEXAS_HOLDEM);
  RunApp({.dataFolder = data.Path()}, [](lab::Driver& app) {
    app.Open(TABLE);
    // The trail goes straight to the trips as the chip bar comes.
    EXPECT_NEAR(SecondsUntil(app, [] { return TrailCircles("tripsSpot"); }), 0.25, 0.12);
    EXPECT_NEAR(SecondsUntil(app, [&] { return app.CanTap("enterBet"); }), 0.2 + 1.25 + 0.25, 0.12);
  });
}

// The dealer's hand, framed last, stays framed through the result, whoever wins.
TEST(UltimateTexasHoldemClient, TheDealersHandStaysFramedThroughTheResult) {
  AtTable(Standard, [](lab::Driver& app) {
    DealWithoutSideBets(app, RIVER_FLUSH);
    app.Play({"check", "check"});
    app.Tap("bet1");
    ASSERT_TRUE(ComesToShow(app, "You win"));
    EXPECT_TRUE(CardFramed(Ids("Qd")[0], "enemyFrame"));
    EXPECT_FALSE(CardFramed(Ids("Ah")[0], "userFrame"));
    app.Settle();
  });
}

// The player's best five stay lit while the dealer's cards turn, until the dealer's are lit; with
// hand names off, so do a six card bonus's, from its reveal on.
TEST(UltimateTexasHoldemClient, TheLitCardsStayLitWhileTheDealersCardsTurn) {
  const struct {
    bool namesHands;
    bool betsSixCard;
    CardIds cards;
    const char* lit;
    const char* dealerCard;
  } cases[] = {{true, false, RIVER_FLUSH, "Ah", "Qd"},
               {false, true, Ids("As Ah  Ad 5c 9d Jc Kh  2s 7h"), "As", "2s"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lit);
    AtTable(Standard, [&](lab::Driver& app) {
      Store::GetInstance().SetInt(SharedOptions::ShowHandRank().key, c.namesHands);
      app.Cards(c.cards);
      app.Play({"chip3", "ok"});
      while (app.CanTap("noBet") && !app.CanTap("Bet Six Card")) app.Play({"noBet"});
      c.betsSixCard ? BetTen(app) : app.Play({"noBet"});
      while (app.CanTap("noBet")) app.Play({"noBet"});
      app.Play({"check", "check"});
      app.Tap("bet1");
      // As the dealer's first card shows its face.
      const int dealerCard = Ids(c.dealerCard)[0];
      SecondsUntil(app, [&] {
        return std::ranges::any_of(CardsOnScreen(), [&](const CardView* card) {
          return card->ID() == dealerCard && card->IsFaceShown();
        });
      });
      EXPECT_TRUE(CardFramed(Ids(c.lit)[0], "userFrame"));
      EXPECT_FALSE(CardFramed(dealerCard, "enemyFrame"));
      app.Settle();
    });
  }
}

// Each street's decisions come up from clear over half a second, at every speed.
// The felt names the table, unless the rule set has a name of its own; the top bar names the rule
// set alone.
TEST(UltimateTexasHoldemClient, PrintsTheTablesNameOnTheFeltUnlessTheRulesHaveTheirOwn) {
  const struct {
    UltimateTexasHoldemVariant variant;
    const char* lettering;
    const char* topBar;
  } cases[] = {{Standard, "Ultimate Poker", "You're playing: \nStandard rule"},
               {Florida, "Ultimate Poker", "You're playing: \nFlorida variant"},
               {DjWild, "DJ Wild", "You're playing: \nDJ Wild"}};
  for (const auto& [variant, lettering, topBar] : cases) {
    AtTable(variant, [&](lab::Driver& app) {
      EXPECT_EQ(BaseGameScene::Instance->GetNode().Get("lettering").AsString(), lettering)
          << static_cast<int>(variant);
      EXPECT_THAT(app.Texts(), Contains(topBar));
    });
  }
}

TEST(UltimateTexasHoldemClient, FadesInTheDecisions) {
  AtTable(Standard, [](lab::Driver& app) {
    DealWithoutSideBets(app, RIVER_FLUSH);
    app.Tap("check");
    const Node bar = BaseGameScene::Instance->Find("actionBar");
    while (!app.CanTap("bet2")) app.Wait(1.0 / 60);
    EXPECT_LT(bar.Alpha(), 0.2);
    app.Wait(0.25);
    EXPECT_GT(bar.Alpha(), 0.3);
    EXPECT_LT(bar.Alpha(), 0.7);
    app.Wait(0.3);
    EXPECT_DOUBLE_EQ(bar.Alpha(), 1);
  });
}

// With hints on, the advised bet's mark hops 10 high over its button.
TEST(UltimateTexasHoldemClient, TheHintsMarkHopsTenHigh) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) {
    store.SetInt(PlayerPrefKey::UltimateTexasHoldemTrainModeOption, 1);
  });
  RunApp({.table = TABLE, .dataFolder = data.Path()}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    DealWithoutSideBets(app, FLOPPED_FLUSH);
    app.Wait(0.5);
    const Node bar = BaseGameScene::Instance->Find("actionBar");
    EXPECT_EQ(bar.Get("hint").AsString(), "bet4 bet3 bet2");
    EXPECT_EQ(bar.Get("hintJump").AsDouble(), 10);
  });
}

// The hint control is there whenever the player is to act. At a decision it marks the advice at
// once, ahead of the marks that come by themselves; between hands, or with hints off, it marks
// nothing.
TEST(UltimateTexasHoldemClient, TheHintControlMarksTheAdviceOfTheDecision) {
  AtTable(Standard, [](lab::Driver& app) {
    const Node bar = BaseGameScene::Instance->Find("actionBar");
    app.Play({"hintControl"});
    EXPECT_EQ(bar.Get("hint").AsString(), "") << "between hands";
    app.Cards(FLOPPED_FLUSH);
    app.Play({"chip3", "ok"});
    while (app.CanTap("noBet")) app.Play({"noBet"});
    SecondsUntil(app, [&] { return app.CanTap("hintControl"); });
    EXPECT_EQ(TapsHeard(app, "hintControl"), 1u);
    EXPECT_EQ(bar.Get("hint").AsString(), "bet4 bet3 bet2");
    app.Play({"settings", "optionHints", "close", "hintControl"});
    EXPECT_EQ(bar.Get("hint").AsString(), "");
    app.Tap("bet4");
    EXPECT_FALSE(app.CanTap("hintControl")) << "while the hand ends";
    app.Settle();
  });
}

// The dealer's king high does not qualify, so the ante comes back before the loss. At the slowest
// pace the notice stands 1.25 and its chips move 1, both scaled, and the banner follows half a
// second of the clock later.
TEST(UltimateTexasHoldemClient, ALossAfterTheAntesPushWaitsHalfASecondAtAnyPace) {
  AtTable(Standard, [](lab::Driver& app) {
    DealWithoutSideBets(app, Ids("7s 2d  3s 5d 9c Jh 4c  Kh Qc"));
    while (BaseGameScene::Instance->GetGameSpeed() < 1.5) app.Tap("speedPanel");
    app.Play({"check", "check"});
    app.Tap("bet1");
    while (!app.Shows("Ante push")) app.Wait(1.0 / 60);
    double seconds = 0;
    for (; !app.Shows("You lose") && seconds < 10; seconds += 1.0 / 60) app.Wait(1.0 / 60);
    EXPECT_NEAR(seconds, (1.25 + 1) * 1.55 + 0.5, 0.1);
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 25 - 25);
  });
}

// Against a dealer without a pair the ante's push notice leaves over 0.7 s.
TEST(UltimateTexasHoldemClient, TheAntesPushNoticeFadesOutSlowerThanIn) {
  AtTable(Standard, [](lab::Driver& app) {
    DealWithoutSideBets(app, Ids("7s 2d  3s 5d 9c Jh 4c  Kh Qc"));
    app.Tap("bet4");
    EXPECT_NEAR(FadeOutTime(app, "pushCaption", "Ante push"), 0.7, 0.05);
  });
}

// The player's flush loses to the dealer's full house and wins 8 to 1 on the odds, which are
// told while the ante and the play bet still lie on the felt.
TEST(UltimateTexasHoldemClient, HeadsUpTellsTheLosingOddsBeforeTheLostChipsGo) {
  AtTable(HeadUp, [](lab::Driver& app) {
    DealWithoutSideBets(app, Ids("5h 3h  Qh 9h Qc 2h 4s  Qd 9c"));
    app.Play({"check", "check"});
    app.Tap("bet1");
    // The odds' row lights once the lose banner has stood 0.95 and made way for half a second.
    while (!app.Shows("You lose")) app.Wait(1.0 / 60);
    const int litUnderBanner = LitPayRows();
    const double lit = SecondsUntil(app, [&] { return LitPayRows() > litUnderBanner; });
    EXPECT_NEAR(lit, (0.95 + 0.5) * BaseGameScene::Instance->GetGameSpeed(), 0.05);
    EXPECT_TRUE(ComesToShow(app, "Odds Win +"));
    EXPECT_EQ(std::ranges::count(app.Texts(), "25"), 3) << testing::PrintToString(app.Texts());
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 75 + 25 + 8 * 25);
  });
}

// A full house pays the blind three times its stake: three stacks of 25, each standing apart,
// once the jackpot's news is read.
TEST(UltimateTexasHoldemClient, TheBlindPaysAStackOfItsStakeForEachTime) {
  AtTable(Standard, [](lab::Driver& app) {
    DealWithoutSideBets(app, Ids("Ah Kd  Ac Ad Ks 2c 3d  Qd 9c"));
    app.Tap("bet4");
    for (int beat = 0; beat < 200 && !app.Shows("Blind Win +"); ++beat) {
      if (app.CanTap("dialogOk")) app.Tap("dialogOk");
      app.Wait(0.1);
    }
    ASSERT_TRUE(app.Shows("Blind Win +"));
    const std::map<long, int> staked = StacksWithin("chipLayer");
    std::map<long, int> paid;
    for (double seconds = 0; seconds < 4 && paid.size() < staked.size() + 3; seconds += 0.1) {
      app.Wait(0.1);
      paid = StacksWithin("chipLayer");
    }
    std::vector<int> laid;
    for (const auto& [x, chips] : paid) {
      if (!staked.contains(x)) laid.push_back(chips);
    }
    EXPECT_EQ(laid, std::vector<int>(3, 1)) << testing::PrintToString(paid);
  });
}

TEST(UltimateTexasHoldemClient, AWonPlayBetGetsAStackOverEachOfItsStacks) {
  AtTable(Standard, [](lab::Driver& app) {
    DealWithoutSideBets(app, Ids("Ah Kd  Ac 8d 5s 2c Jd  9d 9c"));
    app.Tap("bet4");
    app.Wait(2);
    const Node play = Scenes::Root().Find("playSpot");
    const auto onPlay = [&] {
      return StacksWithin(play.WorldPosition(), Vec2{play.Size().x / 2, play.Size().y});
    };
    const std::map<long, int> staked = onPlay();
    ASSERT_EQ(staked.size(), 4u) << testing::PrintToString(staked);
    ASSERT_TRUE(ComesToShow(app, "You win 250"));
    app.Wait(0.5);
    // Each stack of the raise, one chip of 25, has one of its winnings over it.
    std::map<long, int> twice = staked;
    for (auto& [x, chips] : twice) chips *= 2;
    EXPECT_EQ(onPlay(), twice) << testing::PrintToString(staked);
  });
}

TEST(UltimateTexasHoldemClient, FloridaShowsTheWinningTripsOfAFoldedHand) {
  AtTable(Florida, [](lab::Driver& app) {
    app.Cards(FLOPPED_FLUSH);
    app.Play({"chip3", "ok"});
    BetTen(app);
    app.Play({"noBet", "noBet", "noBet", "check", "check"});
    app.Tap("fold");
    EXPECT_TRUE(ComesToShow(app, "Trips Win +90"));
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 50 + 80);  // a fold wins no jackpot
  });
}

// A side bet's words slide in and leave by themselves: the won ones 2.15 s after arriving, the
// lost ones 2.05 s after, however long the rest of the reveal takes.
TEST(UltimateTexasHoldemClient, SideBetWordsLeaveOnTheirOwnTime) {
  const struct {
    const char* words;
    CardIds cards;
    bool betsTrips;
    double life;
  } cases[] = {{"Player has AA", Ids("As Ah  2c 3d Qh 9s 7h  5s 4d"), false, 0.5 + 2.15},
               {"Trips Win +", RIVER_FLUSH, true, 0.5 + 2.15},
               {"Lose Trips bet", Ids("Ah 9s  9h 2c Tc 4d 7s  Qd 8c"), true, 0.5 + 2.05}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    AtTable(Standard, [&](lab::Driver& app) {
      app.Cards(c.cards);
      app.Play({"chip3", "ok"});
      // Trips are asked first and the hole card last.
      if (c.betsTrips) BetTen(app);
      while (app.CanTap("noBet") && !app.CanTap("Bet Hole Card")) app.Play({"noBet"});
      c.betsTrips ? app.Play({"noBet"}) : BetTen(app);
      app.Tap("bet4");
      SecondsUntil(app, [&] { return app.Shows(c.words); });
      ASSERT_TRUE(app.Shows(c.words));
      const double seconds = SecondsUntil(app, [&] { return !app.Shows(c.words); });
      EXPECT_NEAR(seconds, c.life, 0.06);
    });
  }
}

// A won six card bonus keeps its hand's name up for the pause after its win panel goes.
TEST(UltimateTexasHoldemClient, AWonSixCardKeepsItsHandsNameUntilItsRevealIsOver) {
  AtTable(Standard, [](lab::Driver& app) {
    app.Cards(Ids("As Ah  Ad 5c 9d Jc Kh  2s 7h"));
    app.Play({"chip3", "ok"});
    while (!app.CanTap("Bet Six Card")) app.Play({"noBet"});
    BetTen(app);
    app.Play({"noBet", "check", "check"});
    app.Tap("bet1");
    const Node panel = BaseGameScene::Instance->GetNode().Find("winPanel");
    const Node hand = BaseGameScene::Instance->GetNode().Find("handCaption");
    SecondsUntil(app, [&] { return panel.IsShown() && panel.Alpha() == 1; });
    SecondsUntil(app, [&] { return !panel.IsShown() || panel.Alpha() < 1; });
    ASSERT_TRUE(hand.IsShown());
    EXPECT_NEAR(SecondsUntil(app, [&] { return !hand.IsShown() || hand.Alpha() < 1; }), 1.35, 0.06);
    app.Settle();
  });
}

// The words drop into place from above over half a second with a little overshoot, whatever the
// pace; a won amount counts up from 0 on the way.
TEST(UltimateTexasHoldemClient, SideBetWordsDropIntoPlaceAWonAmountCountingUp) {
  const struct {
    const char* words;
    const char* caption;
    CardIds cards;
  } cases[] = {{"Trips Win +", "winCaption", RIVER_FLUSH},
               {"Lose Trips bet", "loseCaption", Ids("Ah 9s  9h 2c Tc 4d 7s  Qd 8c")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    AtTable(Standard, [&](lab::Driver& app) {
      app.Cards(c.cards);
      app.Play({"chip3", "ok"});
      BetTen(app);
      while (app.CanTap("noBet")) app.Play({"noBet"});
      app.Tap("bet4");
      const Text caption = Scenes::Root().Find<Text>(c.caption);
      SecondsUntil(app,
                   [&] { return caption.IsShown() && caption.GetText().starts_with(c.words); });
      const std::string first = caption.GetText();
      EXPECT_LT(caption.Offset().y, -50);
      double lowest = caption.Offset().y;
      for (int frame = 0; frame < 10; ++frame) {
        app.Wait(0.05);
        lowest = std::max(lowest, caption.Offset().y);
      }
      EXPECT_GT(lowest, 1);
      EXPECT_NEAR(caption.Offset().y, 0, 0.5);
      EXPECT_NEAR(caption.Alpha(), 1, 0.01);
      if (std::string(c.caption) == "winCaption") {
        EXPECT_LT(std::stoi(first.substr(first.find('+') + 1)), 80);
        EXPECT_EQ(caption.GetText(), "Trips Win +80");
      }
    });
  }
}

// The 88 Bonus tells the stake with its winnings, in its words, on the win panel and on the
// balance; the stake leaves the bet panel a second after the balance has taken it.
TEST(UltimateTexasHoldemClient, The88BonusTellsItsStakeWithItsWinnings) {
  AtTable(Holdem88, [](lab::Driver& app) {
    app.Cards(Ids("8h 2s  Kd 9c 4s Jh 3c  Qd 6c"));
    app.Play({"chip3", "ok"});
    ASSERT_TRUE(app.CanTap("Bet 88 Bonus"));
    BetTen(app);
    while (app.CanTap("noBet")) app.Play({"noBet"});
    app.Play({"check", "check"});
    const int balance = PanelAmount("userMoneyPanel");
    const int bet = PanelAmount("currentBetPanel");
    app.Tap("fold");
    const Node panel = Scenes::Root().Find("winPanel");
    Decimal shown = 0;
    bool told = false;
    std::optional<double> paidAt, takenOffAt;
    for (double t = 0; BaseGameScene::Instance->IsGamePlaying(); t += 0.05) {
      if (panel.IsShown()) shown = std::max(shown, WinPanelAmount());
      told |= app.Shows("One 8 in hole 30");
      if (!paidAt && PanelAmount("userMoneyPanel") == balance + 30) paidAt = t;
      if (!takenOffAt && PanelAmount("currentBetPanel") == bet - 10) takenOffAt = t;
      app.Wait(0.05);
    }
    EXPECT_TRUE(told);
    EXPECT_EQ(shown, 30);
    ASSERT_TRUE(paidAt && takenOffAt);
    EXPECT_GT(*takenOffAt - *paidAt, 0.5 * BaseGameScene::Instance->GetGameSpeed());
  });
}

TEST(UltimateTexasHoldemClient, AChangeOfVariantReturnsDeadStakesAndRenamesTheSpots) {
  AtTable(HeadUp, [](lab::Driver& app) {
    app.Play({"chip3", "ok", "enterBet", "chip2"});
    app.Play({"settings", "changeVariant", "Hold'em 88", "confirm", "close"});
    EXPECT_TRUE(app.CanTap("Bet 88 Bonus"));
    EXPECT_THAT(app.Texts(), Contains("950"));
    EXPECT_THAT(app.Texts(), Contains("BLIND"));
    for (int sideBet = 0; sideBet < 4; ++sideBet) BetTen(app);

    // DJ Wild is a game of its own: its table opens afresh, and every chip laid comes back.
    app.Play({"settings", "changeVariant", "DJ Wild", "confirm"});
    EXPECT_EQ(PanelAmount("userMoneyPanel"), 1000);
    EXPECT_EQ(PanelAmount("currentBetPanel"), 0);
    EXPECT_TRUE(app.CanTap("rebet"));
    app.Cards(Ids("Qh 5s  Qd 6d  Jo 9c  2c Ks  7h 3d"));
    app.Play({"chip3", "ok"});
    BetTen(app);
    EXPECT_TRUE(app.Shows("Four of Queen"));
    EXPECT_EQ(app.Bankroll(), 940 + 70);
    app.Play({"play"});
    EXPECT_EQ(app.Bankroll(), 1000 + 60 + 25 + 100 + 50);
    EXPECT_EQ(StatController::DjWild().Get(Stats::WILD_HAND), 1);
    EXPECT_EQ(StatController::DjWild().Get(Stats::FOUR_OF_KIND), 1);

    app.Open(TABLE);
    app.Settle();
    EXPECT_TRUE(app.Shows("TRIPS NATURAL"));
  });
}

// Heads Up names the blind's spot for its odds bet; Jackpot Hold'em lays the blind on its X-tra
// area, named as its pays are, and no blind area is seen.
TEST(UltimateTexasHoldemClient, TheBlindSpotIsNamedForTheOddsInHeadsUpAndXtraInJackpotHoldem) {
  AtTable(HeadUp, [](lab::Driver& app) {
    EXPECT_THAT(app.Texts(), Contains("OODS"));
    app.Play({"settings", "changeVariant", "Jackpot Hold 'Em", "confirm", "close"});
    EXPECT_THAT(app.Texts(), Not(Contains("BLIND")));
    EXPECT_EQ(std::ranges::count(app.Texts(), std::string("X-TRA")), 2);
  });
}

// The trips question and the trips pay rows go by the variant's name for the bet; the rows of
// every variant but DJ Wild are the trips bet's.
TEST(UltimateTexasHoldemClient, TheTripsQuestionAndPayRowsGoByTheVariantsName) {
  struct Case {
    UltimateTexasHoldemVariant variant;
    const char* asked;
    const char* title;
    const char* rows;
  };
  for (const Case& c : {Case{Standard, "Trips bet", "TRIPS", "TRIPS BET"},
                        Case{HeadUp, "Trips bet", "TRIPS", "TRIPS BET"},
                        Case{JackPotHoldem, "Player bonus", "PLAYER BONUS", "TRIPS BET"},
                        Case{Holdem88, "7 card bonus", "7 CARD BONUS", "TRIPS BET"},
                        Case{DjWild, "Trips bet", "TRIPS", "TRIPS NATURAL"}}) {
    SCOPED_TRACE(c.asked);
    AtTable(c.variant, [&](lab::Driver& app) {
      app.Play({"chip3", "ok"});
      if (c.variant == Holdem88) app.Play({"noBet"});
      EXPECT_TRUE(app.CanTap("Bet " + std::string(c.asked)));
      EXPECT_TRUE(app.CanTap("No " + std::string(c.asked)));
      const std::vector<std::string> texts = app.Texts();
      const auto title = std::ranges::find(texts, std::string(c.title));
      ASSERT_NE(title, texts.end());
      ASSERT_NE(title + 1, texts.end());
      EXPECT_EQ(title[1], c.rows);
    });
  }
}

// A pay table chosen in the settings is written into the rows, and the list blinks out as it is
// laid out again, for a twentieth of a second.
TEST(UltimateTexasHoldemClient, ThePayListBlinksAsANewPayTableIsWrittenIn) {
  AtTable(Standard, [](lab::Driver& app) {
    const Node table = Scenes::Root().Find("payoutPanel").Find("payOutTable");
    app.Play({"settings", "settingsTab1"});
    EXPECT_TRUE(table.IsActive());
    app.Tap("optionTripsPays3");
    EXPECT_FALSE(table.IsActive());
    app.Wait(0.04);
    EXPECT_FALSE(table.IsActive());
    app.Wait(0.02);
    EXPECT_TRUE(table.IsActive());
  });
}

// The pay list opens with its rows under its header. Its settings are read as the opening's first
// three frames end, and the list, laid out afresh, blinks for a twentieth of a second.
TEST(UltimateTexasHoldemClient, ThePayListOpensWithItsRowsAndBlinksAsItsSettingsAreRead) {
  InOwnProcess([] {
    lab::Driver app({.table = "UltimateTexasHoldem"});
    std::string seen;
    for (int frame = 0; frame < 9; ++frame) {
      seen += app.Shows("Three of Kind") ? 'R' : '-';
      app.Wait(1.0 / 60);
    }
    EXPECT_EQ(seen, "RRR---RRR");
    EXPECT_THAT(app.TakeFaults(), testing::IsEmpty());
  });
}

// DJ Wild asks for trips alone, though the other side bets are switched on as they are on a
// fresh install, and its pay list has none of their tables.
TEST(UltimateTexasHoldemClient, DjWildAsksForTripsAlone) {
  AtTable(DjWild, [](lab::Driver& app) {
    for (const char* table : {"Bad Beat", "Six Card", "Hole Card"}) {
      EXPECT_FALSE(app.Shows(table)) << table;
    }
    app.Play({"chip3", "ok", "noBet"});
    EXPECT_TRUE(app.CanTap("play"));
  });
  AtTable(Standard, [](lab::Driver& app) {
    app.Play({"chip3", "ok"});
    for (const char* bet : {"Trips bet", "Bad Beat", "Six Card", "Hole Card"}) {
      EXPECT_TRUE(app.CanTap("No " + std::string(bet))) << bet;
      app.Play({"noBet"});
    }
  });
}

// A side bet entered and then skipped takes its chips back without a tap. The hole card and the
// 88 Bonus go on as their Finish does, and are heard as the turn passes on, a tenth of a second
// (at the table's pace) after the skip.
TEST(UltimateTexasHoldemClient, ASkippedHoleCardOr88BonusIsHeardAsTheTurnPassesOn) {
  const struct {
    UltimateTexasHoldemVariant variant;
    const char* skipped;
    int askedBefore;
    size_t heard;
  } cases[] = {
      {Standard, "Trips bet", 0, 0}, {Standard, "Bad Beat", 1, 0}, {Standard, "Six Card", 2, 0},
      {Standard, "Hole Card", 3, 1}, {Holdem88, "88 Bonus", 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skipped);
    AtTable(c.variant, [&](lab::Driver& app) {
      app.Wait(11);  // past the quiet start, so that every tap is heard
      app.Settle();
      app.Play({"chip3", "ok"});
      for (int asked = 0; asked < c.askedBefore; ++asked) app.Play({"noBet"});
      app.Play({"enterBet"});
      ASSERT_TRUE(app.CanTap("No " + std::string(c.skipped)));
      const double pause = 0.1 * BaseGameScene::Instance->GetGameSpeed();
      const EffectsHeard ear;
      app.Tap("noBet");
      app.Wait(pause / 2);
      EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), 0U);
      app.Wait(pause / 2 + 0.05);
      EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), c.heard);
      app.Settle();
      EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), c.heard);
    });
  }
}

TEST(UltimateTexasHoldemClient, DjWildKeepsThePayTableThatPaidItsTripsUntilTheHandEnds) {
  AtTable(DjWild, [](lab::Driver& app) {
    app.Cards(Ids("Qh 5s  Qd 6d  Qs 7c  4c 8s  7h 2d"));
    app.Play({"rebet", "settings", "settingsTab1", "optionTripsPays3", "close"});
    EXPECT_TRUE(app.Shows("7 to 1"));
    app.Play({"fold"});
    EXPECT_FALSE(app.Shows("7 to 1"));
    EXPECT_TRUE(app.Shows("60 to 1"));
  });
}

TEST(UltimateTexasHoldemClient, SideBetsAloneIsFixedAtTheDealAndTakesNoBetThatCannotWin) {
  AtTable(Standard, [](lab::Driver& app) {
    app.Cards(RIVER_FLUSH);
    app.Tap("rebet");
    app.Wait(1.5);
    Flip(app, "Side bets only");
    app.Play({"check", "check", "fold"});

    app.SetBankroll(1000);
    app.Cards(FLOPPED_FLUSH);
    app.Tap("rebet");
    app.Wait(1.5);
    EXPECT_EQ(app.Bankroll(), 1000 + 44 * (7 + 15 + 25));
    Flip(app, "Side bets only");
    EXPECT_TRUE(app.CanTap("lastBet"));
    EXPECT_EQ(StatController::UltimateTexasHoldem().Get(Stats::FOLD), 1);
  });
}

// With side bets only, Rebet stands beside the first question only when that is trips or the
// 88 Bonus.
TEST(UltimateTexasHoldemClient, SideBetsAloneOfferRebetOnlyWithTripsOrThe88Bonus) {
  struct Case {
    UltimateTexasHoldemVariant variant;
    bool tripsOn;
    std::string firstAsked;
    bool rebet;
  };
  for (const Case& c :
       {Case{Standard, true, "Bet Trips bet", true}, Case{Standard, false, "Bet Six Card", false},
        Case{Holdem88, false, "Bet 88 Bonus", true}}) {
    SCOPED_TRACE(c.firstAsked);
    AtTable(c.variant, [&](lab::Driver& app) {
      if (!c.tripsOn) app.Play({"settings", "Trips bet", "close"});
      Flip(app, "Side bets only");
      app.Settle();
      ASSERT_TRUE(app.CanTap(c.firstAsked));
      EXPECT_EQ(app.CanTap("rebet"), c.rebet);
    });
  }
}

// With no hand in play the board is turned and the trips told at once, and no hand is named.
TEST(UltimateTexasHoldemClient, SideBetsAloneNameNoHand) {
  AtTable(Standard, [](lab::Driver& app) {
    Flip(app, "Side bets only");
    app.Cards(Ids("Ah 9s  9h 2c Tc 4d 7s  Qd 8c"));
    BetTen(app);
    app.Play({"noBet"});
    app.Tap("noBet");
    const auto told = [&] { return app.Shows("Lose Trips bet"); };
    EXPECT_THAT(TextsSeenUntil(app, told, 20), testing::Not(Contains("Pair of 9")));
    EXPECT_TRUE(told());
  });
}

TEST(UltimateTexasHoldemClient, WithNoBetOnOfferItSaysSoOnceAndWaitsForAnOption) {
  AtTable(DjWild, [](lab::Driver& app) {
    app.Play({"settings", "Trips bet", "Side bets only"});
    app.Open(TABLE);
    app.Settle();
    EXPECT_TRUE(app.Shows("You need to have at least 1 bet!"));
    app.Play({"dialogOk", "chooseBets", "Auto rebet"});
    EXPECT_FALSE(app.Shows("You need to have at least 1 bet!"));
    app.Play({"Trips bet", "close"});
    EXPECT_TRUE(app.CanTap("Bet Trips bet"));
  });
}

// A raise of four antes is laid as four stacks of one ante, each setting off a fifth of a second
// after the one before.
// The amount that follows a caption of the bottom bar.
std::string AmountAfter(lab::Driver& app, const std::string& caption) {
  const std::vector<std::string> texts = app.Texts();
  const auto at = std::ranges::find(texts, caption);
  return at != texts.end() && at + 1 != texts.end() ? *(at + 1) : "";
}

// A won Trips bet of 10 leaves the bet panel as its chips set off for the player, a second and a
// half after its winnings were laid; the bankroll takes its 80 once they have been gone 2.5 s.
TEST(UltimateTexasHoldemClient, AWonTripsLeavesTheBetPanelAsItsChipsGo) {
  AtTable(Standard, [](lab::Driver& app) {
    app.Cards(RIVER_FLUSH);
    app.Play({"chip3", "ok"});
    BetTen(app);
    while (app.CanTap("noBet")) app.Play({"noBet"});
    app.Tap("bet4");
    ASSERT_TRUE(ComesToShow(app, "Trips Win +80"));
    const std::string bet = AmountAfter(app, "Bet");
    const std::string bankroll = AmountAfter(app, "Bankroll");
    const std::map<long, int> staked = StacksWithin("tripsSpot");
    double betDrops = -1, chipsGo = -1, bankrollRises = -1;
    for (double seconds = 0.05; seconds < 12 && bankrollRises < 0; seconds += 0.05) {
      app.Wait(0.05);
      if (betDrops < 0 && AmountAfter(app, "Bet") != bet) betDrops = seconds;
      if (chipsGo < 0 && StacksWithin("tripsSpot") != staked) chipsGo = seconds;
      if (bankrollRises < 0 && AmountAfter(app, "Bankroll") != bankroll) bankrollRises = seconds;
    }
    // The row's five stacks are laid 0.15 s apart, the first landing 0.05 s and a chip's flight
    // after it is laid, and the bet panel drops 1.55 s after the last.
    EXPECT_NEAR(betDrops - chipsGo, 5 * 0.15 - (0.05 + 0.3) + 1.55, 0.1);
    EXPECT_NEAR(bankrollRises - betDrops, 2.5, 0.1);
    EXPECT_EQ(AmountAfter(app, "Bet"), "150");
  });
}

// A lost hand keeps every stake on the bet panel, its lost Trips among them, until its cards have
// gone from the table; an ante that pushes leaves it as the push is told.
TEST(UltimateTexasHoldemClient, ALostHandKeepsItsStakesOnTheBetPanelUntilTheTableIsCleared) {
  struct Case {
    const char* cards;
    const char* shownFirst;
    const char* betAfter;
  };
  for (const Case& round : {Case{"2s 7d  Qh 9h 3c Tc 4h  Qd 9c", "Lose Trips bet", "160"},
                            Case{"2s 7d  Qh 9h 3c Tc 4h  8d 6c", "Ante push", "135"}}) {
    AtTable(Standard, [&](lab::Driver& app) {
      app.Cards(Ids(round.cards));
      app.Play({"chip3", "ok"});
      BetTen(app);
      while (app.CanTap("noBet")) app.Play({"noBet"});
      app.Tap("bet4");
      ASSERT_TRUE(ComesToShow(app, round.shownFirst)) << round.cards;
      EXPECT_EQ(AmountAfter(app, "Bet"), "160") << round.cards;
      app.Wait(2);
      EXPECT_EQ(AmountAfter(app, "Bet"), round.betAfter) << round.cards;
      while (AmountAfter(app, "Bet") == round.betAfter && !CardsOnScreen().empty()) {
        app.Wait(0.05);
      }
      EXPECT_TRUE(CardsOnScreen().empty()) << round.cards;
      app.Settle();
      EXPECT_EQ(AmountAfter(app, "Bet"), "0");
    });
  }
}

// A won hand's chips come back after the banner, but the bankroll shown takes them in only once
// the cards have gone from the table. The blind's flush has shown its own win by then.
TEST(UltimateTexasHoldemClient, AWonHandReachesTheBankrollAsTheTableIsCleared) {
  AtTable(Standard, [](lab::Driver& app) {
    DealWithoutSideBets(app, RIVER_FLUSH);
    app.Tap("bet4");
    ASSERT_TRUE(ComesToShow(app, "You win"));
    app.Wait(0.5);
    const std::string bankroll = AmountAfter(app, "Bankroll");
    EXPECT_EQ(bankroll, "910.5");
    while (!CardsOnScreen().empty()) {
      ASSERT_EQ(AmountAfter(app, "Bankroll"), bankroll);
      app.Wait(0.05);
    }
    app.Settle();
    EXPECT_EQ(AmountAfter(app, "Bankroll"), app.Bankroll().ToString());
    EXPECT_NE(AmountAfter(app, "Bankroll"), bankroll);
  });
}

TEST(UltimateTexasHoldemClient, LaysARaiseAStackAtATime) {
  AtTable(Standard, [](lab::Driver& app) {
    DealWithoutSideBets(app, RIVER_FLUSH);
    const std::vector<double> setOff = ChipsSettingOffWithin(app, "bet4", 1.5);
    ASSERT_EQ(setOff.size(), 4);
    for (size_t i = 1; i < setOff.size(); ++i) {
      EXPECT_NEAR(setOff[i] - setOff[i - 1], 0.2, 0.03) << i;
    }
  });
}

}  // namespace
}  // namespace quenby
