#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/constants/url_define.h"
#include "app/info/rate_panel.h"
#include "app/sound/audio_name.h"
#include "app/store/my_player_data_saver.h"
#include "app/widgets/card_view.h"
#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "engine/ui/scenes.h"
#include "services/analytics/anal_manager.h"
#include "services/analytics/analytics_client.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/chips/chip_mover.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

// Caribbean Stud, an ante of 25 and a six-card bonus of 10, dealt these cards.
void DealWithSixCard(lab::Driver& app, const std::string& cards) {
  app.SetBankroll(1000);
  app.Cards(Ids(cards));
  app.Play({"chip3", "ok", "enterBet", "chip2", "ok"});
  app.Tap("noBet");
}

// Oasis Poker, an ante of 25 and no side bet.
void DealAtOasis(lab::Driver& app, const std::string& cards) {
  app.SetBankroll(1000);
  app.Play({"settings", "changeVariant", "Oasis Poker", "confirm", "close"});
  app.Cards(Ids(cards));
  app.Play({"chip3", "ok", "noBet", "noBet"});
  app.Settle();
}

TEST(PokerStudController, ThreeCardsSwitchedPlaceTheRaiseThemselves) {
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    DealAtOasis(app, "2s 3c 5d 8h Jc  As Kd 9h 7s 4c  Jh Jd 4s");
    app.Play({"switch", "switchCard0", "switchCard1", "switchCard2"});
    EXPECT_TRUE(app.Shows("fee: "));
    app.Tap("switchConfirm");
    // The raise is heard as if it were tapped.
    const EffectsHeard ear;
    app.Settle();
    EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), 1U);
    // Three jacks pay the raise 3 to 1; the fee of three antes is lost, as is the jackpot bet.
    EXPECT_EQ(app.Bankroll(), 1000 - 2 + 25 + 150 - 75);
  });
}

// The fee is laid an ante a spot, on as many of the three fee spots as it costs. It is paid, not
// bet: the bet panel never counts it, and the balance pays it half a second after it has gone to
// the dealer.
TEST(PokerStudController, LaysTheFeeAnAnteASpot) {
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    DealAtOasis(app, "2s 3c 5d 8h Jc  As Kd 9h 7s 4c  Jh Jd 4s 4h");
    app.Play({"switch", "switchCard0", "switchCard1", "switchCard2", "switchCard3"});
    const std::string balance = PanelMoney("userMoneyPanel");
    app.Tap("switchConfirm");
    app.Wait(1.0);
    const std::vector<std::string> texts = app.Texts();
    EXPECT_EQ(std::ranges::count(texts, "Fee"), 3);
    EXPECT_EQ(std::ranges::count(texts, "25"), 4) << "the ante, two fees and the bet panel";
    // Laid at 0.66 and 0.96, left waiting until 1.92, and paid at 2.42.
    const double paid = SecondsUntil(app, [&] { return PanelMoney("userMoneyPanel") != balance; });
    EXPECT_NEAR(paid, 1.42, 0.1);
    EXPECT_EQ(PanelMoney("currentBetPanel"), "25");
    app.Settle();
    EXPECT_EQ(std::ranges::count(app.Texts(), "25"), 2) << "the ante and the bet panel";
    EXPECT_EQ(PanelMoney("currentBetPanel"), "25");
  });
}

// The switch panel springs open as it comes and fades out as it goes.
TEST(PokerStudController, TheSwitchPanelComesAndGoesInItsOwnTime) {
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    DealAtOasis(app, "2s 3c 5d 8h Jc  As Kd 9h 7s 4c");
    const Node panel = BaseGameScene::Instance->GetNode().Find("switchCardPanel");
    app.Tap("switch");
    app.Wait(0.1);
    ASSERT_TRUE(panel.IsActive());
    EXPECT_LT(panel.Alpha(), 0.5);
    app.Wait(1);
    EXPECT_EQ(panel.Alpha(), 1);
    app.Tap("switchCancel");
    app.Wait(0.25);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_GT(panel.Alpha(), 0);
    EXPECT_LT(panel.Alpha(), 1);
    app.Wait(0.5);
    EXPECT_FALSE(panel.IsActive());
    EXPECT_TRUE(app.CanTap("switch"));
  });
}

