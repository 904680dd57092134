#include <gmock/gmock.h>

#include <algorithm>

#include "app/wallet/user_controller.h"
#include "app/widgets/card_view.h"
#include "cards/card_text.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

constexpr char TABLE[] = "ThreeCardBlackjack";
constexpr int OWN_VARIANT = 2;

// 16 against the dealer's 17.
const CardIds BEATEN = Ids("2s 5c 9d  Th 7h 7d");

void AtTable(Decimal bankroll, const std::function<void(lab::Driver&)>& body) {
  RunApp({.table = TABLE}, [&](lab::Driver& app) {
    app.SetBankroll(bankroll);
    body(app);
  });
}

TEST(ThreeCardBlackjackClient, CountsTheAcePlusStakeInEveryTestOfTheBankroll) {
  AtTable(40, [](lab::Driver& app) {
    app.Play({"chip3", "ok", "enterBet"});
    EXPECT_TRUE(app.CanTap("noBet") && app.CanTap("lastBet")) << "Ace Plus can still be declined";
    app.Play({"chip2"});  // 25 and 10
    app.Play({"chip2"});
    const Decimal refilled = app.Bankroll();
    EXPECT_GT(refilled, 40) << "a third chip was laid";
    app.Play({"dialogOk"});
    app.Cards(BEATEN);
    app.Play({"deal"});
    EXPECT_EQ(app.Bankroll(), refilled - 35);
    app.Play({"fold"});
    EXPECT_EQ(app.Bankroll(), refilled - 35);
  });
}

// Betting leaves the light on the last spot asked for through the deal; a rebet lights the play
// spot at once. The decision lights the play spot either way.
TEST(ThreeCardBlackjackClient, TheTrailWaitsOnTheLastSpotBetOrOnPlayAfterARebet) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(BEATEN);
    app.Play({"chip3", "ok"});
    EXPECT_TRUE(TrailCircles("acePlusSpot"));
    app.Tap("noBet");
    app.Wait(1);
    EXPECT_TRUE(TrailCircles("acePlusSpot"));
    app.Settle();
    EXPECT_TRUE(TrailCircles("playSpot"));
    app.Play({"fold"});
    app.Settle();
    EXPECT_TRUE(TrailCircles("anteSpot"));

    app.Cards(BEATEN);
    app.Tap("rebet");
    app.Wait(0.1);
    EXPECT_TRUE(TrailCircles("playSpot"));
    app.Wait(1);
    EXPECT_TRUE(TrailCircles("playSpot"));
  });
}

TEST(ThreeCardBlackjackClient, TheMarkerIsBackOnTheAnteBeforeTheBettingOpens) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(BEATEN);
    app.Play({"chip3", "ok", "noBet"});
    app.Settle();
    app.Tap("fold");
    const double marked = SecondsTheAnteIsMarkedBeforeLastBet(app);
    ASSERT_GE(marked, 0);
    EXPECT_NEAR(marked, 0.2, 0.05);
  });
}

// The banner fades out over half a second from the cards' going, and is still going as the bets
// open.
TEST(ThreeCardBlackjackClient, TheBannerFadesOutAsTheBetsOpen) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(BEATEN);
    app.Play({"chip3", "ok", "noBet"});
    app.Settle();
    app.Tap("fold");
    const Node banner = BaseGameScene::Instance->GetNode().Find("loseBanner");
    SecondsUntil(app, [&] { return banner.IsShown() && banner.Alpha() == 1; });
    SecondsUntil(app, [&] { return app.CanTap("lastBet"); });
    EXPECT_TRUE(banner.IsShown());
    EXPECT_GT(banner.Alpha(), 0);
    EXPECT_LT(banner.Alpha(), 1);
  });
}

TEST(ThreeCardBlackjackClient, PlayIsTestedAndChipsTakenDuringTheHandAreNoWin) {
  AtTable(30, [](lab::Driver& app) {
    app.Cards(BEATEN);
    app.Play({"chip3", "ok", "noBet"});
    app.Settle();
    app.Play({"play"});
    const Decimal refilled = app.Bankroll();
    EXPECT_GT(refilled, 5);
    app.Play({"dialogOk"});
    EXPECT_TRUE(app.CanTap("fold"));
    app.Play({"play"});
    EXPECT_EQ(app.Bankroll(), refilled - 25);
    using StatController::Spanish21;
    EXPECT_EQ(Spanish21().Get(Stats::CHIP_WIN, OWN_VARIANT), 0);
    EXPECT_EQ(Spanish21().Get(Stats::CHIP_LOSE, OWN_VARIANT), -50);
    EXPECT_EQ(Spanish21().Get(Stats::LOSE, OWN_VARIANT), 1);
  });
}

