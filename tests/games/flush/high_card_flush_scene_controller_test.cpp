#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "app/wallet/user_controller.h"
#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

constexpr int NINE_CARD_TAB = 1;
constexpr int FLUSH_RUSH_TAB = 2;
constexpr int STRAIGHT_TAB = 3;
constexpr int CHASE_TAB = 4;

void AtTable(const std::function<void(lab::Driver&)>& body, int variantTab = 0) {
  const lab::TempFolder data;
  RunApp({.table = "HighCardFlush", .dataFolder = data.Path()}, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    if (variantTab != 0) {
      app.Play(
          {"settings", "changeVariant", "tab" + std::to_string(variantTab), "confirm", "close"});
      app.Settle();
    }
    body(app);
  });
}

// Player and dealer in turn, then the community cards.
std::vector<int> Dealt(const std::string& player, const std::string& dealer,
                       const std::string& community = "") {
  std::vector<int> cards;
  const CardIds user = Ids(player);
  const CardIds house = Ids(dealer);
  for (size_t i = 0; i < user.size(); ++i) {
    cards.push_back(user[i]);
    cards.push_back(house[i]);
  }
  for (const int id : Ids(community)) cards.push_back(id);
  return cards;
}

// The X-Tra stake is laid with the ante, so an ante is tested at twice its amount.
TEST(HighCardFlushSceneController, TestsTheChaseAnteWithItsXTra) {
  AtTable(
      [](lab::Driver& app) {
        app.SetBankroll(100);
        app.Play({"chip4"});  // an ante of 100
        EXPECT_TRUE(app.CanTap("dialogOk"));
        app.Play({"dialogOk"});
        EXPECT_FALSE(app.CanTap("ok"));
        app.SetBankroll(200);
        app.Play({"chip4", "ok", "noBet", "noBet"});
        app.Settle();
        EXPECT_EQ(app.Bankroll(), 0);
        EXPECT_TRUE(app.CanTap("check"));
      },
      CHASE_TAB);
}

// At both flush tables a chip that the bankroll cannot cover is refused naming what it lacks.
TEST(HighCardFlushSceneController, AChipTooManyNamesTheShortfall) {
  for (const std::string table : {"HighCardFlush", "NineCardFortuneFlush"}) {
    const lab::TempFolder data;
    RunApp({.table = table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      UserController::GetInstance().SetEnableBankroll(true);
      app.SetBankroll(130);
      if (table == "NineCardFortuneFlush") app.Play({"red"});  // the chips are laid out first
      app.Play({"chip4"});                                     // an ante of 100
      EXPECT_FALSE(app.CanTap("dialogOk")) << table;
      app.Tap("chip4");
      app.Settle();
      EXPECT_TRUE(
          app.Shows("Not enough chip in your bankroll!\nYou need 70 chips.\nOpen bankroll "
                    "management?"))
          << table;
    });
  }
}

// A raise needs the bankroll to cover the raise alone, not the stakes already taken again.
TEST(HighCardFlushSceneController, ARaiseIsTestedOnItsOwn) {
  AtTable([](lab::Driver& app) {
    app.SetBankroll(2345);
    // A dealer of three clubs, nine high, qualifies and beats the player's two hearts.
    app.Cards(Dealt("2h 5h 7d 9s Jc Qd Ks", "9c 5c 2c Td Js 3h 4s"));
    app.Play({"chip5", "ok", "noBet", "noBet"});  // an ante of 1,000
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1345);
    app.Tap("raise1");
    EXPECT_FALSE(app.CanTap("dialogOk"));
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 345);
  });
}

// A fold is a lost round and a fold, but its hand is not counted among the hands played; Flush
// Rush tells the loss by its banner, which counts the round.
TEST(HighCardFlushSceneController, AFoldCountsAsALostRoundAndNotAsAHand) {
  for (const int tab : {0, FLUSH_RUSH_TAB}) {
    AtTable(
        [tab](lab::Driver& app) {
          app.Cards(Dealt("2h 5h 7h 9s Jc Qd Ks", "9c 5c 2c Td Js 3h 4s"));
          app.Play({"chip2", "ok", "noBet", "noBet"});
          if (tab == FLUSH_RUSH_TAB) app.Play({"noBet"});
          app.Tap("fold");
          bool lostBanner = false;
          for (int i = 0; i < 200 && !app.CanTap("rebet"); ++i) {
            app.Wait(0.1);
            lostBanner = lostBanner || app.Shows("You lose");
          }
          EXPECT_EQ(lostBanner, tab == FLUSH_RUSH_TAB) << tab;
          using Kind = StatReportHighCardFlush::HandType;
          const auto& flushes = Stats::HIGH_HANDS[static_cast<size_t>(Kind::Flush)];
          const StatReportHighCardFlush& stats = StatController::HighCardFlush();
          EXPECT_EQ(stats.Get(flushes.At(3), tab), 0) << tab;
          EXPECT_EQ(stats.Get(Stats::FOLD, tab), 1) << tab;
          EXPECT_EQ(stats.Get(Stats::LOSE, tab), 1) << tab;
          EXPECT_EQ(stats.Get(Stats::ROUND, tab), 1) << tab;
        },
        tab);
  }
}

// The main bets stay on the bet panel after a fold or a loss, though their chips have gone, until
// the cards are swept.
TEST(HighCardFlushSceneController, TheBetPanelKeepsTheMainBetsUntilTheCardsAreSwept) {
  const struct {
    const char* decision;
    const char* shown;
    int bet;
  } hands[] = {{"fold", "", 10}, {"raise1", "You lose", 20}};
  for (const auto& hand : hands) {
    AtTable([&hand](lab::Driver& app) {
      app.Cards(Dealt("2h 5c 7d", "Kc Qc 3c"));
      app.Play({"chip2", "ok", "noBet", "noBet"});
      app.Tap(hand.decision);
      if (*hand.shown) SecondsUntil(app, [&] { return app.Shows(hand.shown); });
      app.Wait(1.5);
      EXPECT_EQ(PanelAmount("currentBetPanel"), hand.bet) << hand.decision;
      SecondsUntil(app, CardsMoved());
      app.Settle();
      EXPECT_EQ(PanelAmount("currentBetPanel"), 0) << hand.decision;
      EXPECT_EQ(PanelAmount("userMoneyPanel"), 1000 - hand.bet) << hand.decision;
    });
  }
}

