#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <ranges>

#include "app/catalogue/game_catalogue.h"
#include "app/sound/audio_name.h"
#include "app/store/player_pref_key.h"
#include "app/wallet/user_controller.h"
#include "app/widgets/card_view.h"
#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "engine/ui/node_state.h"
#include "engine/ui/scenes.h"
#include "games/simple/red_dog/red_dog_scene_controller.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/chips/chip_mover.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

bool IsPlaying() {
  return BaseGameScene::Instance->IsGamePlaying();
}

Decimal Laid() {
  return BaseGameScene::Instance->GetLaidBet();
}

TEST(SimpleTables, OpenAsTheirGameInTheirOwnEdition) {
  for (const auto& [scene, game, name] : {std::tuple{"CasinoWar", GameType::WAR, "Casino War"},
                                          std::tuple{"PokerWar", GameType::POKER_WAR, "Poker War"},
                                          std::tuple{"RedDog", GameType::RED_DOG, "Red Dog"}}) {
    RunApp({.game = scene}, [&](lab::Driver& app) {
      EXPECT_EQ(app.Scene(), scene);
      EXPECT_EQ(Utility::GetGameSceneNameFromGameType(game), scene);
      EXPECT_EQ(Utility::GetGameName(), name);
    });
  }
}

// The tables that take an ante alone offer Last Bet by itself, before a hand and after Clear; the
// war tables, with their side bet, keep Rebet beside it. Hi-Lo keeps Clear beside Last Bet once
// cleared, where a second tap changes nothing.
TEST(SimpleTables, EntryButtonsFollowTheirTable) {
  for (const auto& [table, offersRebet, keepsClear] :
       {std::tuple{"HiLo", false, true}, std::tuple{"RedDog", false, false},
        std::tuple{"CasinoWar", true, false}}) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.Settle();
      EXPECT_TRUE(app.CanTap("lastBet")) << table;
      EXPECT_EQ(app.CanTap("rebet"), offersRebet) << table;
      EXPECT_FALSE(app.CanTap("clear")) << table;
      const Decimal bankroll = app.Bankroll();
      app.Play({"chip2", "clear"});
      app.Settle();
      EXPECT_TRUE(app.CanTap("lastBet")) << table;
      EXPECT_EQ(app.CanTap("rebet"), offersRebet) << table;
      EXPECT_EQ(app.CanTap("clear"), keepsClear) << table;
      if (!keepsClear) return;
      app.Play({"clear"});
      EXPECT_EQ(app.Bankroll(), bankroll) << table;
      EXPECT_TRUE(app.CanTap("clear")) << table;
      EXPECT_TRUE(app.CanTap("lastBet")) << table;
      EXPECT_FALSE(app.CanTap("deal")) << table;
      // A chip brings Deal back beside it; the next hand opens without it.
      app.Cards(Ids("Ks 2h"));
      app.Play({"chip2"});
      EXPECT_TRUE(app.CanTap("deal")) << table;
      app.Play({"deal", "higher"});
      app.Settle();
      EXPECT_FALSE(app.CanTap("clear")) << table;
    });
  }
}

// Clear and Last Bet take the entry buttons away for a moment at the war tables and Red Dog; Hi-Lo
// gives them back at once.
// Baccarat's wager and Video Poker's buttons and rebuy panel come a fifth of a second into the
// table, a second and more before a table that builds its chip bar first.
TEST(SimpleTables, TablesWithoutAChipBarOpenAtOnce) {
  RunApp({}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    const auto openedAt = [&](const char* table, const char* control) {
      app.Open(table);
      for (double time = 0; time < 5; time += 1.0 / 60) {
        if (app.CanTap(control)) return time;
        app.Wait(1.0 / 60);
      }
      return -1.0;
    };
    const double withChips = openedAt("CasinoWar", "lastBet");
    ASSERT_GT(withChips, 1);
    for (const auto& [table, control] :
         {std::pair{"Baccarat", "slider"}, {"VideoPoker", "close"}}) {
      EXPECT_NEAR(openedAt(table, control), 0.2, 0.05) << table;
    }
  });
}

TEST(SimpleTables, ClearAndLastBetPauseTheButtonsAsTheirTableDoes) {
  for (const auto& [table, pauses] : {std::pair{"HiLo", false}, std::pair{"RedDog", true},
                                      std::pair{"CasinoWar", true}, std::pair{"PokerWar", true}}) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.Settle();
      app.Play({"chip2"});
      app.Tap("clear");
      app.Wait(0.8);
      EXPECT_EQ(app.CanTap("lastBet"), !pauses) << table;
      app.Settle();
      EXPECT_TRUE(app.CanTap("lastBet")) << table;
      app.Tap("lastBet");
      app.Wait(0.4);
      EXPECT_EQ(app.CanTap("clear"), !pauses) << table;
      app.Settle();
      EXPECT_TRUE(app.CanTap("clear")) << table;
    });
  }
}

// Both war tables take the ante, then ask for their side bet. These cards lose every bet at Casino
// War and leave the decision open at Poker War, so the bankroll is the same at both.
const std::vector<std::string> WAR_TABLES{"CasinoWar", "PokerWar"};
const CardIds LOW_CARD = Ids("2s Kh Qd");

// Ante 50 and a side bet: once the two fill the bankroll, a further chip is refused, and the deal
// takes only what was laid.
// A Red Dog push is heard a frame before its banner shows, after no spread and after a pair
// that the third card does not match alike.
TEST(SimpleTables, ARedDogPushIsHeardAFrameBeforeItsBanner) {
  for (const char* cards : {"2s 3d", "5s 5d 9h"}) {
    RunApp({.table = "RedDog"}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids(cards));
      app.Play({"chip3"});
      const EffectsHeard effects;
      app.Tap("deal");
      const Node banner = BaseGameScene::Instance->GetNode().Find("drawBanner");
      for (int frame = 0; frame < 60 * 20 && effects.Count(AudioName::DRAW) == 0; ++frame) {
        app.Step();
      }
      ASSERT_EQ(effects.Count(AudioName::DRAW), 1U) << cards;
      EXPECT_FALSE(banner.IsActive()) << cards;
      app.Step();
      EXPECT_TRUE(banner.IsActive()) << cards;
    });
  }
}