// A switch that keeps every card costs nothing but still takes its pauses, and uses up the switch.
// The panel's buttons sound as they are tapped; its cards do not.
TEST(PokerStudController, ASwitchOfNoCardStillPausesForTheFeeAndUsesTheSwitch) {
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    DealAtOasis(app, "2s 3c 5d 8h Jc  As Kd 9h 7s 4c");
    for (const char* control : {"switch", "switchCard0", "switchCard0", "switchCancel", "switch"}) {
      const EffectsHeard ear;
      app.Tap(control);
      EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), std::string(control) == "switchCard0" ? 0U : 1U)
          << control;
      app.Wait(0.6);  // the panel comes and goes
    }
    const EffectsHeard ear;
    app.Tap("switchConfirm");
    EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), 1U);
    // The label goes, the fee's pause of 1.11 and the sweep's 0.5 follow, then three beats.
    app.Wait(4.3);
    EXPECT_FALSE(app.CanTap("bet"));
    app.Settle();
    EXPECT_TRUE(app.CanTap("bet"));
    EXPECT_FALSE(app.CanTap("switch"));
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 25);
  });
}

// Seconds from a tap until `done` holds, a twentieth at a time.
double SecondsUntil(lab::Driver& app, const std::function<bool()>& done) {
  double seconds = 0;
  for (; seconds < 30 && !done(); seconds += 0.05) app.Wait(0.05);
  return seconds;
}

// The deal takes three and a half seconds before the decision; the showdown lays the raise, turns
// the dealer's cards for three, names his hand after half a second more, and three seconds later
// lays out the winnings before it tells them.
TEST(PokerStudController, KeepsTheBeatsOfTheDealAndTheShowdown) {
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("Ks Kc 5d 8h Jc  Qs Qd 9h 7s 4c"));
    app.Play({"chip3", "ok", "noBet"});
    app.Tap("noBet");
    EXPECT_NEAR(SecondsUntil(app, [&] { return app.Shows("Pair of King"); }), 3.5, 0.1);
    EXPECT_NEAR(SecondsUntil(app, [&] { return app.CanTap("bet"); }), 0, 0.1);
    app.Tap("bet");
    EXPECT_NEAR(SecondsUntil(app, [&] { return app.Shows("Pair of Queen"); }), 4.2, 0.1);
    // Its winnings are laid out first: the ante's, then the raise's two stacks a fifth apart, and a
    // second more.
    EXPECT_NEAR(SecondsUntil(app, [&] { return app.Shows("You win 150"); }), 3 + 0.4 + 1, 0.1);
  });
}