// Clear takes the buttons away for a second, Last Bet for half a second.
TEST(ThreeCardBlackjackClient, ClearAndLastBetTakeTheButtonsAwayAMoment) {
  AtTable(1000, [](lab::Driver& app) {
    app.Play({"chip3"});
    app.Tap("clear");
    EXPECT_TRUE(OfferedAfter(app, "lastBet", 1));
    app.Tap("lastBet");
    EXPECT_TRUE(OfferedAfter(app, "ok", 0.5));
  });
}

// The Ace Plus question follows OK at once, and the cards follow the last answer or Rebet at once;
// an Ace Plus stake holds them half a second.
TEST(ThreeCardBlackjackClient, AsksAndDealsWithoutAPause) {
  AtTable(1000, [](lab::Driver& app) {
    app.Play({"chip3"});
    app.Tap("ok");
    app.Wait(0.02);
    EXPECT_TRUE(app.CanTap("enterBet"));
    struct Case {
      std::vector<std::string> before;
      const char* deal;
      double seconds;
    };
    const Case cases[] = {{{}, "noBet", 0},
                          {{"chip3", "ok", "enterBet", "chip2"}, "deal", 0.5},
                          {{}, "rebet", 0.5},
                          {{"chip3", "ok", "noBet", "fold"}, "rebet", 0}};
    for (const Case& c : cases) {
      for (const std::string& name : c.before) {
        app.Tap(name);
        app.Settle();
      }
      app.Cards(BEATEN);
      app.Tap(c.deal);
      EXPECT_NEAR(SecondsUntil(app, CardsMoved()), c.seconds, 0.03) << c.deal;
      app.Settle();
      app.Play({"fold"});
      app.Settle();
    }
  });
}

// Last Bet on Ace Plus lays the ante on the table, whatever Ace Plus staked before.
TEST(ThreeCardBlackjackClient, LastBetOnAcePlusLaysTheAnte) {
  AtTable(1000, [](lab::Driver& app) {
    UserController::GetInstance().SetLastBet(1, 5);
    for (const char* ante : {"chip3", "chip2"}) {
      app.Cards(BEATEN);
      app.Play({ante, "ok", "enterBet", "lastBet"});
      const Decimal before = app.Bankroll();
      app.Play({"deal", "fold"});
      const Decimal staked = std::string(ante) == "chip3" ? 25 : 10;
      EXPECT_EQ(app.Bankroll(), before - 2 * staked) << ante;
      app.Settle();
    }
  });
}

TEST(ThreeCardBlackjackClient, PlaysANaturalWithoutAskingAndCountsAFold) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(Ids("As Ks 2c  Th 6h 6d"));
    app.Play({"chip3", "ok", "noBet"});
    for (int step = 0; step < 60; ++step) {
      ASSERT_FALSE(app.CanTap("fold"));
      app.Wait(0.25);
    }
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 + 25);

    app.Cards(BEATEN);
    app.Play({"rebet", "fold"});
    using StatController::Spanish21;
    const std::pair<Stat, int> figures[] = {
        {Stats::ROUND, 2},
        {Stats::WIN, 1},
        {Stats::LOSE, 1},
        {Stats::FOLD, 1},
        {Stats::BIGGEST_WIN, 50}};  // the ante with its win, and not the pushed play
    for (const auto& [stat, value] : figures) {
      EXPECT_EQ(Spanish21().Get(stat, OWN_VARIANT), value);
    }
  });
}

// The hand's label names the Ace Plus kind; a win then goes to its chips without a caption, and a
// hand without an ace says so.
TEST(ThreeCardBlackjackClient, AnAcePlusWinHasNoCaptionAndALossSaysNoAces) {
  struct Case {
    const char* cards;
    bool isWin;
  };
  const Case cases[] = {{"As 5c 9d  Th 7h 7d", true}, {"2s 5c 9d  Th 7h 7d", false}};
  for (const Case& c : cases) {
    AtTable(1000, [&](lab::Driver& app) {
      app.Cards(Ids(c.cards));
      app.Play({"chip3", "ok", "enterBet", "chip2"});
      app.Tap("deal");
      bool isWonCaption = false;
      bool isLostCaption = false;
      for (int i = 0; i < 200 && !app.CanTap("fold"); ++i) {
        app.Wait(0.05);
        isWonCaption |= BaseGameScene::Instance->Find("winCaption").IsShown();
        isLostCaption |= app.Shows("No Aces");
      }
      EXPECT_FALSE(isWonCaption) << c.cards;
      EXPECT_EQ(isLostCaption, !c.isWin) << c.cards;
    });
  }
}