TEST(WarTables, TestTheSideBetWithTheAnte) {
  for (const std::string& table : WAR_TABLES) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(100);
      app.Play({"chip3", "chip3", "ok", "enterBet", "chip3", "chip3"});
      EXPECT_EQ(Laid(), 100);
      app.Play({"chip3"});
      const Decimal refilled = app.Bankroll();
      EXPECT_GT(refilled, 100) << "the refused chip offers a refill";
      app.Play({"dialogOk"});
      EXPECT_EQ(Laid(), 100) << "the refused chip lies nowhere";
      app.Cards(LOW_CARD);
      app.Play({"deal"});
      EXPECT_EQ(app.Bankroll(), refilled - 100) << table;
    });
  }
}

// Clear while the side bet is asked keeps that bet's own Last Bet, with Rebet beside it: the ante
// is neither laid again nor reset, and the felt shows what is staked. A chip brings Last Bet's
// buttons back at once, and a deal then leaves none of them on the table.
TEST(WarTables, TheSideBetPhaseKeepsItsOwnButtons) {
  for (const std::string& table : WAR_TABLES) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Play({"chip2", "ok", "enterBet", "chip1"});
      EXPECT_FALSE(app.CanTap("rebet")) << table;
      app.Play({"clear"});
      EXPECT_TRUE(app.CanTap("rebet")) << table;
      EXPECT_EQ(Laid(), 10);
      app.Tap("lastBet");
      app.Wait(0.1);
      const Decimal laid = Laid();
      EXPECT_GT(laid, 10) << "a side bet is laid beside the ante";
      app.Tap("chip1");
      const Decimal withChip = Laid();
      EXPECT_GT(withChip, laid);
      app.Cards(LOW_CARD);
      app.Tap("deal");
      app.Wait(1.5);
      EXPECT_TRUE(IsPlaying());
      EXPECT_EQ(app.Bankroll(), 1000 - withChip);
      for (const char* name : {"lastBet", "clear", "deal", "rebet"}) {
        EXPECT_FALSE(app.CanTap(name)) << table << ": " << name;
      }
    });
  }
}

// Rebet after a cleared side bet lays the last hand's bets in place of the laid ante, once, and
// deals. One the bankroll cannot cover leaves the ante laid and the side bet's turn open.
TEST(WarTables, ARebetAfterAClearedSideBetTakesThePlaceOfTheLaidAnte) {
  for (const std::string& table : WAR_TABLES) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(LOW_CARD);
      app.Play({"chip2", "ok", "enterBet", "chip1", "clear", "rebet"});
      EXPECT_EQ(app.Bankroll(), 1000 - 44 - 44) << table;
    });
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(60);
      app.Play({"chip2", "ok", "enterBet", "chip1", "clear", "rebet"});
      EXPECT_FALSE(IsPlaying()) << table;
      app.Play({"dialogOk"});
      EXPECT_EQ(Laid(), 10) << table;
      EXPECT_TRUE(app.CanTap("lastBet") && app.CanTap("noBet")) << table;
    });
  }
}

// The marker stays on its spot until the round ends: on the last bet laid at Casino War, where
// a rebet puts it on the war spot, and on the raise spot at Poker War from the deal on.
TEST(WarTables, TheMarkerStaysOnItsSpotThroughTheShowdown) {
  for (const auto& [table, spots] :
       {std::pair{"CasinoWar", std::vector<std::string>{"anteSpot", "tieSpot", "warSpot"}},
        {"PokerWar", {"anteSpot", "perfectMatchSpot", "tradeSpot", "raiseSpot"}}}) {
    const auto lit = [&] { return MarkedSpot(spots); };
    const bool isCasinoWar = std::string(table) == "CasinoWar";
    const std::string dealt = isCasinoWar ? "tieSpot" : "raiseSpot";
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(LOW_CARD);
      app.Play({"chip2", "ok", "enterBet", "chip1"});
      app.Tap("deal");
      for (int beat = 0; beat < 2; ++beat) {
        app.Wait(2);
        EXPECT_EQ(lit(), dealt) << table;
      }
      app.Settle();
      if (!isCasinoWar) {
        app.Tap("stand");
        app.Wait(2);
        EXPECT_EQ(lit(), dealt) << table;
        app.Settle();
      }
      app.Cards(LOW_CARD);
      app.Tap("rebet");
      app.Wait(1);
      EXPECT_EQ(lit(), isCasinoWar ? "warSpot" : "raiseSpot") << table;
      app.Settle();
    });
  }
}

// At Casino War the marker stays on the ante while the Tie bet is asked for, and through a hand
// dealt without it; it comes to the Tie spot as the bet is entered.
TEST(CasinoWarTable, TheMarkerComesToTheTieSpotOnlyForATieBet) {
  RunApp({.table = "CasinoWar"}, [](lab::Driver& app) {
    const auto lit = [] { return MarkedSpot({"anteSpot", "tieSpot", "warSpot"}); };
    app.SetBankroll(1000);
    app.Play({"chip2", "ok"});
    app.WaitFor([&] { return app.CanTap("noBet"); });
    app.Wait(0.5);
    EXPECT_EQ(lit(), "anteSpot") << "asked";
    app.Cards(LOW_CARD);
    app.Tap("noBet");
    app.Wait(2);
    EXPECT_EQ(lit(), "anteSpot") << "dealt";
    app.Settle();
    app.Play({"chip2", "ok", "enterBet"});
    app.Wait(0.5);
    EXPECT_EQ(lit(), "tieSpot") << "entered";
  });
}

// The line that names a lost hand goes a moment before the banner at Casino War, and stays beside
// it at Poker War while the cards go.
TEST(WarTables, NameTheOutcomeBeforeOrBesideTheBanner) {
  for (const auto& [table, keepsLine] :
       {std::pair{"CasinoWar", false}, std::pair{"PokerWar", true}}) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.Settle();
      app.Play({"chip2", "ok"});
      app.Cards(LOW_CARD);
      app.Tap("noBet");
      if (keepsLine) {
        app.WaitFor([&] { return app.CanTap("stand"); });
        app.Tap("stand");
      }
      app.WaitFor([&] { return app.Shows("Dealer card higher"); });
      app.WaitFor([&] { return app.Shows("You lose"); });
      EXPECT_EQ(app.Shows("Dealer card higher"), keepsLine) << table;
      // The banner, and a line that stays beside it, stand while the cards go.
      app.WaitFor(CardsMoved());
      app.Wait(0.2);
      EXPECT_TRUE(app.Shows("You lose")) << table;
      EXPECT_EQ(app.Shows("Dealer card higher"), keepsLine) << table;
      app.Settle();
      EXPECT_FALSE(app.Shows("Dealer card higher")) << table;
      EXPECT_FALSE(app.Shows("You lose")) << table;
    });
  }
}