// The raise's winnings stand as stacks of one ante: one beside each of the raise's two stacks, a
// fifth of a second apart, then one for each further ante on a place of its own in the felt above,
// a tenth apart, two rows of five. Past the ten places, as for a straight flush's 98 further antes,
// the two beside the raise still hold an ante each, and the ten share the rest.
TEST(PokerStudController, LaysTheRaisesWinningsBesideItAndOnPlacesOfTheirOwn) {
  const struct {
    const char* cards;
    size_t apart;
    Decimal each;
  } cases[] = {{"Ks Kc 5d 8h Jc  Qs Qd 9h 7s 4c", 0, 0},
               {"2s 5s 8s Js Ks  Qd Qc 9h 7s 4c", 8, 25},
               {"5h 6h 7h 8h 9h  Qd Qc 9c 7s 4c", 10, 245}};
  for (const auto& [cards, apart, each] : cases) {
    RunApp({.table = "StudPoker"}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids(cards));
      app.Play({"chip3", "ok", "noBet"});
      app.Tap("noBet");
      app.Settle();
      if (app.CanTap("dialogOk")) app.Tap("dialogOk");
      app.Settle();
      app.Tap("bet");
      app.Wait(2.5);
      const Vec2 raise = Scenes::Root().Find("raiseSpot").WorldPosition();
      const std::vector<double> laid = ChipsAppearing(app, [&] { return app.Shows("You win"); });
      app.Wait(1);
      std::vector<ShownStack> beside, above;
      for (const ShownStack& stack : StacksShown()) {
        if (std::abs(stack.at.y - raise.y) > 150) {
          above.push_back(stack);
        } else if (stack.at.x > raise.x + 98) {
          beside.push_back(stack);
        }
      }
      ASSERT_EQ(beside.size(), 2) << cards;
      for (const ShownStack& stack : beside) {
        EXPECT_EQ(stack.money, 25) << cards;
        EXPECT_NEAR(stack.at.y, raise.y, 50) << cards;
      }
      ASSERT_EQ(above.size(), apart) << cards;
      for (size_t i = 0; i < above.size(); ++i) {
        EXPECT_EQ(above[i].money, each) << cards << " stack " << i;
        for (size_t j = 0; j < i; ++j) {
          const Vec2 gap = above[i].at - above[j].at;
          EXPECT_GT(std::hypot(gap.x, gap.y), ChipMover::CHIP_SIZE * 0.55) << cards;
        }
      }
      // The ante's stack, then the raise's.
      ASSERT_EQ(laid.size(), 3 + apart) << cards << testing::PrintToString(laid);
      for (size_t i = 1; i < laid.size(); ++i) {
        EXPECT_NEAR(laid[i] - laid[i - 1], i < 3 ? 0.2 : 0.1, 0.02)
            << cards << " stack " << i << testing::PrintToString(laid);
      }
    });
  }
}

// Each stud table opens at its own pace: Caribbean Stud shows its chips and money together and
// offers its bets 1.25 s later; Mississippi Stud offers them with the money, a fifth after the
// chips; Let'em Ride 1.25 s after the money.
TEST(PokerStudController, StudTablesOpenAtTheirOwnPace) {
  for (const auto& [table, opensAt] : {std::pair{"StudPoker", 0.25 + 1.25},
                                       {"MisStud", 0.25 + 0.2},
                                       {"LetItRide", 0.25 + 0.2 + 1.25}}) {
    const lab::TempFolder data;
    RunApp({.dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.Open(table);
      // A frame or three of the opening go before its pauses.
      EXPECT_NEAR(SecondsUntil(app, [&] { return app.CanTap("lastBet"); }), opensAt + 0.03, 0.04)
          << table;
    });
  }
}

// The player's five cards turn 0.15 s apart, and the dealer's first card with the fifth.
TEST(PokerStudController, TurnsTheDealersCardWithThePlayersLast) {
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Play({"chip3", "ok", "noBet"});
    app.Tap("noBet");
    const auto faceUp = [](int count) {
      return [count] {
        return std::ranges::count_if(CardsOnScreen(), [](const CardView* card) {
                 return !card->IsCardBack();
               }) >= count;
      };
    };
    SecondsUntil(app, faceUp(4));
    EXPECT_NEAR(SecondsUntil(app, faceUp(5)), 0.15, 0.02);
    EXPECT_NEAR(SecondsUntil(app, faceUp(6)), 0, 0.02);
    app.Settle();
  });
}

// The six-card bonus is looked at 0.75 s after the deal's 3.5: its six cards dim a tenth apart and
// then light a tenth apart, and its hand is named 0.15 s later.
TEST(PokerStudController, LightsTheSixCardHandBeforeNamingIt) {
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    DealWithSixCard(app, "Ks Kc 5d 8h Jc  Qs Qd 9h 7s 4c");
    const double named = SecondsUntil(app, [&] { return app.Shows("Pair of King"); });
    EXPECT_NEAR(named, 3.5 + 0.75 + 6 * 0.1 + 6 * 0.1 + 0.15, 0.05);
    app.Settle();
  });
}

