#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/sound/audio_name.h"
#include "app/store/player_pref_key.h"
#include "app/text/money_text.h"
#include "app/wallet/user_controller.h"
#include "app/widgets/card_view.h"
#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "engine/ui/controls.h"
#include "lab/screen.h"
#include "lab/temp_folder.h"
#include "services/analytics/anal_manager.h"
#include "services/analytics/analytics_client.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

using testing::Contains;

void AtTable(const std::function<void(lab::Driver&)>& body) {
  RunApp({.table = "BlackJack"}, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    body(app);
  });
}

// An ante of 25.
void Deal(lab::Driver& app, const char* cards) {
  app.Cards(Ids(cards));
  app.Play({"chip3", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"});
}

Decimal StatOf(const Stat& stat) {
  return StatController::Blackjack().Get(stat);
}

int PlaceOf(const lab::Driver& app, const std::string& button) {
  for (const lab::Control& control : app.Controls()) {
    if (control.name == button) return control.x;
  }
  return -1;
}

// A hit lands half a step right of its place beside the hand, which lies still until it has
// landed; then the three cards close up together.
TEST(BlackjackSceneController, AHitLandsBesideTheHandBeforeItClosesUp) {
  AtTable([](lab::Driver& app) {
    Deal(app, "7s 5h 9d 7c");
    app.Cards(Ids("4d"));
    const int first = Ids("7s")[0];
    const int hit = Ids("4d")[0];
    const Vec2 before = *CardPlace(first);
    app.Tap("hit");
    // Where the hit stood as the hand began to move.
    std::optional<Vec2> landed;
    for (double t = 0; t < 2 && !landed; t += 0.01) {
      const std::optional<Vec2> flying = CardPlace(hit);
      app.Wait(0.01);
      if (CardPlace(first)->x != before.x) landed = flying;
    }
    app.Wait(1);
    const double step = CardPlace(hit)->x - CardPlace(Ids("5h")[0])->x;
    ASSERT_TRUE(landed);
    EXPECT_NEAR(landed->x, CardPlace(hit)->x + step / 2, 1);
    EXPECT_NEAR(CardPlace(first)->x, before.x - step / 2, 1);
  });
}

// No card lies on a hand's value at any moment, at rest, landing or flying in from the shoe: not
// through hits to one hand or to two split hands, nor through the dealer's draws after them, at
// every shape of screen.
TEST(BlackjackSceneController, NoCardEverLiesOnAHandsValue) {
  const struct {
    const char* cards;
    std::vector<std::string> taps;
  } rounds[] = {
      {"7s 5h 9d 7c 2d 3c 4h", {"hit", "hit", "stand"}},
      {"8s 8h 6d Tc 3s 2d 2s 5h 4c 3d 4h", {"split", "hit", "hit", "stand", "hit", "hit", "stand"}},
  };
  for (const auto& [width, height] : {std::pair(1920, 1080), {1440, 1080}, {2340, 1080}}) {
    for (const auto& round : rounds) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " " + round.cards);
      RunApp({.table = "BlackJack", .width = width, .height = height}, [&](lab::Driver& app) {
        app.SetBankroll(1000);
        Deal(app, round.cards);
        std::vector<std::string> covered;
        const auto look = [&] {
          app.Wait(0.05);
          for (std::string& name : lab::NamesOnCards()) covered.push_back(std::move(name));
          for (std::string& words : lab::WordsOnTheTable()) covered.push_back(std::move(words));
        };
        for (const std::string& tap : round.taps) {
          for (double t = 0; t < 10 && !app.CanTap(tap); t += 0.05) look();
          app.Tap(tap);
        }
        // The dealer's draws, and the hand's end.
        for (double t = 0; t < 12; t += 0.05) look();
        EXPECT_THAT(covered, testing::IsEmpty());
      });
    }
  }
}

TEST(BlackjackSceneController, EverySideBetLeavesItsPayRowLit) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("7s 7h 7d 9c"));
    app.Play({"rebet"});
    int lit = 0;
    for (const Node& group :
         BaseGameScene::Instance->Find("payoutPanel").Find("content").Children()) {
      const std::vector<Node> rows = group.Children();  // after the heading
      for (size_t i = 1; i < rows.size(); ++i) lit += rows[i].Get("won").AsBool();
    }
    EXPECT_EQ(lit, 4);
  });
}

// The side bets' rows stay lit through the clean-up and the next bets, and go out a frame into
// the next deal.
TEST(BlackjackSceneController, TheSideBetsRowsStayLitUntilTheNextDeal) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("7s 7h 7d 9c"));
    app.Play({"rebet", "stand"});
    SecondsUntil(app, [&] { return app.CanTap("lastBet"); });
    const int lit = LitPayRows();
    EXPECT_GT(lit, 0);
    app.Wait(1);
    EXPECT_EQ(LitPayRows(), lit);
    app.Tap("rebet");
    EXPECT_EQ(LitPayRows(), lit);
    app.Step();
    app.Step();
    EXPECT_EQ(LitPayRows(), 0);
  });
}