// The first Rebet of a visit lays the default bet on the ante and the side bet alike.
TEST(WarTables, TheFirstRebetLaysTheDefaultSideBet) {
  RunApp({.table = "PokerWar"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Play({"rebet"});
    EXPECT_EQ(app.Bankroll(), 1000 - 44 - 44);
    EXPECT_TRUE(app.CanTap("stand"));
  });
}

// All in, a tie: the second ante is refused with the dialog and the decision stays open.
TEST(CasinoWarTable, RefusesAWarThatTheBankrollCannotCover) {
  RunApp({.table = "CasinoWar"}, [](lab::Driver& app) {
    app.SetBankroll(25);
    app.Cards(Ids("7s 7h"));
    app.Play({"chip3", "ok", "noBet"});
    EXPECT_EQ(app.Bankroll(), 0);
    app.Play({"war"});
    const Decimal refilled = app.Bankroll();
    EXPECT_GT(refilled, 0);
    app.Play({"dialogOk"});
    EXPECT_TRUE(app.CanTap("war")) << "the war is still to be decided";
    app.Cards(Ids("Ks 5h"));
    app.Play({"war"});
    EXPECT_EQ(app.Bankroll(), refilled - 25 + 75);
  });
}

// The chips shown within a chip's width of a place of the table.
int ChipsAt(const std::string& place) {
  const Node scene = Scenes::Root();
  const Vec2 at = scene.Find(place).WorldPosition();
  return static_cast<int>(
      std::ranges::count_if(scene.Find("chipLayer").Children(), [&](const Node& chip) {
        const Vec2 off = chip.WorldPosition() - at;
        return chip.IsShown() && chip.FindOptional("chipFace") &&
               std::abs(off.x) < ChipMover::CHIP_SIZE && std::abs(off.y) < ChipMover::CHIP_SIZE;
      }));
}

TEST(CasinoWarTable, SurrenderGivesBackHalfTheAnteAndCountsALostHand) {
  RunApp({.table = "CasinoWar"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("9d 9c"));
    app.Play({"chip3", "ok", "noBet"});
    app.Tap("surrender");
    app.Wait(0.3);
    EXPECT_EQ(ChipsAt("anteSpot") + ChipsAt("splitChips"), 0)
        << "the whole ante comes back before its half goes out";
    const Text ante = BaseGameScene::Instance->Find<Text>("anteSpot/stake");
    EXPECT_EQ(ante.GetText(), "25") << "and the spot still reads it";
    app.Wait(0.7);
    // The half, 12.5, stands as chips of 12 where it stops on its way to the dealer.
    EXPECT_EQ(ChipsAt("splitChips"), 3);
    EXPECT_TRUE(app.Shows("Both card equal")) << "the tie's line stays while the ante is split";
    app.Wait(0.3);
    EXPECT_EQ(ChipsAt("splitChips"), 0) << "and then goes on";
    app.WaitFor(CardsMoved());
    app.Wait(0.2);
    EXPECT_TRUE(app.Shows("Both card equal")) << "and while the cards go";
    app.Settle();
    EXPECT_EQ(ante.GetText(), "");
    EXPECT_EQ(app.Bankroll(), Decimal::Parse("987.5"));
    EXPECT_TRUE(app.Shows("987.5"));
    EXPECT_FALSE(IsPlaying());
    EXPECT_EQ(StatController::CasinoWar().Get(Stats::ROUND), 1);
    EXPECT_EQ(StatController::CasinoWar().Get(Stats::LOSE), 1);
    EXPECT_EQ(StatController::CasinoWar().Get(Stats::SURRENDER), 1);
  });
}

// Casino War with an ante of 25 and a Tie bet of 5 laid, the given cards dealt: runs `body` from
// the tap on Deal.
void DealWithATieBet(const char* cards, const std::function<void(lab::Driver&)>& body,
                     int width = 1920, int height = 1080) {
  RunApp({.table = "CasinoWar", .width = width, .height = height}, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids(cards));
    app.Play({"chip3", "ok", "enterBet", "chip1"});
    app.Tap("deal");
    body(app);
  });
}

// A Tie bet of 5 wins 50 on a pair of sevens, and the war then decides the ante of 25: the biggest
// win is the Tie bet's 55 with what the war won, 25, or nothing more when it is lost or
// surrendered.
TEST(CasinoWarTable, KeepsTheTieBetAndTheWarsWinAsTheBiggestWin) {
  for (const auto& [war, biggest] : {std::pair("Ks 5h", 55 + 25), {"5s Kh", 55}, {"", 55}}) {
    RunApp({.table = "CasinoWar"}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids("7s 7h"));
      app.Play({"chip3", "ok", "enterBet", "chip1", "deal"});
      if (*war == '\0') {
        app.Play({"surrender"});
      } else {
        app.Cards(Ids(war));
        app.Play({"war"});
      }
      EXPECT_EQ(StatController::CasinoWar().Get(Stats::BIGGEST_WIN), biggest) << war;
    });
  }
}

// A lost Tie bet's notice shows a second, its chips go with it, and the bet panel drops to the
// ante half a second later.
TEST(CasinoWarTable, ALostTieBetLeavesTheBetPanelAMomentAfterItsChips) {
  DealWithATieBet("7s 9h", [](lab::Driver& app) {
    const auto betPanel = [] {
      return BaseGameScene::Instance->Find<Text>("currentBetPanel/moneyText").GetText();
    };
    app.WaitFor([&] { return app.Shows("No tie"); });
    EXPECT_NEAR(SecondsUntil(app, [] { return ChipsAt("tieSpot") == 0; }), 1, 0.25);
    EXPECT_EQ(betPanel(), "30");
    // It counts down from there.
    EXPECT_NEAR(SecondsUntil(app, [&] { return betPanel() != "30"; }), 0.5, 0.25);
    app.Wait(2);
    EXPECT_EQ(betPanel(), "25");
  });
}