// A won six-card bonus leaves the bet panel as its chips go, a second before the balance takes it;
// a lost one stays on the panel with the hand.
TEST(PokerStudController, TheSixCardBonusLeavesTheBetPanelOnlyWhenItPays) {
  RunApp({.table = "StudPoker"}, [&](lab::Driver& app) {
    DealWithSixCard(app, "Ks Kc 5d 8h Jc  Kd Qd 9h 7s 4c");
    app.Wait(1);  // once the panels have counted the deal
    const int bet = PanelAmount("currentBetPanel");
    const int balance = PanelAmount("userMoneyPanel");
    ASSERT_LT(SecondsUntil(app, [&] { return PanelAmount("currentBetPanel") < bet; }), 25);
    EXPECT_NEAR(SecondsUntil(app, [&] { return PanelAmount("userMoneyPanel") > balance; }), 1,
                0.05);
    app.Settle();
  });
  RunApp({.table = "StudPoker"}, [&](lab::Driver& app) {
    DealWithSixCard(app, "Ks Kc 5d 8h Jc  Qs Qd 9h 7s 4c");
    app.Settle();
    EXPECT_EQ(PanelAmount("currentBetPanel"), 25 + 10);
  });
}

// A six-card bonus that pays is told by the name of its hand alone.
TEST(PokerStudController, NamesThePayingSixCardHandAlone) {
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    DealWithSixCard(app, "2s 5s 8s Js Ks  As Kd 9h 7s 4c");
    const std::vector<std::string> seen = TextsSeenUntil(app, [&] { return app.CanTap("bet"); });
    EXPECT_THAT(seen, testing::Not(testing::Contains(testing::HasSubstr("bonus win"))));
    // Its pay row stays lit through the hand, and goes out as the round ends.
    EXPECT_EQ(LitPayRows(), 1);
    if (app.CanTap("dialogOk")) app.Play({"dialogOk"});  // the flush's jackpot
    app.Play({"fold"});
    app.Settle();
    EXPECT_EQ(LitPayRows(), 0);
  });
}

// The six-card hand goes on record as the game's best, dealer's card and all.
TEST(PokerStudController, RecordsTheSixCardHandAsTheBestHand) {
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    DealWithSixCard(app, "Ks Kc 5d 8h Jc  Kd Qd 9h 7s 4c");
    app.Settle();
    std::vector<int> kept;
    for (int i = 0; i < 5; ++i) {
      kept.push_back(
          MyPlayerDataSaver::GetInt("Caribbean StudPokerHighestHandCard" + std::to_string(i), -1));
    }
    EXPECT_THAT(kept, testing::Contains(Ids("Kd").front()));
  });
}

// A dealer who does not qualify says so, and the words make way for the banner.
TEST(PokerStudController, ADealerWhoDoesNotQualifySaysSoBeforeTheBanner) {
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("2s 2c 5d 8h Jc  Qs Jd 9h 7s 4c"));
    app.Play({"chip3", "ok", "noBet", "noBet"});
    app.Tap("bet");
    bool said = false;
    for (int step = 0; step < 200 && !app.Shows("You win"); ++step) {
      said |= app.Shows("Dealer not qualified");
      app.Wait(0.1);
    }
    EXPECT_TRUE(said);
    EXPECT_TRUE(app.Shows("You win 100"));
    EXPECT_FALSE(app.Shows("Dealer not qualified"));
  });
}

// The words are typed while the table waits: they go 1.5 s after they begin, 2 s after the dealer's
// hand is named, however long the typing takes.
TEST(PokerStudController, TheTableWaitsWhileDealerNotQualifiedIsTyped) {
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("2s 2c 5d 8h Jc  Qs Jd 9h 7s 4c"));
    app.Play({"chip3", "ok", "noBet", "noBet"});
    app.Tap("bet");
    const auto named = [&] {
      return std::ranges::any_of(app.Texts(), [](const std::string& text) {
        return text.find("Queen") != std::string::npos;
      });
    };
    SecondsUntil(app, named);
    const auto typing = [&] {
      return std::ranges::any_of(app.Texts(), [](const std::string& text) {
        return !text.empty() && std::string("Dealer not qualified").starts_with(text);
      });
    };
    EXPECT_NEAR(SecondsUntil(app, typing), 2, 0.1);
    EXPECT_NEAR(SecondsUntil(app, [&] { return !typing(); }), 1.5, 0.05);
  });
}

