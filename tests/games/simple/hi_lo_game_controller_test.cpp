#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <tuple>

#include "app/sound/audio_name.h"
#include "app/wallet/user_controller.h"
#include "app/widgets/card_view.h"
#include "app/widgets/chip_item.h"
#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "engine/ui/node_state.h"
#include "engine/ui/scenes.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

// The table open and at rest, with 1000 in the bankroll.
void AtTable(const std::function<void(lab::Driver&)>& body) {
  RunApp({.table = "HiLo"}, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Settle();
    body(app);
  });
}

// How clear a button stands, or -1 while it is not on the screen.
double Opacity(lab::Driver& app, const std::string& name) {
  for (const lab::Control& control : app.Controls()) {
    if (control.name == name) return control.node.Get("opacity").AsDouble();
  }
  return -1;
}

// An ante of 100 on these cards, then Higher, which stays lit, just short of full, and Lower
// dimmed while its card turns.
void GuessHigher(lab::Driver& app, const char* cards) {
  app.Play({"chip4"});
  app.Cards(Ids(cards));
  app.Play({"deal"});
  app.Settle();
  app.Tap("higher");
  app.Wait(0.1);
  EXPECT_DOUBLE_EQ(Opacity(app, "higher"), 0.98);
  EXPECT_DOUBLE_EQ(Opacity(app, "lower"), 0.35);
}

// The chip bar is out of sight, arrows and all, until its chips are built a quarter of a second
// and a frame or two in; then its chips come in one by one. Blackjack and Lucky Lady open alike.
TEST(HiLoGameController, TheChipBarComesOnlyWithItsChips) {
  for (const char* table : {"HiLo", "BlackJack", "LuckyLadyBlackjack"}) {
    RunApp({.table = "CasinoWar"}, [&](lab::Driver& app) {
      app.Settle();
      app.Open(table);
      const Node bar = BaseGameScene::Instance->Find("chipBar");
      EXPECT_FALSE(bar.IsActive()) << table;
      EXPECT_FALSE(app.CanTap("higherChips")) << table;
      app.Wait(0.2);
      EXPECT_FALSE(bar.IsActive()) << table;
      app.Wait(0.15);
      EXPECT_TRUE(bar.IsActive()) << table;
    });
  }
}

TEST(HiLoGameController, PlaysAStreakAndCollectsItInWholeChips) {
  AtTable([](lab::Driver& app) {
    EXPECT_FALSE(app.CanTap("deal"));  // nothing on the ante
    app.Play({"chip4"});               // 100
    // A king burnt and a 5 up; a 5 burnt and a 9; a 4; then a queen over the 4.
    app.Cards(Ids("Kh 5h 5d 9c 4s Qd"));
    app.Play({"deal"});
    app.Settle();
    EXPECT_FALSE(app.CanTap("collect"));  // not before a right guess
    app.Play({"higher"});
    app.Settle();
    app.Play({"lower"});
    app.Settle();
    EXPECT_TRUE(app.Shows("x1.2"));  // Higher on the 4
    app.Play({"higher"});
    app.Settle();
    app.Play({"collect"});
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 - 100 + 202);  // 100 x 1.3 x 1.3 x 1.2 = 202.8
    EXPECT_EQ(StatController::HighLow().GetHighestStreak(), 3);
    // The biggest win is what the hand gained, not the collected stake with it.
    EXPECT_EQ(StatController::HighLow().Get(Stats::BIGGEST_WIN), 102);
    EXPECT_TRUE(app.CanTap("deal") || app.CanTap("rebet") || app.CanTap("lastBet"));
  });
}

// After a right guess only the lit row goes with the old card: its multipliers stand while the
// cards move on, until the next card's take their place.
TEST(HiLoGameController, TheMultipliersStandUntilTheNextCardsReplaceThem) {
  AtTable([](lab::Driver& app) {
    const auto shown = [&app](const char* text) { return std::ranges::count(app.Texts(), text); };
    app.Play({"chip4"});
    app.Cards(Ids("Kh 5h 5d 8c"));
    app.Play({"deal"});
    app.Settle();
    ASSERT_EQ(shown("x1.3"), 1);  // Higher on the 5
    app.Tap("higher");
    SecondsUntil(app, [] { return LitPayRows() == 0; });
    EXPECT_TRUE(BaseGameScene::Instance->Find("multiplierPanel").IsActive());
    app.Wait(1.3);
    EXPECT_EQ(shown("x1.3"), 1);
    app.Settle();
    EXPECT_EQ(shown("x1.3"), 0);
    EXPECT_EQ(shown("x2.1"), 1);  // Higher on the 8
  });
}