// The Tie bet's notice and win panel keep their own pace: at the slowest speed the notice still
// fades out in half a second, while the waits around it grow.
TEST(CasinoWarTable, TheTieNoticeFadesAtOnePaceAtAnySpeed) {
  RunAtSpeedLevel("CasinoWar", GameType::WAR, 0, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("7s 9h"));
    app.Play({"chip3", "ok", "enterBet", "chip1"});
    app.Tap("deal");
    EXPECT_NEAR(FadeOutTime(app, "loseCaption", "No tie"), 0.5, 0.05);
  });
}

// The Tie spot reads its bet after its chips have gone, won or lost, until the hand is over; a
// bet taken back leaves it blank at once.
TEST(CasinoWarTable, TheTieSpotReadsItsBetUntilTheHandIsOver) {
  const auto stake = [] { return BaseGameScene::Instance->Find<Text>("tieSpot/stake").GetText(); };
  for (const char* cards : {"7s 9h", "7s 7h"}) {
    SCOPED_TRACE(cards);
    const bool tie = cards[0] == cards[3];
    DealWithATieBet(cards, [&](lab::Driver& app) {
      if (tie) {
        // The won bet and its winnings have gone home by the war's question.
        app.WaitFor([&] { return app.CanTap("surrender"); });
        EXPECT_EQ(ChipsAt("tieSpot"), 0);
        EXPECT_EQ(stake(), "5");
        // This table keeps its bet display up through the hand.
        EXPECT_TRUE(Scenes::Root().Find("currentBetPanel").IsShown());
        app.Tap("surrender");
      } else {
        app.WaitFor([&] { return app.Shows("No tie"); });
        app.WaitFor([] { return ChipsAt("tieSpot") == 0; });
        EXPECT_EQ(stake(), "5") << "as the chips leave";
        app.Wait(1.5);
        EXPECT_EQ(stake(), "5") << "while the ante is settled";
      }
      app.Settle();
      EXPECT_EQ(stake(), "");
    });
  }
  RunApp({.table = "CasinoWar"}, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Play({"chip3", "ok", "enterBet", "chip1"});
    app.Settle();
    ASSERT_EQ(stake(), "5");
    app.Tap("clear");
    app.Settle();
    EXPECT_EQ(stake(), "");
  });
}

// The raise laid at war lies on its spot with no amount under it, while the ante and the Tie bet
// still read theirs.
TEST(CasinoWarTable, TheWarsRaiseLiesWithoutAnAmount) {
  DealWithATieBet("7s 7h", [](lab::Driver& app) {
    const auto stake = [](const std::string& spot) {
      return BaseGameScene::Instance->Find<Text>(spot + "/stake").GetText();
    };
    app.WaitFor([&] { return app.CanTap("war"); });
    app.Cards(Ids("Ks 5h"));
    app.Tap("war");
    app.WaitFor([] { return ChipsAt("warSpot") > 0; });
    app.Wait(1);
    EXPECT_EQ(stake("warSpot"), "");
    EXPECT_EQ(stake("anteSpot"), "25");
    EXPECT_EQ(stake("tieSpot"), "5");
  });
}

// A won Tie bet shows its win panel, stake with winnings, and no words of its own.
TEST(CasinoWarTable, AWonTieBetShowsItsWinPanelAlone) {
  DealWithATieBet("7s 7h", [](lab::Driver& app) {
    Decimal panel;
    const std::vector<std::string> seen = TextsSeenUntil(app, [&] {
      const Text amount = BaseGameScene::Instance->Find<Text>("sideBetTexts/winAmount");
      if (amount.IsShown()) panel = std::max(panel, Decimal::Parse(amount.GetText()).value_or(0));
      return app.CanTap("war");
    });
    EXPECT_EQ(panel, 55);
    EXPECT_TRUE(std::ranges::none_of(
        seen, [](const std::string& text) { return text.find("Tie pays") != text.npos; }));
  });
}