// Only a hand that beats a qualified dealer stands a second on its lit pay row before it is told;
// a lost or tied hand is told two seconds after the dealer's hand is named, 4.2 s after the raise.
TEST(PokerStudController, OnlyAQualifiedWinStandsOnItsLitRow) {
  const struct {
    const char* cards;
    const char* banner;
    double seconds;
  } cases[] = {
      {"Ks Kc 5d 8h Jc  Qs Qd 9h 7s 4c", "You win", 3 + 0.4 + 1},
      {"2s 3c 5d 8h Jc  As Ks 7s 4c 2d", "You lose", 2},
      {"As Kc 9d 7h 4c  Ah Kd 9s 7c 4s", "Push", 2},
  };
  for (const auto& c : cases) {
    RunApp({.table = "StudPoker"}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids(c.cards));
      app.Play({"chip3", "ok", "noBet", "noBet"});
      app.Tap("bet");
      const auto told = [&] {
        return std::ranges::any_of(
            app.Texts(), [&](const std::string& text) { return text.starts_with(c.banner); });
      };
      EXPECT_NEAR(SecondsUntil(app, told), 4.2 + c.seconds, 0.1) << c.cards;
    });
  }
}

// A hand that loses keeps its chips under the banner; they go to the dealer with the hands' names,
// two seconds on. A tie's go back to the player as late.
TEST(PokerStudController, ALostOrTiedHandsChipsStayUntilTheNamesGo) {
  const char* deals[] = {"2s 3c 5d 8h Jc  As Ks 7s 4c 2d", "As Kc 9d 7h 4c  Ah Kd 9s 7c 4s"};
  for (const char* cards : deals) {
    RunApp({.table = "StudPoker"}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids(cards));
      app.Play({"chip3", "ok", "noBet", "noBet"});
      app.Tap("bet");
      SecondsUntil(app, [&] { return app.Shows("You lose") || app.Shows("Push"); });
      const std::map<long, int> staked = StacksWithin("chipLayer");
      const double named = SecondsUntil(app, [&] { return !app.Shows("Ace high"); });
      EXPECT_NEAR(named, 2, 0.1) << cards;
      EXPECT_EQ(StacksWithin("chipLayer"), staked) << cards << ": the chips went before the names";
      app.Wait(0.5);
      EXPECT_NE(StacksWithin("chipLayer"), staked) << cards;
    });
  }
}

// A folded hand stays named beside the dealer's while the cards are taken, until they have gone.
TEST(PokerStudController, AFoldedHandStaysNamedUntilItsCardsHaveGone) {
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("2s 3c 5d 8h Jc  As Ks 7s 4c 2d"));
    app.Play({"chip3", "ok", "noBet", "noBet"});
    app.Settle();
    app.Tap("fold");
    SecondsUntil(app, CardsMoved());
    app.Wait(1);
    EXPECT_TRUE(app.Shows("Jack high"));
    EXPECT_TRUE(app.Shows("Ace high"));
    SecondsUntil(app, [&] { return app.CanTap("lastBet"); });
    EXPECT_FALSE(app.Shows("Jack high"));
    EXPECT_FALSE(app.Shows("Ace high"));
  });
}

// A side bet's words go at once when its result has been told: a lost six-card bonus's as the
// decision comes, a lost Power Play's as the table is cleared, and the light with them.
TEST(PokerStudController, ASideBetsWordsGoAtOnceWhenItsResultIsTold) {
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    // A queen high that the dealer's ace-king beats: both side bets are lost.
    app.Cards(Ids("Qs 3c 5d 8h Jc  Ac Kd 7d 4h 3d"));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "enterBet", "chip2", "deal"});
    EXPECT_TRUE(GoesAtOnce(app, "loseCaption", "No six card bonus win"));
    app.Settle();
    app.Tap("bet");
    EXPECT_TRUE(GoesAtOnce(app, "loseCaption", "No Power Play bonus win"));
    EXPECT_EQ(MarkedSpot({"powerPlaySpot"}), "none");
    app.Settle();
  });
}