// "No Aces" fades in over 0.75 s and is gone at once a second later, as its chips go.
TEST(ThreeCardBlackjackClient, NoAcesFadesInOverThreeQuartersOfASecondAndGoesAtOnce) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(BEATEN);
    app.Play({"chip3", "ok", "enterBet", "chip2"});
    app.Tap("deal");
    const Node caption = BaseGameScene::Instance->Find("loseCaption");
    SecondsUntil(app, [&] { return app.Shows("No Aces"); });
    app.Wait(0.6);
    EXPECT_LT(caption.Alpha(), 0.99);
    app.Wait(0.2);
    EXPECT_NEAR(caption.Alpha(), 1, 0.01);
    const double shown = 0.8 + SecondsUntil(app, [&] { return !caption.IsShown(); });
    EXPECT_NEAR(shown, 1, 0.05);
  });
}

TEST(ThreeCardBlackjackClient, ADealerWhoDoesNotQualifyShowsTheWordsAndNoValue) {
  struct Case {
    const char* cards;
    const char* dealerValue;
    bool qualifies;
  };
  const Case cases[] = {{"Kc Qc 5d  9s 5c 2s", "16", false}, {"Kc Qc 5d  Th 7h 5s", "17", true}};
  AtTable(1000, [&](lab::Driver& app) {
    for (const Case& c : cases) {
      app.Cards(Ids(c.cards));
      app.Play({"chip3", "ok", "noBet"});
      app.Settle();
      app.Tap("play");
      const std::vector<std::string> seen =
          TextsSeenUntil(app, [&] { return app.CanTap("rebet"); });
      const auto saw = [&](std::string_view text) { return std::ranges::count(seen, text) > 0; };
      EXPECT_EQ(saw(c.dealerValue), c.qualifies) << c.cards;
      EXPECT_EQ(saw("Dealer not qualified"), !c.qualifies) << c.cards;
    }
  });
}

// An ace, a ten and a five pay Ace Plus three times over, laid as three stacks of the bet, where
// one pile of the winnings would come at once. The second stack follows the first a chip's flight
// later, the third 0.2 s after that.
TEST(ThreeCardBlackjackClient, LaysAnAcePlusWinAStackOfTheBetForEachTimeItPays) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(Ids("As Tc 5d  Th 7h 5s"));
    app.Play({"chip3", "ok", "enterBet", "chip1"});
    app.Tap("deal");
    SecondsUntil(app, [&] { return app.Shows("ATx"); });
    int step = 0;
    const std::vector<double> paid = ChipsAppearing(app, [&] { return ++step > 250; });
    ASSERT_EQ(paid.size(), 3u);
    EXPECT_NEAR(paid[1] - paid[0], 0.3, 0.03);
    EXPECT_NEAR(paid[2] - paid[1], 0.2, 0.03);
  });
}

// A hand that beats a qualified dealer is paid on the ante and then on the play, each half a chip's
// flight (0.15 s) after the one before, and the banner follows 0.285 + 0.57 s later.
TEST(ThreeCardBlackjackClient, PaysTheAnteAndThePlayHalfAChipsFlightApart) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(Ids("Kc Qc 5d  Th 7h 5s"));
    app.Play({"chip3", "ok", "noBet"});
    app.Settle();
    app.Tap("play");
    SecondsUntil(app, [&] { return testing::Value(app.Texts(), testing::Contains("17")); });
    EXPECT_NEAR(SecondsUntil(app, [&] { return app.Shows("You win"); }),
                1.3 + 2 * 0.15 + 0.285 + 0.57, 0.05);
  });
}

// The Ace Plus marks come 0.2 s apart, and the kind is named half a second after the last.
TEST(ThreeCardBlackjackClient, NamesTheAcePlusHalfASecondAfterTheLastCardIsMarked) {
  AtTable(1000, [](lab::Driver& app) {
    app.Play({"chip3", "ok", "enterBet", "chip2"});
    app.Cards(Ids("As Tc 5d  Th 7h 5s"));
    app.Tap("deal");
    const int five = Ids("5d").front();
    const auto isFiveDimmed = [five] {
      const auto cards = CardsOnScreen();
      return std::ranges::any_of(cards, [five](const CardView* card) {
        return card->ID() == five && card->IsFaceShown() &&
               card->GetNode().Find("cardFace").GetColor().r < 1;
      });
    };
    SecondsUntil(app, isFiveDimmed);
    EXPECT_NEAR(SecondsUntil(app, [&] { return app.Shows("ATx"); }), 0.5, 0.05);
  });
}