// Flush Rush turns the cards of a street a moment apart and goes on a moment after the last: a
// raise lights the six's rating 0.23 s after the sixth card, naming it once its cards are lit,
// each a beat apart; a fold at four turns the last three half a second apart, and the loss is
// told as the seventh turns.
TEST(HighCardFlushSceneController, FlushRushTurnsItsCardsAtTheirPace) {
  for (const bool raises : {true, false}) {
    AtTable(
        [raises](lab::Driver& app) {
          app.Cards(Dealt("Ah 3h 4h 5c 6h 9c 2d", "9s 5s 2s Td Js 3d 4s"));
          app.Play({"chip2", "ok", "noBet", "noBet", "noBet"});
          app.Settle();
          constexpr double LIGHT_BEAT = 0.15;
          if (raises) {
            app.Tap("raise");
            const double named = SecondsUntil(app, [&] { return app.Shows("4 cards flush"); });
            EXPECT_NEAR(named, 0.73 + 0.3 + 0.23 + 7 * LIGHT_BEAT, 0.04);
          } else {
            app.Tap("fold");
            const double told = SecondsUntil(app, [&] { return app.Shows("You lose"); });
            EXPECT_NEAR(told, 0.5 + 1 + 2 * 0.5, 0.04);
          }
          app.Settle();
        },
        FLUSH_RUSH_TAB);
  }
}

// A rush's name stands from its result until the cards are swept, raised to the end or folded,
// where no side bet takes its place.
TEST(HighCardFlushSceneController, FlushRushKeepsItsNameUntilTheCardsGo) {
  const struct {
    std::vector<std::string> decisions;
    const char* banner;
    const char* name;
  } hands[] = {{{"raise", "raise"}, "You win", "4 cards flush"},
               {{"fold"}, "You lose", "3 cards flush"}};
  for (const auto& [decisions, banner, name] : hands) {
    AtTable(
        [&](lab::Driver& app) {
          app.Cards(Dealt("Ah 3h 4h 5c 6h 9c 2d", "9s 5s 2s Td Js 3d 4s"));
          app.Play({"chip2", "ok", "noBet", "noBet", "noBet"});
          app.Settle();
          for (size_t i = 0; i + 1 < decisions.size(); ++i) app.Play({decisions[i]});
          app.Tap(decisions.back());
          SecondsUntil(app, [&] { return app.Shows(banner); });
          const auto moved = CardsMoved();
          bool named = true;
          for (int i = 0; i < 1000 && !moved(); ++i) {
            named = named && app.Shows(name);
            app.Wait(0.01);
          }
          EXPECT_TRUE(named) << name;
          app.Settle();
        },
        FLUSH_RUSH_TAB);
  }
}

// A rush pays an ante on each of its three spots, then an ante more beside the ante for each
// further time that it pays: a flush of four pays 4 to 1, so three more, the piles a beat apart.
TEST(HighCardFlushSceneController, FlushRushPaysAnAnteASpotThenAnAnteATime) {
  AtTable(
      [](lab::Driver& app) {
        app.Cards(Dealt("Ah 3h 4h 5c 6h 9c 2d", "9s 5s 2s Td Js 3d 4s"));
        app.Play({"chip2", "ok", "noBet", "noBet", "noBet"});
        app.Settle();
        app.Tap("raise");
        app.Settle();
        app.Tap("raise");
        int ticks = 0;
        const std::vector<double> shown = ChipsAppearing(app, [&] { return ++ticks > 800; });
        const std::vector<double> gaps{0.15, 0.12, 0.12, 0.15, 0.15};
        ASSERT_EQ(shown.size(), gaps.size() + 1);
        for (size_t pile = 0; pile < gaps.size(); ++pile) {
          EXPECT_NEAR(shown[pile + 1] - shown[pile], gaps[pile], 0.02) << pile;
        }
        app.Settle();
      },
      FLUSH_RUSH_TAB);
}

// A won rush stands for 0.15 s a time it pays, 0.6 s for a flush of four, before its chips go
// home, and the balance counts it once they have been half a second on their way.
TEST(HighCardFlushSceneController, AFlushRushWinReachesTheBalanceAMomentAfterItsChips) {
  AtTable(
      [](lab::Driver& app) {
        app.Cards(Dealt("Ah 3h 4h 5c 6h 9c 2d", "9s 5s 2s Td Js 3d 4s"));
        app.Play({"chip2", "ok", "noBet", "noBet", "noBet"});
        app.Settle();
        app.Play({"raise"});
        app.Tap("raise");
        SecondsUntil(app, [&] { return app.Shows("You win"); });
        const std::string before = PanelMoney("userMoneyPanel");
        EXPECT_NEAR(SecondsUntil(app, [&] { return PanelMoney("userMoneyPanel") != before; }),
                    0.6 + 0.5, 0.06);
        app.Settle();
      },
      FLUSH_RUSH_TAB);
}

