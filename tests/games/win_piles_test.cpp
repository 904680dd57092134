#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "engine/ui/scenes.h"
#include "games/four_card/four_card_deals.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

// The winnings that came from the dealer and came to rest about a bet.
struct WinPile {
  // Seconds from the win banner showing to the first of them setting off; below zero
  // where they came before it.
  double setOff = 0;
  size_t chips = 0;
  // Where they stand, from the bet's middle.
  Vec2 offset;
};

double Distance(Vec2 a, Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// Taps `control`, and follows every chip that comes into sight at the dealer's place until
// `after` seconds past the win banner showing. Those that end within 120 units of the
// middle of the spot named `spot` are its winnings.
WinPile FollowWinPile(lab::Driver& app, const std::string& control, const std::string& spot,
                      double after) {
  const Node scene = BaseGameScene::Instance->GetNode();
  const Node banner = scene.Find("winBanner");
  const Vec2 bet = scene.Find(spot).WorldPosition();
  const Vec2 dealer = scene.Find("dealerChips").WorldPosition();
  struct Seen {
    Node chip;
    double at;
    Vec2 last;
  };
  std::vector<Seen> won;
  std::vector<Node> shownBefore;
  const auto shown = [](const Node& chip) {
    return chip.IsShown() && chip.Alpha() > 0 && chip.FindOptional("chipFace");
  };
  app.Tap(control);
  const double tapped = Clock::Time();
  double bannerAt = -1;
  while (Clock::Time() - tapped < 30 &&
         (bannerAt < 0 || Clock::Time() - tapped < bannerAt + after)) {
    std::vector<Node> shownNow;
    for (const Node& chip : scene.Find("chipLayer").Children()) {
      if (!shown(chip)) continue;
      shownNow.push_back(chip);
      const auto seen = std::ranges::find(won, chip, &Seen::chip);
      if (seen != won.end()) {
        seen->last = chip.WorldPosition();
      } else if (std::ranges::find(shownBefore, chip) == shownBefore.end() &&
                 Distance(chip.WorldPosition(), dealer) < 150) {
        won.push_back({chip, Clock::Time() - tapped, chip.WorldPosition()});
      }
    }
    shownBefore = shownNow;
    if (bannerAt < 0 && banner.IsShown()) bannerAt = Clock::Time() - tapped;
    app.Wait(0.01);
  }
  WinPile pile{.setOff = 1e9};
  Vec2 sum;
  for (const Seen& seen : won) {
    if (Distance(seen.last, bet) > 120) continue;
    ++pile.chips;
    pile.setOff = std::min(pile.setOff, seen.at - bannerAt);
    sum = sum + seen.last;
  }
  if (pile.chips > 0) pile.offset = sum * (1.0 / static_cast<double>(pile.chips)) - bet;
  return pile;
}

// A won main bet's winnings come from the dealer at the moment the table's round gives: the first
// chip sets off a twentieth of a second after the table pays, and stands beside the stake.
TEST(WinPiles, AWonBetsWinningsComeWhenTheTablePaysThem) {
  const struct Case {
    const char* table;
    const char* cards;
    std::vector<std::string> plays;
    const char* last;
    const char* spot;
    size_t chips;
    // The moment, from the banner: fixed seconds and seconds at the table's pace.
    double fixed;
    double paced;
  } cases[] = {
      // Paid as the banner shows.
      {"CasinoWar", "Ks 2h", {"chip3", "chip2", "ok"}, "noBet", "anteSpot", 2, 0.05, 0},
      {"ThreeCardRummy",
       "As 2s 3s  9d Ks 7d",
       {"chip3", "ok", "noBet", "noBet", "noBet"},
       "raise",
       "anteSpot",
       1,
       0.05,
       0},
      {"PokerWar", "Ks 9h 2c", {"chip2", "ok", "noBet"}, "stand", "anteSpot", 1, 0.05, 0},
      {"BlackJack",
       "Ts 9h 9d 8c",
       {"chip3", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"},
       "stand",
       "anteSpot",
       1,
       0.05,
       0},
      {"LuckyLadyBlackjack",
       "Ts 9h 9d 8c",
       {"chip3", "ok", "noBet"},
       "stand",
       "anteSpot",
       1,
       0.05,
       0},
      // Paid 0.4 s after the banner; its cards are dealt to the player and the dealer in turn.
      {"HighCardFlush",
       "Ah 9s Kh 8s Qh 7s Jh 2d 2c 5c 3d 6d 4s Td",
       {"chip2", "ok", "noBet", "noBet"},
       "raise1",
       "anteSpot",
       1,
       0.05,
       0.4},
      // Paid in two stacks 0.15 s apart, a second before the banner.
      {"ThreeCardPoker",
       "4s 5c 6d  Qs 7h 3c",
       {"chip3", "ok", "noBet", "noBet"},
       "play",
       "anteSpot",
       1,
       0.05,
       -1.3},
  };
  for (const Case& c : cases) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids(c.cards));
      for (const std::string& play : c.plays) app.Play({play});
      const double speed = BaseGameScene::Instance->GetGameSpeed();
      const WinPile pile = FollowWinPile(app, c.last, c.spot, 0.9);
      EXPECT_EQ(pile.chips, c.chips) << c.table;
      EXPECT_NEAR(pile.setOff, c.fixed + c.paced * speed, 0.03) << c.table;
      // The stake makes room for them: they stand to its right, within the spot's footprint.
      EXPECT_GT(pile.offset.x, 20) << c.table;
      EXPECT_LT(std::abs(pile.offset.y), 40) << c.table;
    });
  }
}

