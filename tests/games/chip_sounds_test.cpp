#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/widgets/custom_slider.h"
#include "app/widgets/money_run_animation.h"
#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "engine/ui/audio.h"
#include "engine/ui/node.h"
#include "games/poker_players/shared/stud5_chip_controller.h"
#include "support/app_test.h"
#include "support/stage.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

constexpr std::string_view CHIP_MOVE = "Sounds/CHIP_MOVE.wav";
constexpr std::string_view CASH = "Sounds/receive_gold.wav";
constexpr std::string_view KEY = "Sounds/typing/key.wav";
constexpr std::string_view COIN = "Sounds/coin.wav";
constexpr std::string_view TICK = "Sounds/typing/tick.wav";

// The chips' sounds, each with the second it came at, counted from the last tap.
struct ChipSounds : SoundsHeardAt {
  ChipSounds() : SoundsHeardAt({CHIP_MOVE, CASH, KEY, COIN, TICK}) {}
};

// The `nth` sound of its kind comes `at` seconds after the last tap.
struct Moment {
  std::string_view sound;
  size_t nth;
  double at;
};

// Waits end on whole frames, so a sound may come up to a frame after its moment.
constexpr double FRAME = Clock::FRAME_TIME;

TEST(ChipSounds, LaidAndSweptChipsAreHeardAtTheirMoments) {
  const struct {
    const char* table;
    const char* path;
    std::vector<int> cards;
    std::vector<std::string> taps;  // each after the one before settles; listened from the last
    double watch;
    std::optional<size_t> chipsMoved;  // how often a chip is heard setting off, where counted
    std::vector<Moment> moments;
  } cases[] = {
      // A bet laid from the player's hand sets off a frame after the tap, a chip every tenth of a
      // second, and every chip is heard: the 44 of the first Last Bet make seven chips.
      {"CasinoWar",
       "last bet laid",
       {},
       {"lastBet"},
       2,
       7,
       {{CHIP_MOVE, 0, FRAME}, {CHIP_MOVE, 1, FRAME + 0.1}, {CHIP_MOVE, 6, FRAME + 0.6}}},
      {"HiLo",
       "last bet laid",
       {},
       {"lastBet"},
       2,
       7,
       {{CHIP_MOVE, 0, FRAME}, {CHIP_MOVE, 1, FRAME + 0.1}, {CHIP_MOVE, 6, FRAME + 0.6}}},
      {"MisStud",
       "last bet laid",
       {},
       {"lastBet"},
       2,
       7,
       {{CHIP_MOVE, 0, FRAME}, {CHIP_MOVE, 1, FRAME + 0.1}, {CHIP_MOVE, 6, FRAME + 0.6}}},
      {"StudPoker",
       "last bet laid",
       {},
       {"lastBet"},
       2,
       7,
       {{CHIP_MOVE, 0, FRAME}, {CHIP_MOVE, 1, FRAME + 0.1}, {CHIP_MOVE, 6, FRAME + 0.6}}},
      // Let It Ride lays its three bets together: three chips set off at each step.
      {"LetItRide",
       "last bet laid",
       {},
       {"lastBet"},
       2,
       21,
       {{CHIP_MOVE, 2, FRAME}, {CHIP_MOVE, 3, FRAME + 0.1}, {CHIP_MOVE, 20, FRAME + 0.6}}},
      // A swept chip is heard a fifth of a chip's flight after it sets off, and rings as it lands
      // two flights later. Red Dog's lost ante leaves half a second after the loss is heard.
      {"RedDog",
       "spread lost",
       {48, 28, 0},
       {"chip2", "deal", "noRaise"},
       9,
       1,
       {{CHIP_MOVE, 0, 4.85 + 0.5 + 0.06}}},
      // A won spread's chips leave 3.5 s after its winnings are laid, half a second after the win.
      {"RedDog",
       "spread won",
       {48, 28, 40},
       {"chip2", "deal", "noRaise"},
       9,
       std::nullopt,
       {{CASH, 0, 3.5 + 0.5 + 3.5 + 0.6}}},
      // Casino War sweeps 1.15 s after a loss and 1.25 s after a win.
      {"CasinoWar",
       "dealer higher",
       {16, 40},
       {"chip2", "ok", "noBet"},
       9,
       1,
       {{CHIP_MOVE, 0, 6.5167 + 1.15 + 0.06}}},
      {"CasinoWar",
       "player higher",
       {40, 16},
       {"chip2", "ok", "noBet"},
       9,
       std::nullopt,
       {{CASH, 0, 6.5167 + 1.25 + 0.6}}},
      // Hi-Lo's Collect sweeps the ante and the winnings home in its tap.
      {"HiLo",
       "collected",
       {24, 40},
       {"chip2", "deal", "higher", "collect"},
       3,
       std::nullopt,
       {{CHIP_MOVE, 0, 0.06}, {CASH, 0, 0.6}}},
  };
  for (const auto& c : cases) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      TapAllButTheLast(app, c.cards, c.taps);
      const ChipSounds ear;
      app.Tap(c.taps.back());
      app.Wait(c.watch);
      if (c.chipsMoved) {
        EXPECT_EQ(ear.Count(CHIP_MOVE), *c.chipsMoved) << c.table << ", " << c.path;
      }
      for (const Moment& m : c.moments) {
        const double at = ear.At(m.sound, m.nth);
        ASSERT_GE(at, 0) << c.table << ", " << c.path << ": " << m.sound << " " << m.nth;
        EXPECT_GE(at, m.at - 0.5 * FRAME)
            << c.table << ", " << c.path << ": " << m.sound << " " << m.nth;
        EXPECT_LE(at, m.at + 1.5 * FRAME)
            << c.table << ", " << c.path << ": " << m.sound << " " << m.nth;
      }
    });
  }
}