// The banner of the hand's result stands through the Power Play's, whose words and amount stand
// above it, where both read.
TEST(PokerStudController, ThePowerPlaysWinReadsOverTheBannerOfTheHand) {
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("As Ac Ad Ah Ks  Qs Qc 6s 7s 8s"));
    app.Play({"chip3", "ok", "noBet", "enterBet", "chip2", "deal"});
    // Four aces win the jackpot too, whose news is read first.
    app.Settle();
    app.Play({"dialogOk"});
    app.Tap("bet");
    int seen = 0;
    while (BaseGameScene::Instance->IsGamePlaying()) {
      if (app.Shows("Power Play win") && app.Shows("You win")) {
        ++seen;
        EXPECT_FALSE(ShownOnEachOther("winCaption", "resultPanel"));
        EXPECT_FALSE(ShownOnEachOther("winPanel", "resultPanel"));
      }
      app.Wait(0.1);
    }
    EXPECT_GT(seen, 0);
  });
}

// Ace-king high qualifies, but the Power Play wants a dealer pair.
TEST(PokerStudController, SaysSoWhenThePowerPlayIsLost) {
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("2s 2c 5d 8h Jc  As Kd 9h 7s 4c"));
    app.Play({"chip3", "ok", "noBet", "enterBet", "chip2", "deal"});
    app.Tap("bet");
    bool said = false;
    while (BaseGameScene::Instance->IsGamePlaying() && !said) {
      said = app.Shows("No Power Play bonus win");
      app.Wait(0.1);
    }
    EXPECT_TRUE(said);
  });
}

// As the Power Play comes up the bet panel tells its stake alone: a lost six-card bonus, which
// stayed on the panel with the hand, leaves it then.
TEST(PokerStudController, ThePowerPlayHasTheBetPanelToItself) {
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("2s 2c 5d 8h Jc  As Kd 9h 7s 4c"));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "enterBet", "chip1", "deal"});
    app.Tap("bet");
    SecondsUntil(app, [&] { return app.Shows("No Power Play bonus win"); });
    EXPECT_EQ(BaseGameScene::Instance->Find<Text>("currentBetPanel/moneyText").GetText(), "5");
    app.Settle();
  });
}

// The bet panel and the balance keep the hand's ante and raise while their chips go. With a Power
// Play they take them half a second after, as the Power Play comes up, and the Power Play's stake
// leaves the panel with its chips; without one, and after a fold, they change as betting opens.
TEST(PokerStudController, ThePanelsKeepTheHandUntilThePowerPlayOrTheNextBets) {
  const struct {
    std::vector<std::string> deal;
    const char* decision;
    // Seconds from the hand's name going to the first change of the bet panel, and from half a
    // second after each change to the next.
    std::vector<double> changes;
  } cases[] = {
      {{"chip3", "ok", "noBet", "noBet"}, "bet", {}},
      {{"chip3", "ok", "noBet", "noBet"}, "fold", {}},
      {{"chip3", "ok", "noBet", "enterBet", "chip2", "deal"}, "bet", {0.5, 2.05 + 1.75 - 0.5}},
  };
  const auto bet = [] {
    return std::stoi(BaseGameScene::Instance->Find<Text>("currentBetPanel/moneyText").GetText());
  };
  for (const auto& [deal, decision, changes] : cases) {
    RunApp({.table = "StudPoker"}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      // A pair of kings against a queen high that does not qualify; the Power Play is lost.
      app.Cards(Ids("Ks Kc 5s 8d 2h  Qc 7d 4h 3c 9s"));
      for (const std::string& name : deal) app.Play({name});
      app.Settle();
      app.Tap(decision);
      if (decision != std::string("fold")) {
        SecondsUntil(app, [&] { return app.Shows("Pair of King"); });
        SecondsUntil(app, [&] { return !app.Shows("Pair of King"); });
      }
      int shown = bet();
      for (const double change : changes) {
        EXPECT_NEAR(SecondsUntil(app, [&] { return bet() < shown; }), change, 0.05) << decision;
        app.Wait(0.5);  // once the panel has counted
        shown = bet();
      }
      SecondsUntil(app, [&] { return bet() < shown; });
      EXPECT_NEAR(SecondsUntil(app, [&] { return app.CanTap("lastBet"); }), 0, 0.05) << decision;
    });
  }
}