// The Straight variant lights the player's straight over his seven cards alone, the community
// cards lying face down aside: dealt and turned, a second, the seven a beat apart, and 0.75 s later
// the straight is named.
TEST(HighCardFlushSceneController, TheStraightVariantLightsThePlayersCardsAlone) {
  AtTable(
      [](lab::Driver& app) {
        app.Cards(Dealt("2h 3c 4d 5s 9c Jd Ks", "9s 5h 2s Td Js 3d 4s", "7h 8c Qc"));
        app.Play({"chip2", "ok", "noBet"});
        app.Tap("noBet");
        constexpr double DEAL = 7 * 0.1 + 0.3 + 7 * 0.1 + 0.3 + 3 * 0.1 + 0.3;
        constexpr double TURNED = 7 * 0.2;
        const double named = SecondsUntil(app, [&] { return app.Shows("4 cards straight"); });
        EXPECT_NEAR(named, DEAL + TURNED + 1 + 7 * 0.15 + 0.75, 0.06);
      },
      STRAIGHT_TAB);
}

// The plain game's two bets keep their switches in every variant; a variant without the bet asks
// for it none the less never.
TEST(HighCardFlushSceneController, KeepsTheFlushSwitchWhereTheBetIsNotPlayed) {
  AtTable(
      [](lab::Driver& app) {
        app.Play({"settings"});
        app.Settle();
        EXPECT_TRUE(app.CanTap("optionFlushBet"));
        EXPECT_TRUE(app.CanTap("optionStraightFlushBet"));
        EXPECT_TRUE(app.Shows("Second Chance bet"));
        app.Play({"close", "chip2", "ok"});
        app.Settle();
        EXPECT_TRUE(app.Shows("No Second Chance"));
        app.Play({"noBet"});
        app.Settle();
        EXPECT_TRUE(app.Shows("No Straight Flush"));
        EXPECT_FALSE(app.Shows("No Flush"));
      },
      STRAIGHT_TAB);
}

// A dealer who does not qualify pays the ante: the win box tells it, with no banner, and the
// hand counts as won.
TEST(HighCardFlushSceneController, ADealerWhoDoesNotQualifyIsToldByTheWinBox) {
  AtTable([](lab::Driver& app) {
    app.Cards(Dealt("2h 5h 7h 9s Jc Qd Ks", "2c 3d 4s 6h 8c Td Js"));
    app.Play({"chip2", "ok", "noBet", "noBet"});
    app.Settle();
    app.Tap("raise1");
    const std::vector<std::string> seen = TextsSeenUntil(app, [&] { return app.CanTap("rebet"); });
    EXPECT_TRUE(std::ranges::count(seen, "Dealer not qualified"));
    EXPECT_FALSE(std::ranges::any_of(
        seen, [](const std::string& text) { return text.starts_with("You win"); }));
    EXPECT_EQ(StatController::HighCardFlush().Get(Stats::WIN, 0), 1);
  });
}

// A won raise of three antes is paid a pile beside each of its stacks, all at once, half a flight
// after the ante's; the table goes on as they fly, and the chips set off home 1.62 s after the
// first.
TEST(HighCardFlushSceneController, PaysARaiseAPileAStackAsTheTableGoesOn) {
  AtTable([](lab::Driver& app) {
    app.Cards(Dealt("Ah Kh Qh Jh 9h 7h 5h", "Kc Qc 9c 2d 3s 4d 6s"));
    app.Play({"chip2", "ok", "noBet", "noBet"});
    app.Settle();
    app.Tap("raise3");
    app.Wait(0.5);
    const size_t before = StacksShown().size();
    const double start = Clock::Time();
    const std::vector<double> shown =
        ChipsAppearing(app, [&] { return Clock::Time() - start > 7.2; });
    ASSERT_EQ(shown.size(), 2U) << testing::PrintToString(shown);
    EXPECT_NEAR(shown[1] - shown[0], 0.15, 0.02);
    const std::vector<ShownStack> stacks = StacksShown();
    ASSERT_EQ(stacks.size(), before + 4);
    EXPECT_TRUE(std::ranges::all_of(stacks, [](const ShownStack& s) { return s.money == 10; }))
        << stacks.size();
    const double goneFrom = Clock::Time() - start;
    const std::vector<double> gone = ChipsGoing(app, [&] { return app.CanTap("rebet"); });
    ASSERT_FALSE(gone.empty());
    // The first is home a double flight after it sets off.
    EXPECT_NEAR(goneFrom + gone[0] - shown[0], 1.62 + 2 * 0.3, 0.03);
  });
}

// Cards shown after a fold show the dealer's hand by name as well, in each variant's own measure.
TEST(HighCardFlushSceneController, NamesTheDealersHandAfterAFold) {
  const std::vector<std::tuple<int, std::vector<int>, std::vector<std::string>, std::string>> cases{
      {0, Dealt("2h 5h 7h 9s Jc Qd Ks", "2c 3d 4s 6h 8c Td Js"), {"fold"}, "2 cards flush"},
      {3,
       Dealt("2h 5h 7h 9s Jc Qd Ks", "2c 3d 4s 5h 6c Td Js", "8d 8h 8s"),
       {"fold"},
       "5 cards straight"},
      {CHASE_TAB,
       Dealt("Ah Kh Qh", "2s 3c 4d", "5h 7c 9d Js"),
       {"check", "check", "fold"},
       "2 cards flush"},
  };
  for (const auto& [tab, cards, moves, said] : cases) {
    AtTable(
        [&](lab::Driver& app) {
          app.Cards(cards);
          app.Play({"chip2", "ok", "noBet", "noBet"});
          for (const std::string& move : moves) {
            app.Settle();
            app.Tap(move);
          }
          bool isSaid = false;
          for (int i = 0; i < 200 && !isSaid && !app.CanTap("rebet"); ++i) {
            app.Wait(0.1);
            isSaid = app.Shows(said);
          }
          EXPECT_TRUE(isSaid) << said;
        },
        tab);
  }
}