// A Tie bet of 5 won on a pair of sevens stands as ten stacks of 5 at full size, in two rows of
// five, set off a fifth of a second apart to open felt: clear of the cards, the pay table, the
// outcome line and the felt's words, and flying over none of the dealer's cards, the trays or the
// words on their way, while the spot still reads its stake. The chips go home 2.85 s after the
// first stack, with no wait for the last to land.
TEST(CasinoWarTable, AWonTieBetStandsAsTenStacksOfItsStake) {
  for (const auto& [width, height] : {std::pair(1920, 1080), {1440, 1080}, {2340, 1080}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    DealWithATieBet(
        "7s 7h",
        [](lab::Driver& app) {
          const Text panel = BaseGameScene::Instance->Find<Text>("sideBetTexts/winAmount");
          const Text stake = BaseGameScene::Instance->Find<Text>("tieSpot/stake");
          app.WaitFor([&] { return panel.IsShown(); });
          const auto smallest = [] {
            double scale = 1;
            for (const Node& chip : Scenes::Root().Find("chipLayer").Children()) {
              if (chip.IsShown() && chip.FindOptional("chipFace"))
                scale = std::min(scale, chip.Scale());
            }
            return scale;
          };
          // The stake, the ante and five columns of two stacks of one chip each, as they stand once
          // the last has landed.
          const auto allLaid = [](const std::map<long, int>& now) {
            return now.size() == 7 && std::ranges::count(now | std::views::values, 2) == 5;
          };
          std::map<long, int> laid, before;
          std::vector<std::string> amiss, inFlight;
          double goneAt = 0, smallestLaid = 1;
          const double start = Clock::Time();
          const std::vector<double> appeared = ChipsAppearing(app, [&] {
            const std::map<long, int> now = StacksWithin("chipLayer");
            if (!laid.empty() && now != laid) {
              goneAt = Clock::Time() - start;
              return true;
            }
            // The spot goes on telling its stake while its winnings come in.
            if (const std::string told = stake.GetText(); laid.empty() && told != "5") {
              inFlight.push_back("stake " + told);
            }
            for (const std::vector<std::string>& found :
                 {lab::OverLettering(), lab::ChipsOn("dealerCards"), lab::ChipsOn("shoe"),
                  lab::ChipsOn("discardTray")}) {
              inFlight.insert(inFlight.end(), found.begin(), found.end());
            }
            if (allLaid(now) && now == before) {
              laid = now;
              smallestLaid = smallest();
              for (std::vector<std::string> found :
                   {lab::ChipsOverlapping(), lab::ChipsOffTheirSpots(), lab::ChipsOn("payOutTable"),
                    lab::ChipsOn("outcomeLine"), lab::ChipsOn("userCards")}) {
                amiss.insert(amiss.end(), found.begin(), found.end());
              }
            }
            before = now;
            return false;
          });
          ASSERT_EQ(appeared.size(), 10U) << testing::PrintToString(appeared);
          for (size_t i = 1; i < appeared.size(); ++i) {
            EXPECT_NEAR(appeared[i] - appeared[i - 1], 0.2, 0.03) << i;
          }
          EXPECT_TRUE(allLaid(laid)) << testing::PrintToString(StacksWithin("chipLayer"));
          EXPECT_EQ(smallestLaid, 1);
          EXPECT_THAT(amiss, testing::IsEmpty());
          EXPECT_THAT(inFlight, testing::IsEmpty());
          EXPECT_NEAR(goneAt - appeared.front(), 2.85, 0.05);
          app.Settle();
          EXPECT_EQ(app.Bankroll(), 1000 - 30 + 55);
        },
        width, height);
  }
}

// A visit's Tie bet starts from the ante's last stake, 25, not the Tie's own, 5; a hand without a
// Tie bet keeps that in the wallet as the Tie's last stake, and the next Last Bet lays it again.
TEST(CasinoWarTable, TheTiesLastBetStartsFromTheAntesAndIsKeptByEveryHand) {
  RunApp({.table = "CasinoWar"}, [](lab::Driver& app) {
    UserController& user = UserController::GetInstance();
    app.SetBankroll(1000);
    user.SetLastBet(0, 25);
    user.SetLastBet(1, 5);
    app.Open("CasinoWar");
    app.Settle();
    app.Cards(Ids("Ks 5h"));
    app.Play({"chip2", "ok", "noBet"});
    EXPECT_EQ(user.LastBet(0), 10);
    EXPECT_EQ(user.LastBet(1), 25);

    app.Cards(Ids("Ks 5h"));
    app.Play({"chip2", "ok", "enterBet", "lastBet"});
    EXPECT_EQ(Laid(), 10 + 25);
    app.Play({"deal"});
    EXPECT_EQ(user.LastBet(1), 25);
  });
}

// Two antes for a trade, with 15 in the bankroll and an ante of 10: refused, and the decision
// stays open.
TEST(PokerWarTable, ATradeNeedsTwoAntes) {
  RunApp({.table = "PokerWar"}, [](lab::Driver& app) {
    app.SetBankroll(25);
    app.Cards(Ids("4s 9h 2c"));
    app.Play({"chip2", "ok", "noBet"});
    app.SetBankroll(5);
    app.Play({"trade"});
    EXPECT_GT(app.Bankroll(), 5);
    app.Play({"dialogOk"});
    EXPECT_TRUE(app.CanTap("trade"));
  });
}

// A trade for a king, then a raise against a nine: 30 staked, and 50 back with the trade price.
TEST(PokerWarTable, TradesOnceThenRaises) {
  RunApp({.table = "PokerWar"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("4s 9h 2c Kd"));
    app.Play({"chip2", "ok", "noBet", "trade"});
    EXPECT_FALSE(app.CanTap("trade"));
    EXPECT_EQ(app.Bankroll(), 980);
    app.Play({"raise"});
    EXPECT_EQ(app.Bankroll(), 1020);
    EXPECT_FALSE(IsPlaying());
    // The ante and the raise won 10 each, and the trade price came back.
    EXPECT_EQ(StatController::PokerWar().Get(Stats::BIGGEST_WIN), 30);
  });
}

// The traded card is seen all the way to the discards, and goes as it lands.
TEST(PokerWarTable, ATradedCardGoesAsItReachesTheDiscards) {
  RunApp({.table = "PokerWar"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    const CardIds cards = Ids("4s 9h 2c Kd");
    app.Cards(cards);
    app.Play({"chip2", "ok", "noBet"});
    app.Settle();
    app.Tap("trade");
    SecondsUntil(app, CardsMoved());
    EXPECT_NEAR(SecondsUntil(app, [&] { return !CardPlace(cards[0]); }), 0.35, 0.04);
  });
}

// The bet panel takes a trade's price at the tap; the balance pays it as the new card comes, a
// second later.
TEST(PokerWarTable, TheBalancePaysForATradeAsTheNewCardComes) {
  RunApp({.table = "PokerWar"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("4s 9h 2c Kd"));
    app.Play({"chip2", "ok", "noBet"});
    app.Settle();
    app.Tap("trade");
    app.Wait(0.9);
    EXPECT_EQ(PanelMoney("userMoneyPanel"), "990");
    EXPECT_GT(std::stoi(PanelMoney("currentBetPanel")), 10);
    app.Wait(0.8);
    EXPECT_EQ(PanelMoney("userMoneyPanel"), "980");
  });
}

// A won or surrendered hand's chips go home before the cards, but the bet panel keeps the ante, and
// the balance its stake, until the cards have gone and betting opens again.
TEST(WarTables, TheMainBetsResultReachesThePanelsAsBettingOpens) {
  const struct {
    const char* table;
    const char* cards;
    std::vector<std::string> steps;
    const char* decides;
    const char* balance;
  } CASES[]{{"PokerWar", "Ks 9h 2c", {"chip2", "ok", "noBet"}, "stand", "1010"},
            {"CasinoWar", "Ks 9h", {"chip2", "ok"}, "noBet", "1010"},
            // A surrender's half of the ante comes back as the table opens for bets.
            {"CasinoWar", "9d 9c", {"chip2", "ok", "noBet"}, "surrender", "995"}};
  for (const auto& c : CASES) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids(c.cards));
      for (const std::string& step : c.steps) app.Play({step});
      app.Settle();
      app.Tap(c.decides);
      int frames = 0;
      for (; frames < 900 && IsPlaying(); ++frames) {
        ASSERT_EQ(PanelMoney("userMoneyPanel"), "990") << c.table << " " << frames;
        ASSERT_EQ(PanelMoney("currentBetPanel"), "10") << c.table << " " << frames;
        app.Wait(1.0 / 60);
      }
      ASSERT_FALSE(IsPlaying()) << c.table;
      app.Settle();
      EXPECT_EQ(PanelMoney("userMoneyPanel"), c.balance) << c.table;
      EXPECT_EQ(PanelMoney("currentBetPanel"), "0") << c.table;
    });
  }
}