TEST(BlackjackSceneController, KeepsTheHoleCardMatchHiddenUntilASurrenderedRoundEnds) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("Ks 6h Td Ks"));
    app.Play({"chip3", "ok", "noBet", "enterBet", "chip2", "ok", "noBet", "noBet", "noBet"});
    EXPECT_EQ(app.Bankroll(), 963);
    app.Tap("surrender");
    EXPECT_EQ(app.Bankroll(), 963 + 13 + 100);
    app.Wait(5);
    EXPECT_TRUE(app.Shows("Single Suited"));
    // The half of the ante that comes back shows only as the table is cleared.
    EXPECT_THAT(app.Texts(), Contains("963"));
    app.Settle();
    EXPECT_THAT(app.Texts(), Contains("1076"));
    EXPECT_EQ(StatOf(Stats::ROUND), 1);
    EXPECT_EQ(StatOf(Stats::SURRENDER), 1);
    EXPECT_EQ(StatOf(Stats::CHIP_WIN), 76);
  });
}

// A lost side bet's caption fades in over 0.75 s, a won one's over 0.5 s.
TEST(BlackjackSceneController, ALostSideBetsCaptionFadesInMoreSlowly) {
  for (const auto& [cards, caption, fade] :
       {std::tuple{"6s 5h 9d 7c", "loseCaption", 0.75}, {"6s 9h 9d 7c", "winCaption", 0.5}}) {
    AtTable([cards = cards, caption = caption, fade = fade](lab::Driver& app) {
      app.Cards(Ids(cards));
      app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "noBet", "noBet", "noBet"});
      app.Tap("noBet");
      const Node text = BaseGameScene::Instance->GetNode().Find("sideBetTexts").Find(caption);
      SecondsUntil(app, [&] { return text.IsShown(); });
      EXPECT_NEAR(SecondsUntil(app, [&] { return text.Alpha() == 1; }), fade, 0.05) << caption;
    });
  }
}

TEST(BlackjackSceneController, ASplitTakesASecondJackpotBetAndEachHandCanWin) {
  AtTable([](lab::Driver& app) {
    Deal(app, "As Ah 9d 9c As Ad");
    // The split takes 3 s, and the aces stand out 2 s before the message.
    app.Tap("split");
    app.Wait(4.9);
    EXPECT_FALSE(app.Shows("Two Suited Aces"));
    app.Wait(0.2);
    EXPECT_TRUE(app.Shows("Two Suited Aces and won 200"));
    app.Play({"dialogOk"});
    EXPECT_TRUE(app.Shows("Two Unsuited Aces and won 50"));
    app.Play({"dialogOk"});
    EXPECT_EQ(app.Bankroll(), 1000 - 4 - 50 + 250);
    EXPECT_EQ(StatOf(Stats::ROUND), 1);
    EXPECT_TRUE(app.CanTap("rebet"));
  });
}

// A dealer's blackjack under an ace ends the round on the insurance look, and the aces that laid
// the jackpot bet still win it, here and at Lucky Lady.
TEST(BlackjackSceneController, ABlackjackUnderAnAceLeavesThePlayersAcesTheirJackpot) {
  const struct {
    const char* scene;
    std::vector<std::string> bets;
  } tables[] = {{"BlackJack", {"chip3", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"}},
                {"LuckyLadyBlackjack", {"chip3", "ok", "noBet"}}};
  for (const auto& table : tables) {
    RunApp({.table = table.scene}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids("As Ah Ad Kc"));
      for (const std::string& bet : table.bets) app.Play({bet});
      app.Play({"decline"});
      SecondsUntil(app, [&] { return app.Shows("Two Unsuited Aces and won 50"); });
      EXPECT_TRUE(app.Shows("Two Unsuited Aces and won 50")) << table.scene;
      app.Play({"dialogOk"});
      EXPECT_EQ(app.Bankroll(), 1000 - 25 - 2 + 50) << table.scene;
    });
  }
}

// The aces stand out, and the other cards lie dimmed, until the jackpot's chips set off: half a
// second after they are laid, not once they have flown home.
TEST(BlackjackSceneController, TheAcesStandOutUntilTheirJackpotsChipsSetOff) {
  AtTable([](lab::Driver& app) {
    const int dealerCard = Ids("9d")[0];
    const auto dimmed = [dealerCard] {
      for (const CardView* card : CardsOnScreen()) {
        if (card->ID() == dealerCard) {
          return card->GetNode().Find("cardFace").GetColor() != Color::White();
        }
      }
      return false;
    };
    Deal(app, "As Ad 9d 9c");
    app.Tap("stand");
    SecondsUntil(app, [&] { return app.Shows("Two Unsuited Aces and won 50"); });
    EXPECT_TRUE(dimmed());
    app.Tap("dialogOk");
    app.Wait(0.3);
    EXPECT_TRUE(dimmed());
    EXPECT_LT(SecondsUntil(app, [&] { return !dimmed(); }), 1.5);
  });
}