// A chip's stake dealt these cards, a Higher called, and the stake collected.
void CollectAfterAHigher(lab::Driver& app) {
  app.Play({"chip4"});
  app.Cards(Ids("Kh 5h 5d 9c"));
  app.Play({"deal"});
  app.Settle();
  app.Play({"higher"});
  app.Settle();
  app.Tap("collect");
}

// The collected stake's banner fades out as the table is cleared, not at once.
TEST(HiLoGameController, TheBannerFadesOutAsTheTableIsCleared) {
  AtTable([](lab::Driver& app) {
    CollectAfterAHigher(app);
    SecondsUntil(app, [&] { return app.CanTap("lastBet"); });
    const Node banner = BaseGameScene::Instance->Find("winBanner");
    EXPECT_TRUE(banner.IsActive());
    EXPECT_GT(banner.Alpha(), 0.5);
    app.Wait(0.6);
    EXPECT_FALSE(banner.IsActive());
  });
}

// A collected stake reaches the balance only as the cards leave, once its banner has stood.
TEST(HiLoGameController, ACollectedStakeReachesTheBalanceAsTheCardsLeave) {
  AtTable([](lab::Driver& app) {
    CollectAfterAHigher(app);  // 130
    app.Wait(2.1);
    EXPECT_EQ(PanelAmount("userMoneyPanel"), 900);
    app.Wait(0.8);
    EXPECT_EQ(PanelAmount("userMoneyPanel"), 1030);
  });
}

// The bet display gives way to the hand's stake, streak and best streak from the deal until the
// hand is over, collected or lost, and then reads 0.
TEST(HiLoGameController, TheBetDisplayStandsDownDuringAHand) {
  const auto shown = [](const char* name) { return Scenes::Root().Find(name).IsShown(); };
  for (const char* end : {"collect", "lower"}) {
    SCOPED_TRACE(end);
    AtTable([&](lab::Driver& app) {
      app.Play({"chip4"});
      EXPECT_TRUE(shown("currentBetPanel"));
      // A 5 up, a 9 over it, then a queen, which Lower loses on.
      app.Cards(Ids("5s 9h Qd"));
      app.Tap("deal");
      app.Wait(0.1);
      EXPECT_FALSE(shown("currentBetPanel")) << "from the deal";
      app.Settle();
      EXPECT_TRUE(shown("handFigures"));
      EXPECT_FALSE(shown("currentBetPanel"));
      app.Play({"higher"});
      app.Settle();
      app.Tap(end);
      app.Wait(0.5);
      EXPECT_FALSE(shown("currentBetPanel")) << "while the hand ends";
      app.Settle();
      EXPECT_FALSE(shown("handFigures"));
      EXPECT_TRUE(shown("currentBetPanel"));
      EXPECT_EQ(Scenes::Root().Find<Text>("currentBetPanel/moneyText").GetText(), "0");
    });
  }
}

// Every card stays in sight 1.02 s from its turn before the next thing moves: a burnt king before
// the face-up card, that card before the next is laid down, and a burnt tie before the deciding
// card. Cards travel 0.35 s, and the deciding card is named 0.64 s after it has begun to turn.
TEST(HiLoGameController, EachCardIsInSightASecondFromItsTurn) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip4"});
    app.Cards(Ids("Kh 5h 5d 9c"));
    std::vector<int> turned;
    std::vector<double> at;
    double start = 0;
    const auto turnsUntil = [&](const std::function<bool()>& done) {
      return [&, done] {
        for (const CardView* card : CardsOnScreen()) {
          if ((card->IsTurning() || card->IsFaceShown()) &&
              std::ranges::count(turned, card->ID()) == 0) {
            turned.push_back(card->ID());
            at.push_back(Clock::Time() - start);
          }
        }
        return done();
      };
    };
    constexpr double SEEN = 1.02, FLIGHT = 0.35;
    start = Clock::Time();
    app.Tap("deal");
    const double offered = SecondsUntil(app, turnsUntil([&] { return app.CanTap("higher"); }));
    ASSERT_EQ(turned, Ids("Kh 5h"));
    EXPECT_NEAR(at[1] - at[0], SEEN + FLIGHT + FLIGHT, 0.03);
    EXPECT_NEAR(offered - at[1], SEEN + FLIGHT, 0.05);

    const Node named = Scenes::Root().Find("guessText");
    start = Clock::Time();
    app.Tap("higher");
    const double namedAt = SecondsUntil(app, turnsUntil([&] { return named.IsShown(); }));
    ASSERT_EQ(turned, Ids("Kh 5h 5d 9c"));
    EXPECT_NEAR(at[2], 0, 0.05);
    EXPECT_NEAR(at[3] - at[2], SEEN + FLIGHT + FLIGHT, 0.03);
    EXPECT_NEAR(namedAt - at[3], 0.64, 0.05);
  });
}