// The fourteen cards set off for the pile half a card's flight apart, and are gone a quarter of a
// second after the last one's half. Each wait ends on a frame, which adds up to a tenth.
TEST(HighCardFlushSceneController, SweepsTheCardsHalfAFlightApart) {
  AtTable([](lab::Driver& app) {
    app.Cards(Dealt("2h 5h 7h 9s Jc Qd Ks", "2c 3d 4s 6h 8c Td Js"));
    app.Play({"chip2", "ok", "noBet", "noBet"});
    app.Settle();
    app.Tap("fold");
    SecondsUntil(app, [&] { return app.Shows("2 cards flush"); });
    SecondsUntil(app, CardsMoved());
    EXPECT_NEAR(SecondsUntil(app, [] { return CardsOnScreen().empty(); }), 14 * 0.5 * 0.35 + 0.25,
                0.15);
  });
}

// A bet that the next variant does not take goes back to the player when the variant changes.
TEST(HighCardFlushSceneController, AVariantChangeReturnsTheStakesItDoesNotTake) {
  AtTable(
      [](lab::Driver& app) {
        app.Play({"chip2", "ok", "enterBet", "chip2"});  // All Or Nothing
        app.Settle();
        EXPECT_EQ(app.Bankroll(), 1000);
        app.Play({"settings", "changeVariant", "tab0", "confirm", "close"});
        app.Settle();
        // The ante stays; the plain game deals without All Or Nothing.
        app.Play({"ok", "noBet", "noBet"});
        app.Settle();
        EXPECT_EQ(app.Bankroll(), 990);
        app.Tap("fold");
        app.Settle();
        EXPECT_EQ(app.Bankroll(), 990);
      },
      FLUSH_RUSH_TAB);
}

// The worked round, on the table: ante and X-Tra, Flush and Same Suit, two checks and a raise.
TEST(HighCardFlushSceneController, PlaysChaseTheFlushToTheEnd) {
  AtTable(
      [](lab::Driver& app) {
        app.Cards({3, 48, 35, 18, 13, 5, 27, 47, 8, 31});
        app.Play({"chip2", "ok", "enterBet", "chip1", "ok", "enterBet", "chip1", "deal"});
        app.Settle();
        app.Tap("check");
        app.Settle();
        app.Tap("check");
        app.Settle();
        EXPECT_FALSE(app.CanTap("check"));
        app.Tap("raise1");
        app.Settle();
        EXPECT_EQ(app.Bankroll(), 1120);
        EXPECT_EQ(app.Money(), 1120);
      },
      CHASE_TAB);
}

// At Chase The Flush the player's three cards alone are not named; the flush is, once the first
// two community cards are up.
TEST(HighCardFlushSceneController, NamesTheChaseFlushOnlyWithTheBoard) {
  AtTable(
      [](lab::Driver& app) {
        app.Cards(Dealt("Ah Kh Qh", "2s 3c 4d", "5h 7c 9d Js"));
        app.Play({"chip2", "ok", "noBet", "noBet"});
        app.Settle();
        EXPECT_FALSE(app.Shows("cards flush"));
        app.Tap("check");
        // The two cards come and turn in a second, and 0.75 s later the marks run over the
        // player's three and the whole board, the two cards still to come included, 0.15 s a
        // card; the name follows 0.35 s after.
        EXPECT_NEAR(SecondsUntil(app, [&] { return app.Shows("4 cards flush"); }),
                    1 + 0.75 + 7 * 0.15 + 0.35, 0.06);
      },
      CHASE_TAB);
}

// A won hand's X-Tra stake is told apart once the hand's banner is gone: paid by a flush of four
// or more, and pushed by a shorter one. The hand is already counted by then.
TEST(HighCardFlushSceneController, TellsTheXTraOfAWonChaseHandApart) {
  const struct {
    std::string community;
    std::string said;
    int flush;
  } cases[] = {
      {"5h 7c 9d Js", "X-Tra Bonus Win +", 4},
      {"5c 7c 9d Js", "X-Tra Bonus Pushed", 3},
  };
  using Kind = StatReportHighCardFlush::HandType;
  const auto& flushes = Stats::HIGH_HANDS[static_cast<size_t>(Kind::Flush)];
  for (const auto& [community, said, flush] : cases) {
    AtTable(
        [&](lab::Driver& app) {
          app.Cards(Dealt("Ah Kh Qh", "2s 3c 4d", community));
          app.Play({"chip2", "ok", "noBet", "noBet"});
          app.Tap("raise3");
          bool isSaid = false;
          for (int i = 0; i < 400 && !app.CanTap("rebet"); ++i) {
            app.Wait(0.1);
            if (isSaid) continue;
            for (const std::string& text : app.Texts()) isSaid |= text.starts_with(said);
            if (isSaid) {
              EXPECT_EQ(StatController::HighCardFlush().Get(flushes.At(flush), CHASE_TAB), 1)
                  << said;
            }
          }
          EXPECT_TRUE(isSaid) << said;
          EXPECT_EQ(StatController::HighCardFlush().Get(flushes.At(flush), CHASE_TAB), 1) << said;
        },
        CHASE_TAB);
  }
}

// A pushed X-Tra stake goes home as its words are read, and the round closes 1.3 s later.
TEST(HighCardFlushSceneController, APushedXTraClosesTheRoundAfterItsWords) {
  AtTable(
      [](lab::Driver& app) {
        app.Cards(Dealt("Ah Kh Qh", "2s 3c 4d", "5c 7c 9d Js"));
        app.Play({"chip2", "ok", "noBet", "noBet"});
        app.Tap("raise3");
        const auto said = [&] {
          return std::ranges::any_of(app.Texts(), [](const std::string& text) {
            return text.starts_with("X-Tra Bonus Pushed");
          });
        };
        for (int i = 0; i < 3000 && !said(); ++i) app.Wait(0.01);
        ASSERT_TRUE(said());
        EXPECT_NEAR(SecondsUntil(app, CardsMoved()), 0.95 + 1.3, 0.06);
      },
      CHASE_TAB);
}