// The speed control goes as the cards are collected.
TEST(BlackjackSceneController, TheSpeedGoesBeforeTheCardsAreCollected) {
  AtTable([](lab::Driver& app) {
    const Node speed = BaseGameScene::Instance->GetNode().Find("speedPanel");
    Deal(app, "Ts 9h 9d 8c");
    app.Tap("stand");
    SecondsUntil(app, [&] { return app.Shows("You win"); });
    EXPECT_TRUE(speed.IsShown());
    SecondsUntil(app, CardsMoved());
    EXPECT_FALSE(speed.IsShown());
  });
}

// Insurance costs half the ante and needs a whole one in the bankroll; a double needs what it
// costs.
TEST(BlackjackSceneController, InsuranceAndADoubleAreTestedAgainstTheAnte) {
  AtTable([](lab::Driver& app) {
    app.SetBankroll(40);
    Deal(app, "6s 5h Ad 7c Th");
    app.Play({"insure"});
    EXPECT_TRUE(app.Shows("You received"));
    app.Play({"dialogOk"});
    app.SetBankroll(25);
    app.Play({"insure"});
    EXPECT_EQ(app.Bankroll(), 12.5_m);
    app.Play({"double"});
    EXPECT_TRUE(app.Shows("You received"));
    app.Play({"dialogOk"});
    const Decimal refilled = app.Bankroll();
    app.Play({"double"});
    EXPECT_EQ(app.Bankroll(), refilled + 75);
  });
}

// Each step is checked just before and just after the moment at which it is due.
void ExpectDueAt(lab::Driver& app, double& clock, double due,
                 const std::function<bool()>& isShown) {
  app.Wait(due - clock - 0.1);
  EXPECT_FALSE(isShown()) << "before " << due;
  app.Wait(0.2);
  EXPECT_TRUE(isShown()) << "at " << due;
  clock = due + 0.1;
}

TEST(BlackjackSceneController, PacesTheLookUnderATenTheBlackjackAndTheSplit) {
  AtTable([](lab::Driver& app) {
    const auto shows = [&](const char* text) {
      return [&app, text] { return std::ranges::count(app.Texts(), text) > 0; };
    };
    const auto offers = [&](const char* button) {
      return [&app, button] { return app.CanTap(button); };
    };
    const auto dealFrom = [&](const char* cards) {
      app.Cards(Ids(cards));
      app.Play({"chip3", "ok", "noBet", "noBet", "noBet", "noBet"});
      app.Tap("noBet");
    };

    // Match Up is asked for sooner after the ante than each later bet after the one before.
    app.Play({"chip3"});
    app.Tap("ok");
    app.Wait(0.1);
    EXPECT_FALSE(app.CanTap("noBet"));
    app.Wait(0.1);
    EXPECT_TRUE(app.CanTap("noBet"));
    app.Tap("noBet");
    app.Wait(0.2);
    EXPECT_FALSE(app.CanTap("noBet"));
    app.Wait(0.1);
    EXPECT_TRUE(app.CanTap("noBet"));
    app.Play({"noBet", "noBet", "noBet", "noBet"});
    app.Play({"stand"});

    // The deal takes 0.15 s to start, and the hand's value follows 2.25 s later.
    double clock = 0;
    dealFrom("8s 5h Td 9c");
    ExpectDueAt(app, clock, 3.4, shows("Checking for blackjack"));
    ExpectDueAt(app, clock, 6.25, offers("hit"));
    app.Play({"stand"});

    // A blackjack under the ten: its look names it first, and the round goes on 1.5 s into it.
    clock = 0;
    dealFrom("8s 6h Td As");
    ExpectDueAt(app, clock, 2.4, shows("Checking for blackjack"));
    ExpectDueAt(app, clock, 2.4 + 1 + 1.5 + 0.95, shows("Blackjack"));
    app.Settle();

    clock = 0;
    dealFrom("As Kh Td 9c");
    // The hole card turns 1.55 s after the hand's value, and the dealer's follows 0.5 s later.
    ExpectDueAt(app, clock, 2.4 + 1.55 + 0.5, shows("19"));
    app.Settle();

    // Insured under an ace: the look begins 0.7 s after the insurance, and tells 2.05 s into it.
    clock = 0;
    dealFrom("8s 6h Ad 9c");
    app.Wait(3);
    app.Tap("insure");
    ExpectDueAt(app, clock, 2.75, shows("No Blackjack"));
    ExpectDueAt(app, clock, 4.5, offers("hit"));
    app.Play({"stand"});

    clock = 0;
    dealFrom("8s 8h 5d 9c 2s 3h");
    app.Wait(3);
    app.Tap("split");
    ExpectDueAt(app, clock, 1, shows("10"));
    ExpectDueAt(app, clock, 2.5, shows("11"));
    ExpectDueAt(app, clock, 3, offers("hit"));
  });
}

// The speed can be set once a side bet has been answered, until the next one takes chips.
TEST(BlackjackSceneController, OffersTheSpeedBetweenOneSideBetAndTheNext) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip3", "ok"});
    EXPECT_FALSE(app.CanTap("speedPanel"));
    app.Play({"enterBet"});
    EXPECT_FALSE(app.CanTap("speedPanel"));
    app.Play({"chip1", "ok"});
    EXPECT_TRUE(app.CanTap("speedPanel"));
    app.Play({"enterBet"});
    EXPECT_FALSE(app.CanTap("speedPanel"));
    app.Play({"noBet"});
    EXPECT_TRUE(app.CanTap("speedPanel"));
    app.Play({"noBet", "noBet", "noBet"});
    EXPECT_TRUE(app.CanTap("speedPanel"));
  });
}