// The ante's chips set off a frame after the tap, a tenth of a second apart.
TEST(HiLoGameController, LaysTheAntesChipsATenthOfASecondApart) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip4", "chip3", "chip2"});  // 135, laid again below as 100, 25 and 10
    app.Cards(Ids("9h 3c"));
    app.Play({"deal"});
    app.Settle();
    app.Play({"higher"});
    app.Settle();
    const std::vector<double> setOff = ChipsSettingOff(app, "lastBet");
    ASSERT_EQ(setOff.size(), 3U);
    EXPECT_LT(setOff[0], 0.05);
    EXPECT_NEAR(setOff[1] - setOff[0], 0.1, 0.02);
    EXPECT_NEAR(setOff[2] - setOff[1], 0.1, 0.02);
  });
}

// The ante stands in the table's own chips, the largest first from the foot of the pile, each
// stack up to seven high: the largest chip that the amount left still covers, again and again.
TEST(HiLoGameController, LaysTheAnteInItsOwnChipsLargestFirst) {
  for (const auto& [ante, chips] : {std::pair<int, std::vector<int>>{137, {100, 25, 10, 1, 1}},
                                    {1234, {1000, 100, 100, 25, 5, 1, 1, 1, 1}},
                                    // No chip of 50,000 here, and three stacks at the most.
                                    {50000, std::vector<int>(21, 1000)}}) {
    RunApp({.table = "CasinoWar"}, [&](lab::Driver& app) {
      app.Settle();
      app.SetBankroll(100000);
      UserController::GetInstance().SetLastBet(0, ante);
      app.Open("HiLo");
      app.Settle();
      app.Tap("lastBet");
      app.Settle();
      std::vector<std::pair<Vec2, Decimal>> shown;
      for (const Node& chip : Scenes::Root().Find("chipLayer").Children()) {
        if (!chip.IsShown() || !chip.FindOptional("chipFace")) continue;
        for (const auto& kept : chip.State()->kept) {
          if (const auto* item = dynamic_cast<const ChipItem*>(kept.get())) {
            shown.emplace_back(chip.WorldPosition(), item->GetMoney());
          }
        }
      }
      // Stack by stack from the left, each from its foot.
      std::ranges::sort(shown, [](const auto& a, const auto& b) {
        return std::pair(std::lround(a.first.x), a.first.y) <
               std::pair(std::lround(b.first.x), b.first.y);
      });
      std::vector<int> laid;
      for (const auto& [at, money] : shown) laid.push_back(static_cast<int>(money.ToInt64()));
      EXPECT_EQ(laid, chips) << ante;
    });
  }
}

// Once a right guess is paid, both stand half-dimmed until the next card is up.
TEST(HiLoGameController, ARightGuessStandsLitThenBothHalfDimmed) {
  AtTable([](lab::Driver& app) {
    GuessHigher(app, "5h 9c 4s");
    app.WaitFor([&] { return Opacity(app, "higher") != 0.98; });
    EXPECT_DOUBLE_EQ(Opacity(app, "higher"), 0.5);
    EXPECT_DOUBLE_EQ(Opacity(app, "lower"), 0.5);
    app.Settle();
    EXPECT_TRUE(app.CanTap("collect"));
  });
}

// The guess stays lit and the other dimmed while the card turns; then the right answer flashes
// beside the wrong guess, still lit, and both stand until betting opens again.
TEST(HiLoGameController, AWrongGuessFlashesTheRightAnswerAndTakesNoTap) {
  AtTable([](lab::Driver& app) {
    GuessHigher(app, "9h 3c");
    const auto opacity = [&](const std::string& name) { return Opacity(app, name); };
    app.Tap("lower");  // deaf while the card turns
    app.WaitFor([&] { return opacity("lower") != 0.35; });
    std::set<double> seen;
    for (int i = 0; i < 12; ++i) {
      seen.insert(opacity("lower"));
      EXPECT_DOUBLE_EQ(opacity("higher"), 0.98);
      app.Wait(0.05);
    }
    EXPECT_GT(seen.size(), 3U) << "the right answer does not flash";
    app.Tap("lower");  // too late: the round is lost
    // The guesses stand, deaf, while the chips and the cards go, until betting opens again.
    bool stood = true;
    for (int step = 0; step < 200 && !app.CanTap("lastBet"); ++step) {
      stood = stood && opacity("higher") >= 0;
      app.Wait(0.05);
    }
    EXPECT_TRUE(stood);
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 900);
    EXPECT_EQ(StatController::HighLow().Get(Stats::LOSE), 1);
  });
}