// Taps `control` and follows, for `seconds`, every chip in sight on the felt or coming into
// sight: when each first left the place it was first seen at, in seconds from the tap, earliest
// first. `laid` tells how many chips came into sight.
std::vector<double> ChipsSettingOffFromTheTap(lab::Driver& app, const std::string& control,
                                              double seconds, size_t& laid) {
  struct Seen {
    Node chip;
    Vec2 at;
    double setOff = -1;
  };
  std::vector<Seen> chips;
  const auto look = [&](double now) {
    for (const Node& chip : BaseGameScene::Instance->GetNode().Find("chipLayer").Children()) {
      if (!chip.IsShown() || chip.Alpha() <= 0 || !chip.FindOptional("chipFace")) continue;
      const auto seen = std::ranges::find(chips, chip, &Seen::chip);
      if (seen == chips.end()) {
        chips.push_back({chip, chip.WorldPosition()});
      } else if (seen->setOff < 0 && Distance(seen->at, chip.WorldPosition()) > 0.5) {
        seen->setOff = now;
      }
    }
  };
  look(-1);
  const size_t lying = chips.size();
  app.Tap(control);
  const double tapped = Clock::Time();
  while (Clock::Time() - tapped < seconds) {
    look(Clock::Time() - tapped);
    app.Wait(0.01);
  }
  laid = chips.size() - lying;
  std::vector<double> setOff;
  for (const Seen& seen : chips) {
    if (seen.setOff >= 0) setOff.push_back(seen.setOff);
  }
  std::ranges::sort(setOff);
  return setOff;
}

// A raise of so many antes stands as a stack for each, each setting off a fifth of a second after
// the one before, or at Criss Cross, Texas Hold'em Bonus and Caribbean Stud all together: the
// stacks that one joins step aside as it comes, not ahead of it.
TEST(WinPiles, ARaisesStacksSetOffAsTheTableLaysThem) {
  const struct {
    const char* table;
    std::vector<std::string> plays;
    const char* raise;
    size_t stacks;
    // Seconds between one stack and the next, at the table's pace or whatever the speed.
    double gap;
    bool atPace;
  } cases[] = {
      // An ante of a chip, so that each stack is a chip.
      {"FourCardPoker", {"chip2", "ok", "noBet", "noBet"}, "raise3", 3, 0.2, true},
      {"UltimateTexasHoldem",
       {"chip2", "ok", "noBet", "noBet", "noBet", "noBet"},
       "bet4",
       4,
       0.2,
       true},
      {"CrazyFourPoker", {"chip2", "ok", "noBet", "noBet"}, "play3", 3, 0.2, false},
      {"CrissCrossPoker", {"chip2", "ok", "noBet"}, "raise3", 3, 0, false},
      {"Morvane", {"chip3", "ok", "noBet", "noBet", "noBet"}, "bet", 2, 0, false},
      {"StudPoker", {"chip3", "ok", "noBet", "noBet"}, "bet", 2, 0, false},
  };
  for (const auto& [table, plays, raise, stacks, between, atPace] : cases) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(four_card_test::Alternately(Ids("As Ad 9c 7h 3s"), Ids("Qs Jh 8d 5c 2s 4h")));
      for (const std::string& play : plays) app.Play({play});
      app.Settle();
      const double gap = atPace ? between * BaseGameScene::Instance->GetGameSpeed() : between;
      size_t laid = 0;
      const std::vector<double> setOff = ChipsSettingOffFromTheTap(app, raise, 2 * gap + 0.4, laid);
      ASSERT_EQ(laid, stacks) << table;
      ASSERT_EQ(setOff.size(), stacks) << table;
      for (size_t stack = 1; stack < stacks; ++stack) {
        EXPECT_NEAR(setOff[stack] - setOff[0], static_cast<double>(stack) * gap, 0.03) << table;
      }
    });
  }
}

// A Horse Race bet stands as three stacks, which fly in together.
TEST(WinPiles, AHorseRaceBetsStacksFlyInTogether) {
  RunApp({.table = "HorseRace"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Settle();
    app.Play({"deal", "skip", "startBet", "multiTab"});
    app.Slide("slider", 0.3);  // 300 on spades: three stacks of a chip of 100
    size_t laid = 0;
    const std::vector<double> setOff = ChipsSettingOffFromTheTap(app, "okBet", 1, laid);
    ASSERT_EQ(laid, 3U);
    ASSERT_EQ(setOff.size(), 3U);
    EXPECT_NEAR(setOff[2] - setOff[0], 0, 0.015);
  });
}

}  // namespace
}  // namespace quenby