TEST(PokerStudController, ASwitchThatWouldStrandTheRaiseIsRefusedAndCanBeCancelled) {
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    DealAtOasis(app, "2s 3c 5d 8h Jc  As Kd 9h 7s 4c");
    app.SetBankroll(100);
    // Three antes of fee and two of raise are 125.
    app.Play({"switch", "switchCard0", "switchCard1", "switchCard2", "switchConfirm"});
    EXPECT_TRUE(app.CanTap("dialogOk"));
    app.Play({"dialogOk"});
    EXPECT_TRUE(app.CanTap("switchConfirm"));
    const Decimal bankroll = app.Bankroll();
    app.Play({"switchCancel"});
    EXPECT_TRUE(app.CanTap("switch"));
    app.Play({"fold"});
    app.Settle();
    EXPECT_EQ(app.Bankroll(), bankroll);
    EXPECT_TRUE(app.CanTap("chipStrip"));
  });
}

// The test of a switch counts the bets laid, an ante and the fee: with an ante of 25 and a Power
// Play of 10, one card switched wants 25 + 10 + 25 + 25.
TEST(PokerStudController, ASwitchIsTestedAgainstTheBetsLaidAnAnteAndTheFee) {
  for (const int bankroll : {84, 85}) {
    RunApp({.table = "StudPoker"}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Play({"settings", "changeVariant", "Oasis Poker", "confirm", "close"});
      app.Cards(Ids("2s 3c 5d 8h Jc  As Kd 9h 7s 4c"));
      app.Play({"chip3", "ok", "noBet", "enterBet", "chip2", "deal"});
      app.Settle();
      app.SetBankroll(bankroll);
      app.Play({"switch", "switchCard0", "switchConfirm"});
      EXPECT_EQ(app.CanTap("dialogOk"), bankroll < 85) << bankroll;
    });
  }
}

// The side bets count in the test of each chip, and a fold counts the chips it lost. The folded
// hand stays named until its cards are collected.
TEST(PokerStudController, TestsAllThatIsLaidAndCountsAFoldsLoss) {
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "enterBet"});
    app.SetBankroll(39);
    app.Play({"chip1"});
    EXPECT_TRUE(app.CanTap("dialogOk"));  // 25 + 10 + a chip of 5 pass 39
    app.Play({"dialogOk"});
    app.SetBankroll(1000);
    app.Cards(Ids("2s 3c 5d 8h Jc  As Kd 9h 7s 4c"));
    app.Play({"chip1", "deal"});
    app.Settle();
    app.Tap("fold");
    app.Wait(0.9);
    EXPECT_TRUE(app.Shows("Jack high"));
    app.Settle();
    EXPECT_FALSE(app.Shows("Jack high"));
    EXPECT_EQ(StatController::CaribeanStud().Get(Stats::CHIP_LOSE, 0), -(25 + 10 + 5 + 2));
    EXPECT_EQ(StatController::CaribeanStud().Get(Stats::FOLD, 0), 1);
  });
}