// The ace lit for Ace Plus goes straight on to its mark for the hand: no card is cleared first, so
// its frame never fades out on the way, and the five, dimmed for Ace Plus and out of the hand's
// 20, stays dimmed throughout.
TEST(ThreeCardBlackjackClient, TheAcePlusMarksRunStraightIntoTheHandsMarks) {
  AtTable(1000, [](lab::Driver& app) {
    app.Play({"chip3", "ok", "enterBet", "chip2"});
    app.Cards(Ids("As 5c 9d  Th 7h 7d"));
    app.Tap("deal");
    const int ace = Ids("As").front();
    const int five = Ids("5c").front();
    const auto shown = [](int id) -> const CardView* {
      const auto cards = CardsOnScreen();
      const auto card = std::ranges::find_if(
          cards, [id](const CardView* c) { return c->ID() == id && c->IsFaceShown(); });
      return card == cards.end() ? nullptr : *card;
    };
    double was = 0;
    bool lit = false;
    bool fading = false;
    double fiveWas = 1;
    bool fiveDimmed = false;
    bool fiveBrightens = false;
    for (int frame = 0; frame < 3000 && !app.CanTap("fold"); ++frame) {
      app.Step();
      if (const CardView* card = shown(five)) {
        const double red = card->GetNode().Find("cardFace").GetColor().r;
        fiveDimmed = fiveDimmed || red < 1;
        fiveBrightens = fiveBrightens || (fiveDimmed && red > fiveWas);
        fiveWas = red;
      }
      const CardView* card = shown(ace);
      if (!card) continue;
      const Node userFrame = card->Find("userFrame");
      const double alpha = userFrame.IsActive() ? userFrame.Alpha() : 0;
      lit = lit || alpha == 1;
      fading = fading || (lit && alpha < was && alpha > 0);
      was = alpha;
    }
    EXPECT_TRUE(lit);
    EXPECT_FALSE(fading);
    EXPECT_TRUE(fiveDimmed);
    EXPECT_FALSE(fiveBrightens);
    EXPECT_TRUE(app.CanTap("fold"));
  });
}
// A hand folded, won or lost leaves the ante and the play on the bet panel, and their result off
// the balance, until its cards have gone to the pot.
TEST(ThreeCardBlackjackClient, TheMainBetsReachThePanelsOnceTheCardsHaveGone) {
  const struct {
    const char* cards;
    const char* decides;
    const char* betShown;
    const char* balanceShown;
    const char* balanceAfter;
  } CASES[]{{"2s 5c 9d  Th 7h 7d", "fold", "25", "975", "975"},
            {"2s 5c 9d  Th 7h 7d", "play", "50", "950", "950"},
            {"Ts 8c 2d  7h Tc 9c", "play", "50", "950", "1050"}};
  for (const auto& c : CASES) {
    AtTable(1000, [&](lab::Driver& app) {
      app.Cards(Ids(c.cards));
      app.Play({"chip3", "ok", "noBet"});
      app.Settle();
      app.Tap(c.decides);
      app.Wait(0.5);
      int frames = 0;
      for (; frames < 1200 && !CardsOnScreen().empty(); ++frames) {
        ASSERT_EQ(PanelMoney("currentBetPanel"), c.betShown)
            << c.cards << c.decides << " " << frames;
        ASSERT_EQ(PanelMoney("userMoneyPanel"), c.balanceShown)
            << c.cards << c.decides << " " << frames;
        app.Step();
      }
      EXPECT_GT(frames, 60) << c.cards << c.decides;
      app.Settle();
      EXPECT_EQ(PanelMoney("currentBetPanel"), "0") << c.cards << c.decides;
      EXPECT_EQ(PanelMoney("userMoneyPanel"), c.balanceAfter) << c.cards << c.decides;
    });
  }
}

// A won Ace Plus reaches the balance with its stake, which stays on the bet panel a second more;
// a lost one leaves the bet panel a second after its chips.
TEST(ThreeCardBlackjackClient, TheAcePlusLeavesTheBetPanelASecondAfterItsResult) {
  const struct {
    const char* cards;
    bool wins;
  } CASES[]{{"As 5c 9d  Th 7h 7d", true}, {"2s 5c 9d  Th 7h 7d", false}};
  for (const auto& c : CASES) {
    AtTable(1000, [&](lab::Driver& app) {
      app.Cards(Ids(c.cards));
      app.Play({"chip3", "ok", "enterBet", "chip3"});
      app.Tap("deal");
      app.Wait(0.1);
      ASSERT_EQ(PanelMoney("currentBetPanel"), "50") << c.cards;
      // From the moment the balance starts to take a win, or the loss is told.
      if (c.wins) {
        SecondsUntil(app, [&] { return PanelMoney("userMoneyPanel") != "950"; });
      } else {
        SecondsUntil(app, [&] { return app.Shows("No Aces"); });
      }
      EXPECT_EQ(PanelMoney("currentBetPanel"), "50") << c.cards;
      EXPECT_NEAR(SecondsUntil(app, [&] { return PanelMoney("currentBetPanel") != "50"; }), 1, 0.1)
          << c.cards;
      app.Settle();
      EXPECT_EQ(PanelMoney("userMoneyPanel"), c.wins ? "1000" : "950") << c.cards;
      EXPECT_TRUE(app.CanTap("fold") || app.CanTap("play")) << c.cards;
    });
  }
}
}  // namespace
}  // namespace quenby