// A right guess's winnings come up in place on the dealer's side of the won spot, flown in from
// nowhere: a few at once, a longer row one after another over a second. They slide over to the won
// spot, where the whole won so far then comes up in their place.
TEST(HiLoGameController, AWinComesUpOnTheDealersSideAndSlidesOver) {
  // 100 on a 5 and Higher wins 30, in two chips; 100 on a 2 and Lower wins 970, in thirteen.
  for (const auto& [cards, guess, spread] :
       {std::tuple{"5h 9c", "higher", 0.0}, std::tuple{"2h Ac 5d", "lower", 12.0 / 13}}) {
    AtTable([&](lab::Driver& app) {
      SCOPED_TRACE(cards);
      app.Play({"chip4"});
      app.Cards(Ids(cards));
      app.Play({"deal"});
      app.Settle();
      const Node root = Scenes::Root();
      const Vec2 dealerSide = root.Find("dealerWinPile").WorldPosition();
      const Vec2 userSide = root.Find("userWinPile").WorldPosition();
      const double room = root.Find("wonSpot").Size().x;
      const auto shownChips = [&root] {
        std::vector<Node> chips;
        for (const Node& chip : root.Find("chipLayer").Children()) {
          if (chip.FindOptional("chipFace") && chip.IsShown() && chip.Alpha() > 0) {
            chips.push_back(chip);
          }
        }
        return chips;
      };
      std::vector<Node> seen = shownChips();
      // Where and when each chip comes up.
      std::vector<std::pair<double, Vec2>> cameUp;
      const double start = Clock::Time();
      app.Tap(guess);
      SecondsUntil(app, [&] {
        const std::vector<Node> now = shownChips();
        for (const Node& chip : now) {
          if (std::ranges::find(seen, chip) == seen.end()) {
            cameUp.emplace_back(Clock::Time() - start, chip.WorldPosition());
          }
        }
        seen = now;
        return app.CanTap("collect");
      });
      ASSERT_FALSE(cameUp.empty());
      const auto near = [room](Vec2 at, Vec2 pile) {
        return std::abs(at.x - pile.x) < room && std::abs(at.y - pile.y) < room;
      };
      // The dealer's side first, then the player's.
      std::vector<double> dealers;
      bool onUsersSide = false;
      for (const auto& [at, where] : cameUp) {
        onUsersSide |= !near(where, dealerSide);
        EXPECT_TRUE(near(where, onUsersSide ? userSide : dealerSide))
            << where.x << "," << where.y << " at " << at;
        if (!onUsersSide) dealers.push_back(at);
      }
      EXPECT_TRUE(onUsersSide);
      ASSERT_FALSE(dealers.empty());
      EXPECT_NEAR(dealers.back() - dealers.front(), spread, 0.05);
      EXPECT_FALSE(StacksWithin("wonSpot").empty());
    });
  }
}

// The cards, the chips and the buttons are heard; a hand lost or collected has no sound of its own.
TEST(HiLoGameController, NeitherALostGuessNorACollectPlaysAResultSound) {
  RunApp({.table = "HiLo"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Wait(11);  // past the quiet start, so that every tap is heard
    app.Settle();
    EffectsHeard ear;
    app.Play({"chip4"});
    app.Cards(Ids("5h 9c"));
    app.Play({"deal", "higher"});
    app.Settle();
    app.Play({"collect"});
    app.Settle();
    app.Play({"chip4"});
    app.Cards(Ids("5h 3d"));
    app.Play({"deal"});
    app.Settle();
    const size_t taps = ear.Count(AudioName::BUTTON_TAP);
    app.Play({"higher"});
    app.Settle();
    EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), taps + 1) << "a guess taps once";
    EXPECT_EQ(StatController::HighLow().Get(Stats::LOSE), 1);
    for (const char* result : {AudioName::WIN, AudioName::BIG_WIN, AudioName::LOSE}) {
      EXPECT_EQ(ear.Count(result), 0U) << result;
    }
    EXPECT_GT(ear.Count(AudioName::CARD_DEAL), 0U);
  });
}

}  // namespace
}  // namespace quenby