// The hand keeps the speed control only where betting left it in reach: after the last side bet
// is passed by, or on a rebet, but not when the Hot 3 bet's Deal or, with every side bet off, OK
// deals.
TEST(BlackjackSceneController, KeepsTheSpeedThroughAHandOnlyWhereBettingLeftIt) {
  const struct {
    std::vector<std::string> options, taps;
    bool keepsSpeed;
  } cases[] = {
      {{}, {"chip3", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"}, true},
      {{}, {"chip3", "ok", "noBet", "noBet", "noBet", "noBet", "enterBet", "chip1", "deal"}, false},
      {{"optionMatchUpBet", "optionMatchDownBet", "option213Bet", "optionAnyPairBet",
        "optionHot3Bet"},
       {"chip3", "deal"},
       false},
      {{}, {"rebet"}, true},
  };
  for (const auto& round : cases) {
    AtTable([&](lab::Driver& app) {
      const auto play = [&app](const std::vector<std::string>& taps) {
        for (const std::string& tap : taps) {
          app.Tap(tap);
          app.Settle();
        }
      };
      if (!round.options.empty()) {
        app.Play({"settings"});
        app.Scroll("optionPage", 1);
        play(round.options);
        app.Play({"close"});
      }
      app.Cards(Ids("Ts 9s 8h 7c"));
      play(round.taps);
      ASSERT_TRUE(app.CanTap("stand")) << round.taps.back();
      EXPECT_EQ(app.CanTap("speedPanel"), round.keepsSpeed) << round.taps.back();
    });
  }
}

// Every last bet here is the wallet's 44: a side bet switched off is not laid again, but Rebet
// still needs its stake, and the jackpot bet of the deal.
TEST(BlackjackSceneController, RebetNeedsTheLastStakeOfASideBetThatIsOff) {
  AtTable([](lab::Driver& app) {
    app.Play({"settings"});
    app.Scroll("optionPage", 1);
    app.Play({"optionHot3Bet", "close"});
    app.SetBankroll(6 * 44 + 1);
    app.Play({"rebet"});
    EXPECT_FALSE(app.CanTap("stand"));
    EXPECT_GE(app.Bankroll(), 6 * 44 + 1);
    app.Play({"dialogOk"});
    app.SetBankroll(6 * 44 + 2);
    app.Play({"rebet"});
    EXPECT_EQ(app.Bankroll(), 6 * 44 - 5 * 44);
  });
}

// A last side bet that the bankroll cannot cover beside the ante names its own stake alone.
TEST(BlackjackSceneController, ALastBetTooManyNamesItsOwnStake) {
  AtTable([](lab::Driver& app) {
    UserController::GetInstance().SetEnableBankroll(true);
    app.SetBankroll(50);
    app.Play({"chip3", "ok", "enterBet", "lastBet"});
    EXPECT_TRUE(app.Shows(
        "Not enough chip in your bankroll!\nYou need 44 chips.\nOpen bankroll management?"));
    EXPECT_EQ(app.Bankroll(), 50);
  });
}

// With the automatic rebet on, the chips, Last Bet and Rebet come back as the table is cleared and
// stand until the bets are laid again half a second on, but a tap on them lays nothing twice.
TEST(BlackjackSceneController, BeforeAnAutomaticRebetItsButtonsStandDeaf) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) { store.SetInt(PlayerPrefKey::AutoStartGameOption, 1); });
  RunApp({.table = "BlackJack", .dataFolder = data.Path()}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    Deal(app, "Ts 9s Th 7c");
    app.Tap("stand");
    ASSERT_LT(SecondsUntil(app, [&] { return app.Shows("Rebet"); }), 30);
    EXPECT_TRUE(app.Shows("Last Bet"));
    EXPECT_TRUE(app.CanTap("chip3"));
    const Decimal won = app.Bankroll();
    app.Tap("rebet");
    app.Tap("chip3");
    app.Wait(0.6);
    EXPECT_FALSE(app.Shows("Rebet"));
    EXPECT_EQ(app.Bankroll(), won - 25 - 2);
  });
}