// The Perfect Match's winnings stand as stacks of its stake, one for each time it pays: the first
// on its spot beside the stake, the others in a row above it.
TEST(PokerWarTable, PaysAPerfectMatchBesideTheMainBet) {
  RunApp({.table = "PokerWar"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("9h 9s 4c"));
    app.Play({"chip2", "ok", "enterBet", "chip1", "deal"});
    app.Tap("stand");
    SecondsUntil(app, [&] { return app.Shows("Match one card"); });
    const size_t staked = StacksWithin("chipLayer").size();
    EXPECT_EQ(StacksWithin("perfectMatchSpot").size(), 1);
    app.Wait(1.77 + 0.8);
    EXPECT_EQ(StacksWithin("chipLayer").size(), staked + 3)
        << testing::PrintToString(StacksWithin("chipLayer"));
    EXPECT_EQ(StacksWithin("perfectMatchSpot").size(), 2)
        << testing::PrintToString(StacksWithin("perfectMatchSpot"));
    app.Settle();
    // The 9 of hearts pairs the dealer's better card: the ante pushes and one match pays 3 to 1.
    EXPECT_EQ(app.Bankroll(), 1000 + 15);
  });
}

// "No matches" fades in over three quarters of a second, where a win's words take half of one.
TEST(PokerWarTable, NoMatchesFadesInSlowly) {
  RunApp({.table = "PokerWar"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("4s 9h 2c"));
    app.Play({"chip2", "ok", "enterBet", "chip1", "deal"});
    app.Tap("stand");
    SecondsUntil(app, [&] { return app.Shows("No matches"); });
    const Node caption = BaseGameScene::Instance->GetNode().Find("loseCaption");
    EXPECT_NEAR(SecondsUntil(app, [&] { return caption.Alpha() == 1; }), 0.75, 0.04);
  });
}

// The pay table lists the Perfect Match and nothing of the main bet: a won ante lights no row.
TEST(PokerWarTable, ListsOnlyThePerfectMatchPays) {
  RunApp({.table = "PokerWar"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Settle();
    const std::vector<std::string> texts = app.Texts();
    EXPECT_THAT(texts, testing::Not(testing::Contains("Higher card")));
    const auto first = std::ranges::find(texts, "Both perfect");
    const auto end = std::ranges::find(texts, "Pay table");
    ASSERT_LT(first, end);
    EXPECT_THAT(
        std::vector(first - 1, end),
        testing::ElementsAre("Perfect Match", "Both perfect", "100 to 1", "Both match", "30 to 1",
                             "One perfect", "10 to 1", "One match", "3 to 1", "No match", "Lose"));
    app.Cards(Ids("Ks 9h 2c"));
    app.Play({"chip2", "ok", "noBet"});
    app.Tap("raise");
    int lit = 0;
    for (int step = 0; step < 150 && IsPlaying(); ++step) {
      lit = std::max(lit, LitPayRows());
      app.Wait(0.1);
    }
    EXPECT_FALSE(IsPlaying());
    EXPECT_EQ(lit, 0);
  });
}

// Seconds from a card's coming on the table to its coming to rest.
double FlightOf(lab::Driver& app, int id) {
  SecondsUntil(app, [&] { return CardPlace(id).has_value(); });
  const double start = Clock::Time();
  std::optional<Vec2> before = CardPlace(id);
  for (int step = 0; step < 300; ++step) {
    app.Wait(0.01);
    const std::optional<Vec2> now = CardPlace(id);
    if (step > 0 && now == before) return Clock::Time() - 0.01 - start;
    before = now;
  }
  return -1;
}

// At the slowest pace the player's card still flies in its own time; the dealer's take longer.
TEST(PokerWarTable, ThePlayersCardFliesInTheSameTimeAtAnyPace) {
  RunAtSpeedLevel("PokerWar", GameType::POKER_WAR, 0, [](lab::Driver& app) {
    app.SetBankroll(1000);
    const CardIds cards = Ids("4s 9h 2c");
    app.Cards(cards);
    app.Play({"chip2", "ok"});
    app.Tap("noBet");
    EXPECT_NEAR(FlightOf(app, cards[0]), 0.35, 0.04);
    EXPECT_NEAR(FlightOf(app, cards[1]), 0.35 * 1.55, 0.04);
  });
}

// Whether each card on the table, by id, is dimmed.
std::map<int, bool> Dimmed() {
  std::map<int, bool> dimmed;
  for (const CardView* card : CardsOnScreen()) {
    dimmed[card->ID()] = card->GetNode().Find("cardFace").GetColor() != Color::White();
  }
  return dimmed;
}

// At the showdown every card dims, and a moment later the highest lights again.
TEST(PokerWarTable, DimsTheCardsThenLightsTheHighest) {
  RunApp({.table = "PokerWar"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    const CardIds cards = Ids("4s 9h 2c");
    app.Cards(cards);
    app.Play({"chip2", "ok", "noBet"});
    app.Tap("stand");
    bool allDimmed = false;
    for (int i = 0; i < 200 && !allDimmed; ++i) {
      app.Wait(0.02);
      const std::map<int, bool> dimmed = Dimmed();
      allDimmed =
          dimmed.size() == 3 && std::ranges::all_of(dimmed, [](auto c) { return c.second; });
    }
    EXPECT_TRUE(allDimmed);
    app.Wait(1.1);
    EXPECT_FALSE(Dimmed()[cards[1]]);
    EXPECT_TRUE(Dimmed()[cards[0]]);
  });
}

TEST(RedDogTable, NamesTheSpreadOfTwoCards) {
  for (const auto& [cards, text] :
       {std::pair{"2s Ad", "11 cards spread"}, std::pair{"Ad 2s", "11 cards spread"},
        std::pair{"4s 6h", "1 cards spread"}, std::pair{"9s Th", "No card spread"},
        std::pair{"Ks Kh", "Duplicated"}}) {
    const CardIds ids = Ids(cards);
    EXPECT_EQ(RedDogSceneController::SpreadText(RedDogServer::GetSpread(ids[0], ids[1])), text)
        << cards;
  }
}