// The dealer's typed words sound a key once more than 0.05 s have passed since the last: every
// fourth frame, as three frames make 0.05 s only up to the clock's rounding. At 40 letters a second
// "Checking for blackjack" takes 33 frames and sounds 8 keys.
TEST(ChipSounds, TypedWordsSoundAKeyEveryFourthFrame) {
  const struct {
    const char* table;
    const char* cards;
    std::vector<std::string> taps;  // listened from the last
    double watch;                   // the words are typed in full, and no others begun
    size_t keys;
  } cases[] = {
      {"CaribbeanBlackjack", "As 6c 9s 8c 7d 5h", {"chip1", "ok", "noBet", "decline"}, 1.5, 8},
      // Spanish 21 deals once its last side bet is declined, and looks under its up card.
      {"Spanish21",
       "Ks 7s 9c 8d",
       {"chip1", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet"},
       3,
       8},
  };
  for (const auto& c : cases) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Settle();
      app.Cards(Ids(c.cards));
      for (size_t i = 0; i + 1 < c.taps.size(); ++i) app.Play({c.taps[i]});
      const ChipSounds ear;
      app.Tap(c.taps.back());
      app.Wait(c.watch);
      ASSERT_EQ(ear.Count(KEY), c.keys) << c.table;
      for (size_t i = 1; i < c.keys; ++i) {
        EXPECT_NEAR(ear.At(KEY, i) - ear.At(KEY, i - 1), 4 * FRAME, 0.25 * FRAME)
            << c.table << ": key " << i;
      }
    });
  }
}

// A won share leaves the pot a step every tenth of a second of its one-second count, each step
// heard, with one sound as the share is made and two as the count ends. Six frames are a tenth of
// a second, and no step waits a seventh for the clock's rounding. Where the chips fly over to the
// share, they go unheard: the pot sounds as the share is made and as it is told what is left.
TEST(ChipSounds, APotsShareIsHeardEveryTenthOfASecondUnlessItsChipsFly) {
  for (const bool fly : {false, true}) {
    SCOPED_TRACE(fly ? "chips fly" : "the share grows");
    RunApp({.table = "TexasHoldem"}, [&](lab::Driver& app) {
      const Node node = BaseGameScene::Instance->GetNode().Find("pot");
      Stud5PotController pot(node, [](int) { return Node(); });
      pot.SetChipsFlyToShare(fly);
      app.Wait(1);
      pot.UpdateMoney(2468, false);
      const ChipSounds ear;
      pot.MoveMoneyFromPotToSeat(1234, 1);
      app.Wait(2);
      std::vector<double> due{0};
      if (!fly) {
        for (int step = 0; step < 10; ++step) due.push_back(FRAME + 0.1 * step);
        due.push_back(1);
      }
      due.push_back(1);
      ASSERT_EQ(ear.Count(CHIP_MOVE), due.size());
      for (size_t i = 0; i < due.size(); ++i) {
        EXPECT_NEAR(ear.At(CHIP_MOVE, i), due[i], 0.5 * FRAME) << "sound " << i;
      }
    });
  }
}

// Both clicks wait for more than their gap since the last: a count's coin, whose steps come exactly
// 0.05 s apart, sounds every other step; a slider dragged on every frame ticks every seventh, as
// six frames make 0.1 s only up to the clock's rounding.
TEST(ChipSounds, ACountsCoinAndASlidersTickWaitForMoreThanTheirGap) {
  RunOnStage("TextLabel {}", [](lab::Driver& app, Node label) {
    MoneyRunAnimation money(label, false);
    // The clock's rounding differs from one moment to the next: counts begun on each frame of a
    // while all keep the gap.
    for (int count = 1; count <= 40; ++count) {
      app.Step();
      const ChipSounds ear;
      money.UpdateMoneyValue(1000 * count, true);
      app.Wait(1);
      ASSERT_EQ(ear.Count(COIN), 7u) << "count " << count;
      for (size_t i = 1; i < 7; ++i) {
        EXPECT_NEAR(ear.At(COIN, i) - ear.At(COIN, i - 1), 6 * FRAME, 0.25 * FRAME)
            << "count " << count << ", coin " << i;
      }
    }
  });
  RunOnStage("BetSlider {}", [](lab::Driver& app, Node node) {
    CustomSlider slider(node);
    slider.LimitTypingSound(0.1);
    slider.InitThenShow(1, 1000, 1);
    app.Wait(1);
    const ChipSounds ear;
    for (int frame = 1; frame <= 600; ++frame) {
      app.Slide("slider", (frame % 2 == 0 ? 0.25 : 0.75));
      app.Step();
    }
    ASSERT_EQ(ear.Count(TICK), 86u);
    for (size_t i = 1; i < 86; ++i) {
      EXPECT_NEAR(ear.At(TICK, i) - ear.At(TICK, i - 1), 7 * FRAME, 0.25 * FRAME) << "tick " << i;
    }
  });
}

}  // namespace
}  // namespace quenby
