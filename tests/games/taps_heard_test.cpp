#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/catalogue/game_catalogue.h"
#include "app/sound/audio_name.h"
#include "app/store/player_pref_key.h"
#include "engine/core/store.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

// How often the button's tap is heard when each table's control is tapped, after the taps that
// lead to it, each let to settle. A control that the chips or cards answer on their own makes no
// tap of its own; one whose handler sounds the tap is heard once, not twice.
TEST(TapsHeard, EachTablesControlsTapAsTheTableHasThem) {
  const struct {
    const char* table;
    std::vector<std::string> before;
    const char* control;
    size_t heard;
  } cases[] = {
      // Texas Hold'em Bonus: a Last Bet and a Bet are answered by their chips alone.
      {"Morvane", {}, "lastBet", 0},
      {"Morvane", {}, "rebet", 1},
      {"Morvane", {"chip2"}, "clear", 1},
      {"Morvane", {"chip2"}, "ok", 1},
      {"Morvane", {"chip2", "ok"}, "noBet", 1},
      {"Morvane", {"rebet"}, "bet", 0},
      {"Morvane", {"rebet"}, "fold", 1},
      // Three Card Hold'em: only the ante's OK, the yes to the pair and Rebet are heard.
      {"ThreeCardHoldem", {}, "lastBet", 0},
      {"ThreeCardHoldem", {}, "rebet", 1},
      {"ThreeCardHoldem", {"chip2"}, "clear", 0},
      {"ThreeCardHoldem", {"chip2"}, "ok", 1},
      {"ThreeCardHoldem", {"chip2", "ok"}, "enterBet", 1},
      {"ThreeCardHoldem", {"chip2", "ok"}, "noBet", 0},
      {"ThreeCardHoldem", {"chip2", "ok", "enterBet", "chip1"}, "deal", 0},
      {"ThreeCardHoldem", {"rebet"}, "bet", 0},
      {"ThreeCardHoldem", {"rebet"}, "fold", 0},
      {"ThreeCardHoldem", {"rebet", "bet"}, "check", 0},
      // Ultimate: a side bet's No is heard as it is asked, not once the bet is entered.
      {"UltimateTexasHoldem", {"chip2", "ok"}, "noBet", 1},
      {"UltimateTexasHoldem", {"chip2", "ok", "enterBet"}, "noBet", 0},
      {"UltimateTexasHoldem", {"rebet"}, "bet4", 1},
      // Mississippi Stud: the raises are answered by their chips.
      {"MisStud", {"rebet"}, "raise1", 0},
      {"MisStud", {"rebet"}, "raise3", 0},
      {"MisStud", {"rebet"}, "fold", 1},
      // The Horse Race: each of its buttons taps once.
      {"HorseRace", {}, "deal", 1},
      {"HorseRace", {"deal"}, "skip", 1},
      {"HorseRace", {"deal", "skip"}, "startBet", 1},
      // Roulette Poker's slots tap as they take a chip; Sic Bo's make no tap of their own.
      {"PokerBo", {}, "spades", 1},
      {"PokerBo", {}, "straightup", 1},
      {"Sicbo", {}, "small", 0},
  };
  for (const auto& c : cases) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      app.SetBankroll(5000);
      app.Wait(11);  // past the quiet start, so that every tap is heard
      app.Settle();
      for (const std::string& tap : c.before) {
        app.Tap(tap);
        app.Settle();
      }
      EXPECT_EQ(TapsHeard(app, c.control), c.heard) << c.table << " " << c.control;
    });
  }
}

// A bet, a double or a raise that the bankroll cannot cover is refused in silence, with the
// not-enough-money dialog; taken, it is heard once.
TEST(TapsHeard, ARefusedBetIsSilent) {
  const struct {
    const char* table;
    std::vector<std::string> before;
    const char* control;
  } cases[] = {
      {"UltimateTexasHoldem", {"rebet"}, "bet4"},
      {"Spanish21", {"rebet", "nobust"}, "double"},
      {"CaribbeanBlackjack", {"rebet"}, "double"},
  };
  for (const auto& c : cases) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      app.SetBankroll(5000);
      app.Wait(11);  // past the quiet start, so that every tap is heard
      app.Settle();
      // Eight and three: a hand that may double and cannot be dealt a blackjack.
      app.Cards({28, 8, 24, 12, 29, 30, 31, 33, 34, 35, 36, 37, 38, 39});
      for (const std::string& tap : c.before) {
        app.Tap(tap);
        app.Settle();
      }
      ExpectHeardOnlyWhenCovered(app, c.control, 1, 5000);
    });
  }
}