// The pay table lists the spreads from the widest to a spread of one, and nothing else.
TEST(RedDogTable, ListsTheWidestSpreadFirst) {
  RunApp({.table = "RedDog"}, [](lab::Driver& app) {
    app.Settle();
    const std::vector<std::string> texts = app.Texts();
    const auto first = std::ranges::find(texts, "Spread of 4 to 11");
    const auto end = std::ranges::find(texts, "Pay table");
    ASSERT_LT(first, end);
    EXPECT_THAT(std::vector(first, end),
                testing::ElementsAre("Spread of 4 to 11", "1 to 1", "Spread of 3", "2 to 1",
                                     "Spread of 2", "4 to 1", "Spread of 1", "5 to 1"));
  });
}

// Only a spread lights its row; a push or a pair lights none.
TEST(RedDogTable, LightsNoPayRowForAPushOrAPair) {
  for (const char* cards : {"9s Th", "8s 8h 8d", "8s 8h 9d"}) {
    RunApp({.table = "RedDog"}, [&](lab::Driver& app) {
      app.Cards(Ids(cards));
      app.Play({"chip2"});
      app.Tap("deal");
      int lit = 0;
      for (double seconds = 0; seconds < 15; seconds += 0.1) {
        lit = std::max(lit, LitPayRows());
        app.Wait(0.1);
      }
      EXPECT_EQ(lit, 0) << cards;
    });
  }
}

// A card turns a tenth of a second after its flight has landed it.
TEST(RedDogTable, TurnsACardATenthOfASecondAfterItLands) {
  RunApp({.table = "RedDog"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    const CardIds cards = Ids("2s 9h 5d");
    app.Cards(cards);
    app.Play({"chip2"});
    const EffectsHeard ear;
    app.Tap("deal");
    SecondsUntil(app, [&] { return CardPlace(cards[0]).has_value(); });
    EXPECT_NEAR(SecondsUntil(app, [&] { return ear.Count(AudioName::CARD_FLIP) > 0; }), 0.35 + 0.1,
                0.008);
  });
}

// The cards lie in the order dealt, and the row centres itself on them as each lands: the middle
// of three stands where the middle of two stood. The outlines slide with the cards, each card on
// its own from the moment it lands.
TEST(RedDogTable, CentresTheRowOnTheCardsDealt) {
  RunApp({.table = "RedDog"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    const CardIds cards = Ids("2s 9h 5d");
    app.Cards(cards);
    app.Play({"chip2"});
    app.Tap("deal");
    const std::vector<Node> places = PlacesOf(Scenes::Root().Find("cards"));
    std::vector<double> farthest(2, -1);
    SecondsUntil(app, [&] {
      for (size_t at = 0; at < farthest.size(); ++at) {
        const std::optional<Vec2> card = CardPlace(cards[at]);
        if (!card) continue;
        const Vec2 off = *card - places[at].WorldPosition();
        const double apart = std::abs(off.x) + std::abs(off.y);
        if (farthest[at] >= 0 || apart < 0.5) farthest[at] = std::max(farthest[at], apart);
      }
      return app.CanTap("noRaise");
    });
    EXPECT_THAT(farthest, testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(1))));
    const Vec2 first = *CardPlace(cards[0]), second = *CardPlace(cards[1]);
    EXPECT_LT(first.x, second.x);
    app.Tap("noRaise");
    SecondsUntil(app, [&] { return CardPlace(cards[2]).has_value(); });
    app.Wait(0.35 + 0.3 + 0.05);
    const Vec2 middle = *CardPlace(cards[1]);
    EXPECT_NEAR(middle.x, (first.x + second.x) / 2, 1);
    EXPECT_NEAR(CardPlace(cards[2])->x - middle.x, second.x - first.x, 1);
    EXPECT_NEAR(middle.x - CardPlace(cards[0])->x, second.x - first.x, 1);
  });
}

// Bankroll 3,000, ante 2,000, a 2 and a 9: a raise wants a full ante, even with the slider at
// nothing, and is refused, and the ante that wins is still the 2,000 on the felt.
TEST(RedDogTable, ARefusedRaiseLeavesTheAnteAsItWas) {
  RunApp({.table = "RedDog"}, [](lab::Driver& app) {
    app.SetBankroll(3000);
    app.Cards(Ids("2s 9h 5d"));
    app.Play({"chip5", "chip5", "deal"});
    EXPECT_TRUE(app.CanTap("Raise 1000")) << "the slider starts at half the ante";
    app.Slide("slider", 0);
    app.Play({"Raise 0"});
    const Decimal refilled = app.Bankroll();
    EXPECT_GT(refilled, 1000);
    app.Play({"dialogOk"});
    EXPECT_TRUE(app.CanTap("raise")) << "the raise is still to be decided";
    app.Play({"noRaise"});
    EXPECT_EQ(app.Bankroll(), refilled + 4000);
  });
}

// The slider starts at half the ante, a half chip of an odd one too, and its amount is what is
// raised.
TEST(RedDogTable, RaisesWhatTheSliderShows) {
  for (const bool toTheTop : {false, true}) {
    RunApp({.table = "RedDog"}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids("3s Qh 8d"));
      app.Play({"chip3", "deal"});
      EXPECT_TRUE(app.CanTap("Raise 12.5"));
      EXPECT_TRUE(app.Shows("12.5"));
      if (toTheTop) app.Slide("slider", 1);
      app.Play({toTheTop ? "Raise 25" : "Raise 12.5"});
      EXPECT_EQ(app.Bankroll(), toTheTop ? Decimal(1000 + 50) : Decimal(2075) / 2);
    });
  }
}

// Last Bet lays again the chips last laid, 35, also once they were taken back, rather than the
// last stake kept in the wallet, 44; the wallet keeps each hand's own.
TEST(RedDogTable, LastBetLaysTheChipsLastLaid) {
  RunApp({.table = "RedDog"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    UserController::GetInstance().SetLastBet(0, 44);
    app.Play({"chip2", "chip3", "clear", "lastBet"});
    EXPECT_EQ(Laid(), 35);
    app.Cards(Ids("3s Qh"));
    app.Play({"deal", "noRaise"});
    EXPECT_EQ(UserController::GetInstance().LastBet(0), 35);
  });
}