// The analytics hear of a game started from the bets asked for, by the last side bet's No or by
// its Deal, and not from a rebet, whether tapped or automatic.
TEST(BlackjackSceneController, TellsTheAnalyticsOfAGameStartedOnlyFromTheBetsAskedFor) {
  struct Heard : AnalyticsClient {
    void LogEvent(std::string_view, std::string_view parameter, std::string_view) override {
      *starts += parameter == "StartGame";
    }
    std::shared_ptr<int> starts = std::make_shared<int>(0);
  };
  RunApp({.table = "BlackJack"}, [](lab::Driver& app) {
    auto heard = std::make_unique<Heard>();
    const std::shared_ptr<int> starts = heard->starts;
    AnalManager::GetInstance().SetClient(std::move(heard));
    app.SetBankroll(1000);
    Deal(app, "Ts 9s Th 7c");
    app.Play({"stand"});
    EXPECT_EQ(*starts, 1);
    app.Cards(Ids("Ts 9s Th 7c"));
    app.Play({"rebet", "stand"});
    EXPECT_EQ(*starts, 1) << "after a rebet";
    app.Cards(Ids("Ts 9s Th 7c"));
    app.Play({"chip3", "ok", "noBet", "noBet", "noBet", "noBet", "enterBet", "chip1", "deal"});
    app.Play({"stand"});
    EXPECT_EQ(*starts, 2) << "after the Hot 3 bet's Deal";
  });
  const lab::TempFolder automatic;
  PrepareStore(automatic,
               [](Store& store) { store.SetInt(PlayerPrefKey::AutoStartGameOption, 1); });
  RunApp({.table = "BlackJack", .dataFolder = automatic.Path()}, [](lab::Driver& app) {
    auto heard = std::make_unique<Heard>();
    const std::shared_ptr<int> starts = heard->starts;
    AnalManager::GetInstance().SetClient(std::move(heard));
    app.SetBankroll(1000);
    Deal(app, "Ts 9s Th 7c");
    app.Cards(Ids("Ts 9s Th 7c"));
    app.Tap("stand");
    ASSERT_LT(SecondsUntil(app, [&] { return app.CanTap("stand"); }), 30);
    EXPECT_EQ(*starts, 1) << "after an automatic rebet";
  });
}

// Skipping the last side bet deals 0.15 s later; its Deal button deals at once.
TEST(BlackjackSceneController, TheLastSideBetsDealButtonDealsAtOnce) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip3", "ok", "noBet", "noBet", "noBet", "noBet", "enterBet", "chip1"});
    app.Tap("deal");
    app.Wait(0.05);
    EXPECT_EQ(app.Bankroll(), 1000 - 25 - 5 - 2);
  });
}

TEST(BlackjackSceneController, TwoBustedSplitHandsShowTheHoleCardAfterTheirResult) {
  AtTable([](lab::Driver& app) {
    app.Play({"settings"});
    app.Scroll("optionPage", 1);
    app.Play({"optionAlwaysShowDealerCards", "close"});
    Deal(app, "8s 8h 6d 9c Ts Kh Qs Jh");
    app.Play({"split", "hit"});
    app.Tap("hit");
    app.Wait(1 + 2.1);
    EXPECT_TRUE(app.Shows("You lose"));
    EXPECT_EQ(std::ranges::count(app.Texts(), "15"), 0);
    // The hands keep their values while the hole card turns and the dealer's is named.
    SecondsUntil(app, [&] { return std::ranges::count(app.Texts(), "15") > 0; });
    EXPECT_EQ(std::ranges::count(app.Texts(), "Bust"), 2);
    app.Settle();
    EXPECT_EQ(StatOf(Stats::ROUND), 1);
  });
}

// The dealer's hole card turns as his play begins; each total he reaches is named, and the pause
// before his next card grows with it: a tenth of a second for each point, and 0.6 s more.
TEST(BlackjackSceneController, TheDealersPauseBeforeEachCardGrowsWithHisTotal) {
  AtTable([](lab::Driver& app) {
    Deal(app, "Ts Jh 2d 3c 4s 5h 4d");
    app.Tap("stand");
    const struct {
      const char* shown;
      double after;
    } steps[] = {{"5", 0.95},
                 {"9", 0.5 + 0.7},
                 {"14", 0.9 + 0.6 + 0.7},
                 {"18", 1.4 + 0.6 + 0.7},
                 {"You win 50", 1}};
    const Node dealer = BaseGameScene::Instance->Find("dealerHand");
    const auto shows = [&](const std::string& text) {
      return text.starts_with("You") ? app.Shows(text)
                                     : dealer.IsShown() && Text(dealer).GetText() == text;
    };
    for (const auto& [shown, after] : steps) {
      EXPECT_NEAR(SecondsUntil(app, [&] { return shows(shown); }), after, 0.06) << shown;
    }
  });
}

// Two split hands, one won and one lost, end in a push, counted as one drawn round; the banner
// comes 2 s after the dealer has shown his hand.
TEST(BlackjackSceneController, ASplitWonOnceAndLostOnceIsAPush) {
  AtTable([](lab::Driver& app) {
    // 18 and 16 against the dealer's 17.
    Deal(app, "8s 8h 7d Kh Ts 8d");
    app.Play({"split", "stand"});
    app.Tap("stand");
    EXPECT_NEAR(SecondsUntil(app, [&] { return app.Shows("Push"); }), 0.95 + 0.5 + 2, 0.06);
    EXPECT_FALSE(app.Shows("You win"));
    EXPECT_FALSE(app.Shows("You lose"));
    app.Settle();
    EXPECT_EQ(StatOf(Stats::ROUND), 1);
    EXPECT_EQ(StatOf(Stats::DRAW), 1);
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 2);
  });
}