// Where Rebet's own tap is heard, an automatic rebet sounds it too as it lays the bets again; it
// is silent where the table's automatic rebet makes no tap.
TEST(TapsHeard, AnAutomaticRebetSoundsTheTapWhereRebetsOwnTapDoes) {
  const struct {
    const char* table;
    std::vector<std::string> before;
    const char* ending;
    size_t endingHeard;
    size_t rebetHeard;
  } cases[] = {
      {"Morvane", {"rebet", "bet", "check"}, "check", 1, 1},
      {"UltimateTexasHoldem", {"rebet", "check", "check"}, "fold", 1, 1},
      {"BlackJack", {"rebet"}, "stand", 1, 1},
      {"Spanish21", {"rebet", "nobust"}, "stand", 1, 1},
      {"ThreeCardRummy", {"rebet"}, "fold", 1, 1},
      {"StudPoker", {"rebet"}, "bet", 1, 1},
      {"MisStud", {"rebet"}, "fold", 1, 1},
      {"LetItRide", {"rebet", "pull"}, "pull", 1, 1},
      {"CrazyFourPoker", {"rebet"}, "fold", 1, 1},
      {"FourCardPoker", {"rebet"}, "fold", 1, 1},
      {"NineCardFortuneFlush", {"rebet"}, "fold", 1, 1},
      {"CrissCrossPoker", {"rebet"}, "fold", 1, 0},
      {"ThreeCardPoker", {"rebet"}, "fold", 1, 0},
  };
  for (const auto& c : cases) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      Store::GetInstance().SetInt(SharedOptions::AutoRebet().key, true);
      app.SetBankroll(5000);
      app.Wait(11);  // past the quiet start, so that every tap is heard
      app.Settle();
      for (const std::string& tap : c.before) {
        app.Tap(tap);
        app.Settle();
      }
      EXPECT_EQ(TapsHeard(app, c.ending, true), c.endingHeard + c.rebetHeard) << c.table;
      EXPECT_FALSE(app.CanTap("rebet")) << c.table << ": the bets are laid again";
    });
  }
}

// With side bets alone, Ultimate confirms the missing ante for the player as betting opens, and
// that OK is heard.
TEST(TapsHeard, UltimateWithSideBetsAloneOpensWithTheAntesTap) {
  const lab::TempFolder data;
  StoreSideBetsOnly(data, GameType::ULTIMATE_TEXAS_HOLDEM);
  RunApp({.dataFolder = data.Path()}, [](lab::Driver& app) {
    app.Wait(11);  // past the quiet start, so that every tap is heard
    const EffectsHeard ear;
    app.Open("UltimateTexasHoldem");
    app.Settle();
    EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), 1U);
    EXPECT_TRUE(app.CanTap("enterBet"));
  });
}

// Side bets alone chosen in the ante's turn go on as the ante's OK would, and that OK is heard
// beside the switch's own tap.
TEST(TapsHeard, UltimateSwitchedToSideBetsAloneInTheAntesTurnTapsAsItsOk) {
  RunApp({.table = "UltimateTexasHoldem"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Wait(11);  // past the quiet start, so that every tap is heard
    app.Settle();
    app.Play({"settings"});
    const auto heardFlipping = [&](const std::string& option) {
      const EffectsHeard ear;
      app.Tap(option);
      app.Wait(0.2);
      return ear.Count(AudioName::BUTTON_TAP);
    };
    const size_t hints = heardFlipping("Hints");
    EXPECT_EQ(heardFlipping("Side bets only"), hints + 1);
    app.Play({"close"});
    EXPECT_TRUE(app.CanTap("enterBet"));
  });
}

}  // namespace
}  // namespace quenby