// A Last Bet, a chip that brings its buttons back at once, and a deal: one hand, dealt once, and no
// betting button during it.
TEST(RedDogTable, ADealAfterLastBetIsDealtOnce) {
  RunApp({.table = "RedDog"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("3s Qh"));
    app.Play({"chip3", "deal", "noRaise"});
    const Decimal after = app.Bankroll();
    app.Cards(Ids("3s Qh"));
    app.Tap("lastBet");
    app.Tap("chip1");
    const Decimal laid = Laid();
    EXPECT_GT(laid, 25);
    app.Tap("deal");
    app.Wait(2);
    EXPECT_FALSE(app.CanTap("lastBet"));
    EXPECT_FALSE(app.CanTap("deal"));
    app.Settle();
    EXPECT_EQ(app.Bankroll(), after - laid);
    EXPECT_TRUE(app.CanTap("raise"));
  });
}

// Waits until the round has been won.
void WaitForTheWin(lab::Driver& app) {
  app.WaitFor([&app] {
    return std::ranges::any_of(app.Texts(),
                               [](const std::string& text) { return text.starts_with("You win"); });
  });
}

// A win is paid a stack of each bet for each time it pays, each bet's in its own row, at every
// shape of screen: a raised spread of one five times, three of a kind eleven times.
TEST(RedDogTable, PaysAStackOfEachBetForEachTimeItPays) {
  for (const auto& [width, height] : {std::pair(1920, 1080), {1440, 1080}, {2340, 1080}}) {
    for (const auto& [cards, raises, stacks] :
         {std::tuple{"4s 6h 5d", true, 5}, std::tuple{"Ks Kh Kd", false, 11}}) {
      RunApp({.table = "RedDog", .width = width, .height = height}, [&](lab::Driver& app) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " " + cards);
        app.SetBankroll(1000);
        app.Cards(Ids(cards));
        app.Play({"chip2", "chip2"});
        app.Tap("deal");
        if (raises) {
          app.WaitFor([&app] { return app.CanTap("raise"); });
          app.Slide("slider", 1);
          app.Tap("raise");
        }
        WaitForTheWin(app);
        // Each bet's stake and its stacks of two tens, at rest once the last has landed, the
        // chips of each straight over one another. Each flies in as one pile in a chip's flight,
        // so that the last stands a good while before the chips are gathered.
        const size_t expected = (raises ? 2 : 1) * (stacks + 1);
        const auto allLaid = [expected](const std::map<long, int>& laid) {
          return laid.size() == expected &&
                 std::ranges::all_of(laid, [](const auto& column) { return column.second == 2; });
        };
        std::map<long, int> laid;
        for (double waited = 0; waited < 2.5 && !allLaid(laid); waited += 0.05) {
          const std::map<long, int> before = StacksWithin("chipLayer");
          app.Wait(0.05);
          if (StacksWithin("chipLayer") == before) laid = before;
        }
        EXPECT_TRUE(allLaid(laid)) << testing::PrintToString(StacksWithin("chipLayer"));
        app.Wait(1);
        EXPECT_EQ(StacksWithin("chipLayer"), laid) << "gathered too soon";
        EXPECT_THAT(lab::OffTheFelt(), testing::IsEmpty());
        EXPECT_THAT(lab::ChipsOffTheirSpots(), testing::IsEmpty());
        EXPECT_THAT(lab::ChipsOverlapping(), testing::IsEmpty());
      });
    }
  }
}

// The first time a spread pays, the ante's stack comes and then the raise's; every later time the
// two come together, a step after the last.
TEST(RedDogTable, LaysEachLaterPayOfBothBetsInOneStep) {
  RunApp({.table = "RedDog"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("4s 6h 5d"));
    app.Play({"chip2", "chip2"});
    app.Tap("deal");
    app.WaitFor([&app] { return app.CanTap("raise"); });
    app.Slide("slider", 1);
    app.Tap("raise");
    WaitForTheWin(app);
    const auto shown = [] {
      const std::vector<Node> chips = Scenes::Root().Find("chipLayer").Children();
      return std::ranges::count_if(chips, [](const Node& chip) { return chip.IsShown(); });
    };
    // A spread of one pays five times: the moments at which more chips come.
    int steps = 0;
    auto before = shown();
    for (double waited = 0; waited < 2.5; waited += 0.05) {
      app.Wait(0.05);
      const auto now = shown();
      if (now > before) ++steps;
      before = now;
    }
    EXPECT_EQ(steps, 2 + 4);
  });
}

// After a hand the trail is back on the ante a moment before the buttons for the next.
TEST(RedDogTable, TheTrailReturnsToTheAnteBeforeTheNextButtons) {
  RunApp({.table = "RedDog"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("4s 6h 9d"));
    app.Play({"chip2"});
    app.Tap("deal");
    app.WaitFor([&app] { return app.CanTap("noRaise"); });
    app.Tap("noRaise");
    app.WaitFor([] { return !TrailCircles("anteSpot"); });
    app.WaitFor([] { return TrailCircles("anteSpot"); });
    EXPECT_FALSE(app.Shows("Last Bet"));
    app.Wait(0.25 * BaseGameScene::Instance->GetGameSpeed());
    EXPECT_TRUE(app.Shows("Last Bet"));
  });
}

// The panels keep a hand's money while its chips go; the balance and the bet panel take it as the
// cards are gone, a moment before the buttons for the next hand: after a win, a loss, a push and a
// pair that is not matched.
TEST(RedDogTable, ThePanelsTakeTheHandAsItsCardsAreGone) {
  const std::pair<const char*, const char*> cases[] = {
      {"4s 8h 6d", "raise"}, {"4s 8h Kd", "noRaise"}, {"9s Th", ""}, {"Ks Kh 4d", ""}};
  for (const auto& [cards, decision] : cases) {
    RunApp({.table = "RedDog"}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids(cards));
      app.Play({"chip2"});
      app.Tap("deal");
      if (*decision) {
        app.WaitFor([&app] { return app.CanTap("noRaise"); });
        app.Tap(decision);
      }
      app.Wait(1);  // once the panels have counted
      const int bet = PanelAmount("currentBetPanel");
      ASSERT_GT(bet, 0);
      SecondsUntil(app, [&] { return PanelAmount("currentBetPanel") < bet; });
      // The count shows its first step a few hundredths in.
      const double before = SecondsUntil(app, [&] { return app.CanTap("lastBet"); });
      EXPECT_GT(before, 0.2 * BaseGameScene::Instance->GetGameSpeed() - 0.08) << cards;
      EXPECT_LT(before, 0.2 * BaseGameScene::Instance->GetGameSpeed() + 0.05) << cards;
    });
  }
}

}  // namespace
}  // namespace quenby