// A Chase The Flush dealer who does not qualify gives the ante back at once, the banner tells the
// rest, and the felt stands 1.4 s and then 0.4 s more before the cards go.
TEST(HighCardFlushSceneController, AChaseDealerWhoDoesNotQualifyStandsBeforeTheCardsGo) {
  AtTable(
      [](lab::Driver& app) {
        app.Cards(Dealt("2h 3d 6c", "2s 3c 4d", "5h 7c 9d Js"));
        app.Play({"chip2", "ok", "noBet", "noBet"});
        app.Tap("raise3");
        for (int i = 0; i < 3000 && !app.Shows("Dealer not qualified"); ++i) app.Wait(0.01);
        ASSERT_TRUE(app.Shows("Dealer not qualified"));
        // 1 s, the ante home over 1.1 s, the lose banner's 0.62 s and the chips' 0.5 s.
        EXPECT_NEAR(SecondsUntil(app, CardsMoved()), 1 + 1.1 + 0.62 + 0.5 + 1.4 + 0.4, 0.06);
      },
      CHASE_TAB);
}

// The ante that such a dealer gives back is in the money once it is on its way home, 0.55 s
// after it leaves the spot.
TEST(HighCardFlushSceneController, AChaseDealerWhoDoesNotQualifyShowsTheAnteBackOnItsWayHome) {
  AtTable(
      [](lab::Driver& app) {
        const auto money = [&app] {
          const std::vector<std::string> texts = app.Texts();
          const auto caption = std::ranges::find(texts, std::string("Bankroll"));
          return caption != texts.end() && caption + 1 != texts.end() ? *(caption + 1) : "";
        };
        app.Cards(Dealt("2h 3d 6c", "2s 3c 4d", "5h 7c 9d Js"));
        app.Play({"chip2", "ok", "noBet", "noBet"});
        app.Tap("raise3");
        for (int i = 0; i < 3000 && !app.Shows("Dealer not qualified"); ++i) app.Wait(0.01);
        const std::string before = money();
        app.Wait(1 + 0.45);
        EXPECT_EQ(money(), before);
        app.Wait(0.2);
        EXPECT_NE(money(), before);
      },
      CHASE_TAB);
}

// Same Suit and All Or Nothing tell what comes back, the stake with the winnings: 20 to 1 on 5
// is 105, 30 to 1 on 10 is 310.
TEST(HighCardFlushSceneController, TellsASideBetWinWithItsStake) {
  struct Case {
    int tab;
    std::vector<int> cards;
    std::vector<std::string> bets;
    std::string said;
  };
  const std::vector<Case> cases{
      {CHASE_TAB,
       {51, 0, 47, 5, 43, 9, 13, 17, 21, 25},
       {"chip2", "ok", "noBet", "enterBet", "chip1", "deal", "raise3"},
       "Same suit Win +105"},
      {FLUSH_RUSH_TAB,
       {3, 51, 47, 0, 43, 4, 39, 8, 35, 12, 31, 16, 27, 20},
       {"chip2", "ok", "enterBet", "chip2", "ok", "noBet", "noBet"},
       "310"},
  };
  for (const Case& c : cases) {
    AtTable(
        [&](lab::Driver& app) {
          app.Cards(c.cards);
          for (const std::string& tap : c.bets) {
            app.Settle();
            app.Tap(tap);
          }
          bool isSaid = false;
          for (int i = 0; i < 400 && !isSaid && !app.CanTap("rebet"); ++i) {
            app.Wait(0.1);
            for (const std::string& text : app.Texts()) isSaid |= text == c.said;
          }
          EXPECT_TRUE(isSaid) << c.said;
        },
        c.tab);
  }
}

// A Flush bet won at more than ten to one stands three seconds longer before the hand goes on.
TEST(HighCardFlushSceneController, ALargeSideBetWinStandsLonger) {
  AtTable([](lab::Driver& app) {
    const auto standing = [&](const std::string& player) {
      app.Cards(Dealt(player, "3c 5d 7s 9c Jd Ks 2c"));
      app.Play({"lastBet", "ok", "enterBet", "chip1", "ok"});
      app.Tap("noBet");
      const auto said = [&] {
        return std::ranges::any_of(
            app.Texts(), [](const std::string& text) { return text.starts_with("Flush Win +"); });
      };
      for (int i = 0; i < 400 && !said(); ++i) app.Wait(0.05);
      double seconds = 0;
      for (; seconds < 20 && !app.CanTap("raise1"); seconds += 0.05) app.Wait(0.05);
      app.Play({"fold"});
      app.Settle();
      return seconds;
    };
    const double sevenCards = standing("2h 4h 6h 8h Th Qh Ah");  // 300 to 1
    const double fourCards = standing("2h 4h 6h 8h Tc Qd As");   // 2 to 1
    EXPECT_NEAR(sevenCards - fourCards, 3, 0.3);
  });
}

// A won Flush stands as a stack of its stake for each time it pays, 0.15 s apart, in the place for
// winnings at the right; where that holds fewer, its four places share the win.
TEST(HighCardFlushSceneController, AFlushWinStandsAsStacksOfItsStake) {
  struct Case {
    std::string player;
    std::vector<int> stacks;
  };
  const std::vector<Case> cases{
      {"2h 4h 6h 8h Tc Qd As", {5, 5}},            // 2 to 1
      {"2h 4h 6h 8h Th Qh As", {93, 93, 93, 96}},  // 75 to 1
  };
  for (const Case& c : cases) {
    AtTable([&](lab::Driver& app) {
      app.Cards(Dealt(c.player, "3c 5d 7s 9c Jd Ks 2c"));
      app.Play({"chip2", "ok", "enterBet", "chip1", "ok"});
      app.Tap("noBet");
      const std::vector<double> came = ChipsAppearing(app, [&app] {
        return std::ranges::any_of(
            app.Texts(), [](const std::string& text) { return text.starts_with("Flush Win +"); });
      });
      ASSERT_EQ(came.size(), c.stacks.size()) << c.player << testing::PrintToString(came);
      for (size_t i = 1; i < came.size(); ++i) EXPECT_NEAR(came[i] - came[i - 1], 0.15, 0.02);
      app.Wait(0.4);  // for the last to land
      std::vector<int> laid;
      // The place for winnings lies right of the raise, counted from the middle of the screen.
      for (const ShownStack& stack : StacksShown()) {
        if (stack.at.x > 780) laid.push_back(static_cast<int>(stack.money.ToInt64()));
      }
      std::ranges::sort(laid);
      if (c.stacks.size() == 2) {
        EXPECT_EQ(laid, c.stacks) << c.player;
      } else {
        // Shares of 93 and the rest, as near as a pile of six chips shows them.
        ASSERT_EQ(laid.size(), c.stacks.size()) << c.player;
        EXPECT_EQ(laid[0], laid[2]);
        EXPECT_GT(laid[0], 5 * 2);
      }
    });
  }
}

