#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/ui/audio.h"
#include "support/app_test.h"
#include "support/table_probes.h"

namespace quenby {
namespace {

constexpr std::string_view DEAL = "Sounds/Genera_DealCard.wav";
constexpr std::string_view FLIP = "Sounds/CARD_FLIP.wav";

// The cards' sounds, each with the second it came at: a card is heard as it sets off from the shoe
// or for the tray, and as it turns.
struct CardSounds : SoundsHeardAt {
  CardSounds() : SoundsHeardAt({DEAL, FLIP}) {}
};

// One step of a deal, a turn or a sweep: the `nth` sound of its kind comes `seconds` after the
// `fromNth` card sets off, at normal speed.
struct Step {
  const char* what;
  std::string_view sound;
  size_t nth;
  size_t fromNth;
  double seconds;
};

// Waits are counted in whole frames, so a step may come a frame or two late.
constexpr double FRAMES = 2.5 * Clock::FRAME_TIME;

TEST(CardSteps, EachTableDealsTurnsAndSweepsOnItsOwnTimes) {
  const struct {
    const char* table;
    std::vector<std::string> taps;  // the last one deals
    std::vector<int> cards;
    double watch;       // seconds from the dealing tap
    size_t cardsMoved;  // how often a card is heard setting off meanwhile
    std::vector<Step> steps;
  } cases[] = {
      // Red Dog: the second card follows 1.3 s after the first; each turns a tenth of a second
      // after it lands, and the row closes up without a sound of its own.
      {"RedDog",
       {"chip2", "deal"},
       {48, 28},
       2.5,
       2,
       {{"first card turns", FLIP, 0, 0, 0.45},
        {"second card dealt", DEAL, 1, 0, 1.3},
        {"second card turns", FLIP, 1, 0, 1.75}}},
      // Casino War: each card turns as it lands and rests 0.75 s before the dealer's comes; a
      // lost hand's two cards leave for the tray half a move apart.
      {"CasinoWar",
       {"chip2", "ok", "noBet"},
       {16, 40},
       10,
       4,
       {{"player's card turns", FLIP, 0, 0, 0.42},
        {"dealer's card dealt", DEAL, 1, 0, 1.17},
        {"dealer's card turns", FLIP, 1, 0, 1.59},
        {"second card swept", DEAL, 3, 2, 0.175}}},
      // Three Card Rummy: each row's cards set off a tenth apart and a row is followed by 0.3;
      // then the player's cards turn a fifth apart.
      {"ThreeCardRummy",
       {"chip2", "ok", "noBet", "noBet", "noBet"},
       {},
       2,
       6,
       {{"dealer's first card dealt", DEAL, 3, 0, 0.5},
        {"player's first card turns", FLIP, 0, 0, 1.0},
        {"player's last card turns", FLIP, 2, 0, 1.4}}},
      // Caribbean Stud: five and five, 0.15 apart with a pause between the rows, then the
      // player's cards turn and the dealer's first with the last of them.
      {"StudPoker",
       {"chip2", "ok", "noBet", "noBet"},
       {},
       3,
       10,
       {{"dealer's first card dealt", DEAL, 5, 0, 0.95},
        {"player's first card turns", FLIP, 0, 0, 2.0},
        {"player's last card turns", FLIP, 4, 0, 2.6},
        {"dealer's first card turns", FLIP, 5, 0, 2.6}}},
      // Blackjack: two and two half a move apart, half a second, the player's cards 0.2 apart,
      // then the dealer's up card.
      {"BlackJack",
       {"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"},
       {},
       2,
       4,
       {{"dealer's hole card dealt", DEAL, 3, 0, 0.525},
        {"player's first card turns", FLIP, 0, 0, 1.025},
        {"player's second card turns", FLIP, 1, 0, 1.225},
        {"dealer's up card turns", FLIP, 2, 0, 1.425}}},
  };
  for (const auto& c : cases) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      app.SetBankroll(5000);
      app.Settle();
      for (size_t i = 0; i + 1 < c.taps.size(); ++i) {
        app.Tap(c.taps[i]);
        app.Settle();
      }
      if (!c.cards.empty()) app.Cards(c.cards);
      const CardSounds ear;
      app.Tap(c.taps.back());
      app.Wait(c.watch);
      EXPECT_EQ(ear.Count(DEAL), c.cardsMoved) << c.table;
      for (const Step& step : c.steps) {
        const double from = ear.At(DEAL, step.fromNth);
        const double at = ear.At(step.sound, step.nth);
        ASSERT_GE(from, 0) << c.table << ": " << step.what;
        ASSERT_GE(at, 0) << c.table << ": " << step.what;
        EXPECT_NEAR(at - from, step.seconds, FRAMES) << c.table << ": " << step.what;
      }
    });
  }
}

}  // namespace
}  // namespace quenby