// The result banner fades out as the table is cleared, at Lucky Lady too, rather than going at
// once: it is still there, fading, as the next bets are asked for, and gone half a second later.
TEST(BlackjackSceneController, TheBannerFadesOutAsTheTableIsCleared) {
  for (const char* table : {"BlackJack", "LuckyLadyBlackjack"}) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids("Ts 9h 9d 8c"));
      app.Play({"chip3", "ok"});
      while (app.CanTap("noBet")) app.Play({"noBet"});
      app.Tap("stand");
      SecondsUntil(app, [&] { return app.Shows("You win"); });
      SecondsUntil(app, [&] { return app.CanTap("lastBet"); });
      const Node banner = BaseGameScene::Instance->Find("winBanner");
      EXPECT_TRUE(banner.IsActive()) << table;
      EXPECT_GT(banner.Alpha(), 0.5) << table;
      app.Wait(0.25);
      EXPECT_LT(banner.Alpha(), 0.75) << table;
      app.Wait(0.35);
      EXPECT_FALSE(banner.IsActive()) << table;
    });
  }
}

// The round waits a frame once its cards set off, and then its own pause before the hand's value:
// 2.25 s at Blackjack (1.5 s and the 0.75 s after the side bets), 1.25 s at Lucky Lady.
TEST(BlackjackSceneController, TheHandsValueComesAFrameAndItsPauseAfterTheDeal) {
  for (const auto& [table, pause] : {std::pair{"BlackJack", 2.25}, {"LuckyLadyBlackjack", 1.25}}) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids("8s 5h 7d 9c"));
      app.Play({"chip3", "ok"});
      // Counted from the frame the hand is dealt in, which is the last answer's own where nothing
      // waits before the deal.
      const auto dealt = [] { return BaseGameScene::Instance->IsGamePlaying(); };
      long frame = 0;
      for (; frame < 900 && !dealt(); ++frame) {
        if (app.CanTap("noBet")) app.Tap("noBet");
        if (dealt()) break;
        app.Step();
      }
      ASSERT_FALSE(CardsOnScreen().empty()) << table;
      const long dealtAt = frame;
      for (; frame < 900 && std::ranges::count(app.Texts(), "13") == 0; ++frame) app.Step();
      EXPECT_EQ(frame - dealtAt, 1 + std::lround(pause * 60)) << table;
    });
  }
}

TEST(BlackjackSceneController, AnOptionChangedDuringAHandLeavesItsButtonsWorking) {
  AtTable([](lab::Driver& app) {
    const auto setRedoubles = [&](int count) {
      app.Play({"settings"});
      app.Scroll("optionPage", 0.4);
      app.Slide("optionRedouble", count);
      app.Play({"close"});
    };
    setRedoubles(2);
    Deal(app, "2s 3h 9d 9c 4h Td");
    const std::pair places(PlaceOf(app, "double"), PlaceOf(app, "stand"));
    app.Play({"double"});
    EXPECT_FALSE(app.CanTap("hit"));
    EXPECT_EQ(std::pair(PlaceOf(app, "double"), PlaceOf(app, "stand")), places);
    setRedoubles(0);
    app.Play({"double"});
    EXPECT_EQ(app.Bankroll(), 1098);
    EXPECT_TRUE(app.CanTap("rebet"));
  });
}

// A flush pays 21+3 five times over, laid as five piles of the stake: with a stake of 5, five
// chips of 5 beside it, where one pile of the winnings would be one chip of 25.
TEST(BlackjackSceneController, LaysASideBetWinAPileForEachTimeItPays) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("2h 5h 9h Tc"));
    app.Play({"chip3", "ok", "noBet", "noBet", "enterBet", "chip1", "ok", "noBet"});
    app.Tap("noBet");
    EXPECT_EQ(ChipsGoneBefore(app, "hit"), 1 + 5);
  });
}

// A first split hand doubled below 21 is not over by its card: the table stands it 0.23 s after
// its value, and the light goes on once the engine has moved to the second hand, 0.15 s later; the
// second hand's buttons follow 0.15 s after that. Doubled to 21 or past it, the hand is over with
// its card: the light goes with its value and the buttons follow 0.5 s later.
TEST(BlackjackSceneController, PacesTheMoveToTheSecondSplitHandAfterADouble) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) { store.SetInt("BlackjackDoubleAfterSplit", 1); });
  const struct {
    const char* cards;
    double lightMoves, buttonsShow;
  } cases[] = {{"8s 8h 5d 9c 2s 3h 4d", 0.38, 0.53},
               {"8s 8h 5d 9c 2s 3h Ad", 0, 0.5},
               {"8s 8h 5d 9c 4s 3h Kd", 0, 0.5}};
  for (const auto& round : cases) {
    RunApp({.table = "BlackJack", .dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      Deal(app, round.cards);
      app.Play({"split"});
      app.Tap("double");
      // The card comes 0.75 s after the double, and its value 1.3 s after that.
      const double value = 0.75 + 1.3;
      double clock = 0;
      if (round.lightMoves > 0) {
        app.Wait(value + round.lightMoves - 0.05);
        EXPECT_TRUE(TrailCircles("splitSpot0")) << round.cards;
        clock = value + round.lightMoves - 0.05;
      }
      app.Wait(value + round.lightMoves + 0.05 - clock);
      EXPECT_TRUE(TrailCircles("splitSpot1")) << round.cards;
      EXPECT_TRUE(OfferedAfter(app, "hit", round.buttonsShow - round.lightMoves - 0.05))
          << round.cards;
    });
  }
}