// All Or Nothing stands as one stack more than it pays: at 30 to 1 on 10, its four places share
// 310.
TEST(HighCardFlushSceneController, AnAllOrNothingWinStandsWithItsStakeOnceMore) {
  AtTable(
      [](lab::Driver& app) {
        app.Cards(Ids("Ah Kh Qh Jh Th 9h 8h 2s 3s 4s 5s"));
        app.Play({"chip2", "ok", "enterBet", "chip2", "ok", "noBet"});
        app.Tap("noBet");
        SecondsUntil(app, [&app] { return app.Shows("All same suit"); });
        // Its win box shows once the stacks are laid.
        const Node panel = BaseGameScene::Instance->GetNode().Find("winPanel");
        const std::vector<double> laid = ChipsAppearing(app, [&] { return panel.IsShown(); });
        ASSERT_EQ(laid.size(), 4U) << testing::PrintToString(laid);
        Decimal money;
        for (const ShownStack& stack : StacksShown()) {
          if (stack.at.x > 780) money += stack.money;
        }
        // As near as piles of six chips show it; winnings alone would come to 300 at the most.
        EXPECT_GT(money, 300);
        EXPECT_LE(money, 310);
      },
      FLUSH_RUSH_TAB);
}

// A won All Or Nothing's words stand beside the win box, and both go together.
TEST(HighCardFlushSceneController, AnAllOrNothingWinKeepsItsWordsBesideTheWinBox) {
  AtTable(
      [](lab::Driver& app) {
        app.Cards(Ids("Ah Kh Qh Jh Th 9h 8h 2s 3s 4s 5s"));
        app.Play({"chip2", "ok", "enterBet", "chip2", "ok", "noBet"});
        app.Tap("noBet");
        const Node panel = BaseGameScene::Instance->GetNode().Find("winPanel");
        SecondsUntil(app, [&] { return panel.IsShown(); });
        ASSERT_TRUE(panel.IsShown());
        bool wordsStood = true;
        while (panel.IsShown()) {
          wordsStood &= app.Shows("All same suit");
          app.Step();
        }
        EXPECT_TRUE(wordsStood);
        EXPECT_FALSE(app.Shows("All same suit"));
      },
      FLUSH_RUSH_TAB);
}

// Four cards of one suit win All Or Nothing, said in so many words.
TEST(HighCardFlushSceneController, SaysAnAllOrNothingWinInItsOwnWords) {
  AtTable(
      [](lab::Driver& app) {
        app.Cards(Ids("Ah Kh Qh Jh Th 9h 8h 2s 3s 4s 5s"));
        app.Play({"chip2", "ok", "enterBet", "chip2", "ok", "noBet"});
        app.Tap("noBet");
        std::set<std::string> seen;
        for (int i = 0; i < 100 && !app.CanTap("raise"); ++i) {
          app.Wait(0.1);
          for (const std::string& text : app.Texts()) seen.insert(text);
        }
        EXPECT_TRUE(seen.contains("All same suit"));
      },
      FLUSH_RUSH_TAB);
}

// The first offer comes a moment after the ante, as Flush does after All Or Nothing and Straight
// Flush after Second Chance; an offer after Flush comes at once.
TEST(HighCardFlushSceneController, PacesEachSideBetOfferByTheOneBefore) {
  const struct {
    int variantTab;
    std::vector<double> gaps;  // after OK on the ante, then after each No
  } cases[] = {
      {0, {0.25, 0}},                     // Flush, Straight Flush
      {FLUSH_RUSH_TAB, {0.25, 0.25, 0}},  // All Or Nothing, Flush, Straight Flush
      {STRAIGHT_TAB, {0.25, 0.25}},       // Second Chance, Straight Flush
      {CHASE_TAB, {0.25, 0}},             // Flush, Same Suit
  };
  for (const auto& [variantTab, gaps] : cases) {
    AtTable(
        [&](lab::Driver& app) {
          app.Tap("chip2");
          for (size_t i = 0; i < gaps.size(); ++i) {
            app.Tap(i == 0 ? "ok" : "noBet");
            double waited = 0;
            for (; waited < 1 && !app.CanTap("enterBet"); waited += 0.05) app.Wait(0.05);
            EXPECT_NEAR(waited, gaps[i], 0.06) << "variant " << variantTab << ", offer " << i;
          }
        },
        variantTab);
  }
}

// High Card Flush offers its ante 1.25 s after its chips and money, which come 0.2 s in; Nine Card
// Fortune Flush its colours 0.25 s after them.
TEST(HighCardFlushSceneController, FlushTablesOpenAtTheirOwnPace) {
  for (const auto& [table, control, opensAt] : {std::tuple{"HighCardFlush", "lastBet", 0.2 + 1.25},
                                                {"NineCardFortuneFlush", "red", 0.2 + 0.25}}) {
    const lab::TempFolder data;
    RunApp({.dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.Open(table);
      EXPECT_NEAR(SecondsUntil(app, [&] { return app.CanTap(control); }), opensAt, 0.05) << table;
    });
  }
}