// Rebet waits with the trail on the raise, and the analytics hear of a game started only when it is
// dealt from the bets asked for.
TEST(PokerStudController, ARebetWaitsAtTheRaiseAndIsNoGameStarted) {
  struct Heard : AnalyticsClient {
    void LogEvent(std::string_view, std::string_view parameter, std::string_view) override {
      *starts += parameter == "StartGame";
    }
    std::shared_ptr<int> starts = std::make_shared<int>(0);
  };
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    auto heard = std::make_unique<Heard>();
    const std::shared_ptr<int> starts = heard->starts;
    AnalManager::GetInstance().SetClient(std::move(heard));
    app.SetBankroll(1000);
    app.Play({"chip3", "ok", "noBet", "noBet"});
    app.Settle();
    app.Play({"fold"});
    app.Settle();
    EXPECT_EQ(*starts, 1);
    app.Tap("rebet");
    app.Wait(0.1);
    EXPECT_TRUE(TrailCircles("raiseSpot"));
    app.Settle();
    app.Play({"fold"});
    app.Settle();
    EXPECT_EQ(*starts, 1);
  });
}

// The light that circles a bet spot waits where it was while it is away, and goes on from there
// at the next spot: it is taken from the raise as the dealer's cards turn, and comes to the Power
// Play's result.
TEST(PokerStudController, TheTrailGoesOnFromWhereItWasAway) {
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("Ks Kc 5s 8d 2h  Qc 7d 4h 3c 9s"));
    app.Play({"chip3", "ok", "noBet", "enterBet", "chip2", "deal"});
    app.Settle();
    app.Tap("bet");
    const Node trail = Scenes::Root().Find("trail");
    const auto turned = [&] { return trail.Get("progress").AsDouble(); };
    SecondsUntil(app, [&] { return !trail.IsShown(); });
    const double left = turned();
    app.Wait(1);
    EXPECT_DOUBLE_EQ(turned(), left);
    SecondsUntil(app, [&] { return trail.IsShown(); });
    EXPECT_NEAR(turned(), left, 0.02);
    app.Settle();
  });
}

// A folded round's time is told as the hand is folded, not once its cards have gone, and the next
// round's clock starts once its cards have gone.
TEST(PokerStudController, AFoldedRoundsTimeEndsAtTheFold) {
  const lab::TempFolder data;
  RunApp({.table = "StudPoker", .dataFolder = data.Path()}, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("2s 3c 5d 8h Jc  As Kd 9h 7s 4c"));
    app.Play({"chip3", "ok", "noBet", "noBet"});
    app.Settle();
    app.Wait(2);
    const double played = Clock::Time() - AnalManager::GetInstance().RoundStartTime();
    app.Tap("fold");
    const double folded = Clock::Time();
    SecondsUntil(app, [&] { return app.CanTap("lastBet"); });
    EXPECT_GT(AnalManager::GetInstance().RoundStartTime(), folded + 2);
    QFile file(QString::fromStdString(data.Path() + "/analytics.jsonl"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<int> times;
    while (!file.atEnd()) {
      const QJsonObject line = QJsonDocument::fromJson(file.readLine()).object();
      if (line["parameter"] == "RoundTime") times.push_back(line["value"].toString().toInt());
    }
    ASSERT_FALSE(times.empty());
    EXPECT_EQ(times.back(), static_cast<int>(played));
  });
}

// A fold brings no rate prompt of its own, but it is one of the rounds that the prompt waits for.
TEST(PokerStudController, AFoldCountsTowardsTheRatePrompt) {
  RunApp({.table = "StudPoker"}, [](lab::Driver& app) {
    UrlDefine::APP_PAGE = "https://store.test/maker";
    for (int i = 0; i < 50; ++i) RatePanel::IncreaseCounter();
    app.SetBankroll(1000);
    app.Cards(Ids("2s 3c 5d 8h Jc  As Kd 9h 7s 4c"));
    app.Play({"chip3", "ok", "noBet", "noBet"});
    app.Settle();
    app.Play({"fold"});
    app.Settle();
    EXPECT_FALSE(app.CanTap("later"));
    RatePanel::RequestShow();
    app.Settle();
    EXPECT_TRUE(app.CanTap("later"));
  });
}

}  // namespace
}  // namespace quenby