// A hit that finishes the first split hand hands the light on 0.15 s after its value, and the
// second hand's buttons follow 0.15 s after that.
TEST(BlackjackSceneController, PacesTheMoveToTheSecondSplitHandAfterAFinishingHit) {
  AtTable([](lab::Driver& app) {
    Deal(app, "8s 8h 5d 9c 2s 3h Ad");
    app.Play({"split"});
    app.Tap("hit");
    app.Wait(1 + 0.1);
    EXPECT_TRUE(TrailCircles("splitSpot0"));
    app.Wait(0.1);
    EXPECT_TRUE(TrailCircles("splitSpot1"));
    EXPECT_TRUE(OfferedAfter(app, "stand", 0.1));
  });
}

// Lets time pass until the win banner shows and then `after` seconds more, and tells how often the
// chips were heard moving in that time.
size_t ChipMovesUntilTheBannerAnd(lab::Driver& app, double after) {
  const EffectsHeard heard;
  EXPECT_LT(SecondsUntil(app, [&] { return app.Shows("You win"); }), 30);
  app.Wait(after);
  return heard.Count(AudioName::CHIP_MOVE);
}

// The winnings of the hands, a blackjack's included, come in without a sound at both tables,
// while the chips are heard again as they leave; the insurance's winnings are heard.
TEST(BlackjackSceneController, TheHandsWinningsComeInSilently) {
  struct Case {
    const char* table;
    const char* cards;
    std::vector<std::string> bets;
  };
  const std::vector<std::string> classic{"chip3", "ok", "noBet", "noBet", "noBet", "noBet"};
  const std::vector<std::string> luckyLady{"chip3", "ok"};
  for (const auto& [table, cards, bets] :
       {Case{"BlackJack", "Ts 9h 7d Tc", classic}, Case{"BlackJack", "As Kh 7d 9c", classic},
        Case{"LuckyLadyBlackjack", "Ts 9h 7d Tc", luckyLady},
        Case{"LuckyLadyBlackjack", "As Kh 7d 9c", luckyLady}}) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids(cards));
      for (const std::string& bet : bets) app.Play({bet});
      app.Tap("noBet");
      // The jackpot's chip has landed by then.
      app.Wait(1);
      const bool stands = cards[0] != 'A';
      if (stands) {
        SecondsUntil(app, [&] { return app.CanTap("stand"); });
        app.Tap("stand");
      }
      EXPECT_EQ(ChipMovesUntilTheBannerAnd(app, 1.5), 0) << table << " " << cards;
    });
  }
  AtTable([](lab::Driver& app) {
    Deal(app, "6s 5h Ad Kc");
    app.Tap("insure");
    app.Wait(1.5);
    const EffectsHeard heard;
    // Paid 3.85 s after the answer, and taken home a second later.
    app.Wait(3.1);
    EXPECT_GT(heard.Count(AudioName::CHIP_MOVE), 0);
  });
}

// A lost split hand, lost insurance and, at Lucky Lady, a lost hand go to the dealer all at once:
// their chips are gone together.
TEST(BlackjackSceneController, LostChipsGoToTheDealerAllAtOnce) {
  struct Case {
    const char* table;
    const char* cards;
    std::vector<std::string> plays;
  };
  for (const auto& [table, cards, plays] : {
           // The insurance alone leaves before the buttons come.
           Case{"BlackJack", "6s 5h Ad 7c", {"insure"}},
           // Both split hands lose to 19.
           Case{"BlackJack", "8s 8h 9d Tc 9s Ts", {"split", "stand", "stand"}},
           // A double lost to 19.
           Case{"LuckyLadyBlackjack", "6s 5h 9d Tc 7c", {"double"}},
       }) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      if (std::string(table) == "BlackJack") {
        Deal(app, cards);
      } else {
        app.Cards(Ids(cards));
        app.Play({"chip3", "ok", "noBet"});
      }
      // The last step is only tapped, so that the chips are watched from then on.
      for (size_t step = 0; step + 1 < plays.size(); ++step) app.Play({plays[step]});
      app.Tap(plays.back());
      const bool insures = plays.front() == "insure";
      const double end = Clock::Time() + 12;
      const std::vector<double> going =
          ChipsGoing(app, [&] { return insures ? app.CanTap("stand") : Clock::Time() > end; });
      EXPECT_EQ(going.size(), 1) << table << " " << cards;
    });
  }
}