// The first Rebet of a visit lays the stored last bets, but only those the variant offers: the
// plain game's bankroll need not cover the All Or Nothing, Second Chance and Same Suit of another.
// It deals at once.
TEST(HighCardFlushSceneController, RebetTestsOnlyWhatItWillLay) {
  const lab::TempFolder data;
  RunApp({.dataFolder = data.Path()}, [](lab::Driver&) {
    UserController& wallet = UserController::GetInstance();
    const int stakes[] = {10, 5, 5, 44, 44, 44};
    for (int slot = 0; slot < 6; ++slot) wallet.SetLastBet(slot, stakes[slot]);
  });
  RunApp({.table = "HighCardFlush", .dataFolder = data.Path()}, [](lab::Driver& app) {
    app.SetBankroll(20);
    app.Tap("rebet");
    app.Wait(0.05);
    EXPECT_TRUE(BaseGameScene::Instance->IsGamePlaying());
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 0);
    EXPECT_TRUE(app.CanTap("fold"));
  });
}

// One list serves both flush tables: its 9 Card entry opens the other table, whose other entries
// come back here in their variant.
TEST(HighCardFlushSceneController, SharesItsVariantListWithNineCard) {
  AtTable([](lab::Driver& app) {
    app.Play({"settings", "changeVariant", "tab" + std::to_string(NINE_CARD_TAB), "confirm"});
    app.Settle();
    EXPECT_EQ(app.Scene(), "NineCardFortuneFlush");
    app.Play({"settings", "changeVariant", "tab" + std::to_string(CHASE_TAB), "confirm"});
    app.Settle();
    EXPECT_EQ(app.Scene(), "HighCardFlush");
    EXPECT_TRUE(app.Shows("Chase The Flush"));
  });
}

// A lit Straight Flush row leaves the pay list at its head outside Flush Rush, and in Flush Rush
// sends it to the foot unless that hides the row, as it does here with the rush's rows below.
TEST(HighCardFlushSceneController, AStraightFlushRowScrollsThePaysByVariant) {
  struct Case {
    int tab;
    std::vector<std::string> taps;
    bool isAtHead;
  };
  const std::vector<Case> cases{
      {STRAIGHT_TAB, {"chip2", "ok", "noBet", "enterBet", "chip1", "deal"}, true},
      {FLUSH_RUSH_TAB,
       {"chip2", "ok", "noBet", "noBet", "enterBet", "chip1", "deal", "raise", "raise"},
       false},
  };
  for (const Case& c : cases) {
    AtTable(
        [&](lab::Driver& app) {
          const ScrollView pays(BaseGameScene::Instance->Find("payList"));
          std::vector<Node> rows;
          for (const Node& group :
               BaseGameScene::Instance->Find("payoutPanel").Find("content").Children()) {
            if (group.Get("title").AsString() == "Straight Flush") rows = group.Children();
          }
          ASSERT_FALSE(rows.empty());
          const Node sevenCards = rows.back();
          app.Cards(Dealt("2h 3h 4h 5h 6h 7h 8h", "9s 5s 2s Td Js 3d 4c"));
          for (const std::string& tap : c.taps) {
            app.Settle();
            app.Tap(tap);
          }
          for (int step = 0; step < 800 && !sevenCards.Get("won").AsBool(); ++step) {
            app.Wait(0.05);
          }
          ASSERT_TRUE(sevenCards.Get("won").AsBool()) << c.tab;
          app.Wait(1);
          if (c.isAtHead) {
            EXPECT_EQ(pays.Fraction(), 0) << c.tab;
          } else {
            EXPECT_NEAR(pays.Fraction(), pays.FractionOf(sevenCards), 0.01) << c.tab;
          }
          app.Settle();
        },
        c.tab);
  }
}

// Flush Rush's lit row stays lit through the rush's payout and banner, until the cards are swept
// at the round's close.
TEST(HighCardFlushSceneController, TheFlushRushRowStaysLitUntilTheCardsAreSwept) {
  AtTable(
      [](lab::Driver& app) {
        std::vector<Node> rows;
        for (const Node& group :
             BaseGameScene::Instance->Find("payoutPanel").Find("content").Children()) {
          if (group.Get("title").AsString() == "Flush Rush") rows = group.Children();
        }
        // Under the heading.
        ASSERT_GT(rows.size(), 1u);
        rows.erase(rows.begin());
        const auto litRows = [&] {
          return std::ranges::count_if(rows,
                                       [](const Node& row) { return row.Get("won").AsBool(); });
        };
        app.Cards(Dealt("2h 3h 4h 5h 6h 7h 8h", "9s 5s 2s Td Js 3d 4c"));
        for (const std::string tap : {"chip2", "ok", "noBet", "noBet", "noBet", "raise", "raise"}) {
          app.Settle();
          app.Tap(tap);
        }
        for (int step = 0; step < 800 && litRows() == 0; ++step) app.Wait(0.05);
        ASSERT_EQ(litRows(), 1);
        const std::function<bool()> swept = CardsMoved();
        int dark = 0;
        for (int step = 0; step < 800 && !swept(); ++step) {
          if (litRows() == 0) ++dark;
          app.Wait(0.05);
        }
        EXPECT_EQ(dark, 0);
        app.Settle();
        EXPECT_EQ(litRows(), 0);
      },
      FLUSH_RUSH_TAB);
}

// The last bet asked for stays marked through the deal and the side bets' results, until the
// decision takes the light to the raise.
TEST(HighCardFlushSceneController, KeepsTheLastBetAskedMarkedUntilTheDecision) {
  AtTable([](lab::Driver& app) {
    const auto lit = [] { return MarkedSpot({"anteSpot", "straightFlushSpot", "raiseSpot"}); };
    app.Play({"chip2", "ok", "noBet"});
    ASSERT_TRUE(app.CanTap("noBet"));
    app.Tap("noBet");
    std::vector<std::string> marks;
    while (!app.CanTap("fold")) {
      if (marks.empty() || marks.back() != lit()) marks.push_back(lit());
      app.Wait(0.05);
    }
    marks.push_back(lit());
    EXPECT_THAT(marks, testing::ElementsAre("straightFlushSpot", "raiseSpot"));
  });
}

// A rebet lights each side bet it lays in turn, and the last stays lit through the deal.
TEST(HighCardFlushSceneController, ARebetMarksTheLastSideBetItLays) {
  AtTable([](lab::Driver& app) {
    const auto lit = [] { return MarkedSpot({"anteSpot", "flushSpot", "raiseSpot"}); };
    app.Play({"chip2", "ok", "enterBet", "chip1", "ok", "noBet"});
    app.Settle();
    app.Tap("fold");
    app.Settle();
    app.Tap("rebet");
    std::vector<std::string> marks;
    while (!app.CanTap("fold")) {
      if (marks.empty() || marks.back() != lit()) marks.push_back(lit());
      app.Wait(0.05);
    }
    marks.push_back(lit());
    EXPECT_THAT(marks, testing::ElementsAre("flushSpot", "raiseSpot"));
  });
}

// As a hand's cards reach the pot the ante is marked again, a moment before the buttons come.
TEST(HighCardFlushSceneController, MarksTheAnteAsTheCardsReachThePot) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip2", "ok", "noBet", "noBet"});
    app.Settle();
    app.Tap("fold");
    for (int step = 0; step < 800 && !CardsOnScreen().empty(); ++step) app.Wait(0.02);
    ASSERT_TRUE(CardsOnScreen().empty());
    EXPECT_LT(SecondsUntil(app, [] { return TrailCircles("anteSpot"); }), 0.1);
  });
}

// A side bet's pay row stays lit once its result is told: a won Flush's row through the decision
// and the showdown, until the cards are swept.
TEST(HighCardFlushSceneController, AWonFlushsRowStaysLitUntilTheCardsAreSwept) {
  AtTable([](lab::Driver& app) {
    std::vector<Node> rows;
    for (const Node& group :
         BaseGameScene::Instance->Find("payoutPanel").Find("content").Children()) {
      if (group.Get("title").AsString() == "Flush") rows = group.Children();
    }
    ASSERT_GT(rows.size(), 1u);
    rows.erase(rows.begin());
    const auto lit = [&] {
      return std::ranges::count_if(rows, [](const Node& row) { return row.Get("won").AsBool(); });
    };
    app.Cards(Dealt("2h 5h 7h 9h Jc Qd Ks", "9c 5c 2c Td Js 3h 4s"));
    app.Play({"chip2", "ok", "enterBet", "chip1", "ok", "noBet"});
    app.Settle();
    ASSERT_TRUE(app.CanTap("raise1"));
    EXPECT_EQ(lit(), 1);
    app.Tap("raise1");
    const std::function<bool()> swept = CardsMoved();
    int dark = 0;
    for (int step = 0; step < 800 && !swept(); ++step) {
      if (lit() == 0) ++dark;
      app.Wait(0.05);
    }
    EXPECT_EQ(dark, 0);
    app.Settle();
    EXPECT_EQ(lit(), 0);
  });
}

// After a raise the player's straight stays named while the dealer's cards make way for the second
// chance, until the run of the second chance is named in its place.
TEST(HighCardFlushSceneController, TheSecondChanceNamesItsRunInPlaceOfThePlayersStraight) {
  AtTable(
      [](lab::Driver& app) {
        app.Play({"chip2", "ok", "enterBet", "chip2", "ok", "noBet"});
        app.Settle();
        app.Tap("raise1");
        const auto named = [&app](const std::string& ending) {
          return static_cast<int>(std::ranges::count_if(app.Texts(), [&](const std::string& text) {
            return text.ends_with(ending) && text.find(" cards ") != std::string::npos;
          }));
        };
        // Both hands are named once the dealer's has been.
        app.WaitFor([&] { return named(" straight") == 2; });
        int framesUnnamed = 0;
        for (double waited = 0; named(" straight flush") == 0 && waited < 30; waited += 0.05) {
          if (named(" straight") == 0) ++framesUnnamed;
          app.Wait(0.05);
        }
        EXPECT_EQ(named(" straight flush"), 1);
        EXPECT_EQ(framesUnnamed, 0);
      },
      STRAIGHT_TAB);
}

// A fold takes the ante to the dealer, but a Second Chance still to be told stays on its spot until
// its own result sends it home or away.
TEST(HighCardFlushSceneController, AFoldLeavesTheSecondChanceOnItsSpotUntilItIsTold) {
  AtTable(
      [](lab::Driver& app) {
        app.Play({"chip2", "ok", "enterBet", "chip2", "ok", "noBet"});
        app.Settle();
        ASSERT_FALSE(StacksWithin("secondChanceSpot").empty());
        app.Tap("fold");
        const auto told = [&app] {
          return app.Shows("Lost Second Chance") ||
                 std::ranges::any_of(app.Texts(), [](const std::string& text) {
                   return text.find(" cards straight flush +") != std::string::npos;
                 });
        };
        int framesBare = 0;
        for (double waited = 0; !told() && waited < 30; waited += 0.05) {
          if (StacksWithin("secondChanceSpot").empty()) ++framesBare;
          app.Wait(0.05);
        }
        EXPECT_TRUE(told());
        EXPECT_EQ(framesBare, 0);
        EXPECT_TRUE(StacksWithin("anteSpot").empty());
      },
      STRAIGHT_TAB);
}

}  // namespace
}  // namespace quenby