// Won insurance comes home a chip at a time, the chips landing 0.075 s apart: each gap is over on
// the frame after it, the fifth, never on the fourth.
TEST(BlackjackSceneController, WonInsuranceComesHomeAChipAtATime) {
  AtTable([](lab::Driver& app) {
    Deal(app, "6s 5h Ad Kc");
    app.Tap("insure");
    // Paid 3.85 s after the answer, and taken home a second later; its four chips land one after
    // another, the hand's own chips only later.
    app.Wait(4.7);
    const std::vector<double> going = ChipsGoing(app, [] { return false; });
    ASSERT_GE(going.size(), 4);
    for (size_t i = 1; i < 4; ++i) EXPECT_NEAR(going[i] - going[i - 1], 5.0 / 60, 0.004) << i;
  });
}

// Two split hands go home each on its own, a chip every 0.06 s, every chip heard as it sets off;
// only the hand that won rings, a chip at a time as each lands, and the pushed one stays silent.
TEST(BlackjackSceneController, EachSplitHandGoesHomeOnItsOwnAndOnlyAWinRings) {
  struct Case {
    const char* table;
    std::vector<std::string> bets;
  };
  // An ante of 40 stands in three chips: the pushed hand sends three home, the won one six.
  for (const auto& [table, bets] :
       {Case{"BlackJack",
             {"chip3", "chip2", "chip1", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"}},
        Case{"LuckyLadyBlackjack", {"chip3", "chip2", "chip1", "ok", "noBet"}}}) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      // 17 against the dealer's 17, and 18.
      app.Cards(Ids("8s 8h 7d Tc 9s Ts"));
      for (const std::string& bet : bets) app.Play({bet});
      app.Play({"split", "stand"});
      app.Tap("stand");
      SecondsUntil(app, [&] { return app.Shows("You win"); });
      const EffectsHeard heard;
      const std::vector<double> going = ChipsGoing(app, [&] { return app.CanTap("chip3"); });
      EXPECT_EQ(heard.Count(AudioName::CHIP_MOVE), 9) << table;
      EXPECT_EQ(heard.Count(AudioName::RECEIVE_GOLD), 6) << table;
      // Both hands set off together, so the pushed hand's last chip lands with the won hand's
      // third. Each gap of 0.06 s is over on the fourth frame.
      ASSERT_GE(going.size(), 6) << table;
      EXPECT_NEAR(going[5] - going[0], 5 * 4.0 / 60, 0.01) << table;
    });
  }
}

// The tables' own stack moves are heard for every chip: the ante laid again, a chip every tenth of
// a second, and the insurance.
TEST(BlackjackSceneController, TheTablesOwnStackMovesHearEveryChip) {
  // An ante of 40 stands in three chips, and insurance on it in two.
  const std::vector<std::string> forty{"chip3", "chip2", "chip1", "ok"};
  for (const char* table : {"BlackJack", "LuckyLadyBlackjack"}) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids("Ts 9h 7d Tc"));
      for (const std::string& bet : forty) app.Play({bet});
      while (!app.CanTap("stand")) app.Play({"noBet"});
      app.Play({"stand"});
      SecondsUntil(app, [&] { return app.CanTap("lastBet"); });
      const EffectsHeard heard;
      app.Tap("lastBet");
      app.Wait(0.6);
      EXPECT_EQ(heard.Count(AudioName::CHIP_MOVE), 3) << table;
    });
  }
  AtTable([&](lab::Driver& app) {
    app.Cards(Ids("6s 5h Ad 7c"));
    for (const std::string& bet : forty) app.Play({bet});
    while (!app.CanTap("insure")) app.Play({"noBet"});
    const EffectsHeard heard;
    app.Tap("insure");
    app.Wait(0.5);
    EXPECT_EQ(heard.Count(AudioName::CHIP_MOVE), 2);
  });
}

// The money panels keep the hand's stake and the balance as the hand began while its chips go and
// the cards are collected, and take the result only as the table is cleared.
TEST(BlackjackSceneController, TheMoneyPanelsTakeTheHandsResultAsTheTableIsCleared) {
  const struct {
    const char* cards;
    const char* decision;
  } hands[] = {{"Ts 9h 9d 8c", "stand"}, {"Ts 6h 9d 8c", "stand"}, {"Ts 6h 9d 8c", "surrender"}};
  for (const auto& hand : hands) {
    AtTable([&hand](lab::Driver& app) {
      Deal(app, hand.cards);
      const std::string balance = PanelMoney("userMoneyPanel");
      app.Tap(hand.decision);
      if (hand.decision == std::string("stand"))
        SecondsUntil(app, [&] { return app.Shows("You"); });
      SecondsUntil(app, CardsMoved());
      EXPECT_EQ(PanelMoney("currentBetPanel"), "25") << hand.cards << " " << hand.decision;
      EXPECT_EQ(PanelMoney("userMoneyPanel"), balance) << hand.cards << " " << hand.decision;
      SecondsUntil(app, [&] { return app.CanTap("lastBet"); });
      app.Wait(1);
      EXPECT_EQ(PanelMoney("currentBetPanel"), "0");
      EXPECT_EQ(PanelMoney("userMoneyPanel"), Utility::ConvertMoneyExact(app.Bankroll()));
    });
  }
}

}  // namespace
}  // namespace quenby
