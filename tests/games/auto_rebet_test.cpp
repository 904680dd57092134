#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/store/player_pref_key.h"
#include "engine/core/store.h"
#include "support/app_test.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

constexpr int SLOTS = 10;
constexpr double STEP = 0.05;

std::string SlotKey(int slot) {
  return "UserLastBet" + (slot == 0 ? std::string() : std::to_string(slot));
}

bool Playing() {
  return BaseGameScene::Instance && BaseGameScene::Instance->IsGamePlaying();
}

// The figure on the bet panel.
std::string BetShown(const lab::Driver& app) {
  const std::vector<std::string> texts = app.Texts();
  for (size_t i = 0; i + 1 < texts.size(); ++i) {
    if (texts[i] == "Bet") return texts[i + 1];
  }
  return {};
}

// Ends the hand in play by the first of `ends` on offer at each turn.
bool PlayOut(lab::Driver& app, const std::vector<std::string>& ends) {
  for (double waited = 0; Playing() && waited < 90; waited += STEP) {
    for (const std::string& end : ends) {
      if (app.CanTap(end)) {
        app.Tap(end);
        break;
      }
    }
    app.Wait(STEP);
  }
  return !Playing();
}

// A table with the automatic rebet on and ten in each of the wallet's last bets, its first hand
// begun by Rebet and played to its end by `ends`.
void AfterAHandRebet(const char* table, const std::vector<std::string>& ends,
                     const std::function<void(lab::Driver&, const std::string& laid)>& then) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) {
    for (int slot = 0; slot < SLOTS; ++slot) store.SetString(SlotKey(slot), "10");
    store.SetInt(PlayerPrefKey::AutoStartGameOption, 1);
  });
  RunApp({.table = table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
    app.SetBankroll(5000);
    app.Settle();
    app.Tap("rebet");
    app.Wait(1);
    const std::string laid = BetShown(app);
    ASSERT_TRUE(PlayOut(app, ends)) << table;
    then(app, laid);
  });
}

// With the automatic rebet on, a hand begun by Rebet ends and the table lays the same bets again by
// itself, after its own pause from the round's close, and deals them; where the table has no
// automatic rebet, betting opens and waits for the player.
TEST(AutoRebet, EachTableLaysTheSameBetsAgainAfterItsPause) {
  const struct {
    const char* table;
    // The decisions that take the hand to its end, the first on offer at each turn.
    std::vector<std::string> ends;
    // Seconds from the round's close until the same bets are dealt again, Rebet's own pause before
    // its deal among them; none where the table waits for the player.
    std::optional<double> after;
    // Whether Last Bet and Rebet stand meanwhile.
    bool entryStands = false;
    // Whether the chip bar does.
    bool chipsStand = false;
  } cases[] = {
      {"BlackJack", {"stand", "noInsurance"}, 0.5, true, true},
      {"Spanish21", {"stand", "noInsurance", "nobust"}, 0.25 + 0.5, false, true},
      {"CaribbeanBlackjack", {"stand", "noInsurance"}, std::nullopt},
      {"ThreeCardPoker", {"play"}, 1},
      // A fold ends the round with no rebet; a raise plays it to the end.
      {"StudPoker", {"bet"}, 1 + 0.5},
      // Rebet's deal waits its own second here.
      {"ThreeCardRummy", {"fold"}, 1 + 1},
      {"Morvane", {"check", "bet"}, 1 + 0.5},
      {"UltimateTexasHoldem", {"fold", "check"}, 1 + 1},
      {"MisStud", {"fold"}, 0.05},
      {"LetItRide", {"ride"}, 0.8},
      {"CrazyFourPoker", {"fold"}, 0.75 + 0.5},
      {"FourCardPoker", {"fold"}, 0.75 + 0.5},
      {"HighCardFlush", {"fold"}, 0.5},
      // The round closes as the cards are swept, and the colour choice stands a moment first.
      {"NineCardFortuneFlush", {"fold"}, 0.2 + 0.5},
  };
  for (const auto& c : cases) {
    AfterAHandRebet(c.table, c.ends, [&](lab::Driver& app, const std::string& laid) {
      double waited = 0;
      bool entryStood = false;
      bool chipsStood = false;
      for (; !Playing() && waited < 8; waited += STEP) {
        entryStood |= app.CanTap("rebet") && app.CanTap("lastBet");
        // A chip tapped meanwhile neither stops the rebet nor joins it.
        if (c.after && !chipsStood && app.CanTap("chip1")) {
          chipsStood = true;
          app.Tap("chip1");
        }
        app.Wait(STEP);
      }
      if (!c.after) {
        EXPECT_FALSE(Playing()) << c.table;
        EXPECT_TRUE(app.CanTap("rebet")) << c.table;
        return;
      }
      EXPECT_NEAR(waited, *c.after, STEP + 0.01) << c.table;
      EXPECT_EQ(entryStood, c.entryStands) << c.table;
      EXPECT_EQ(chipsStood, c.chipsStand) << c.table;
      app.Wait(1);
      EXPECT_EQ(BetShown(app), laid) << c.table;
      EXPECT_FALSE(app.CanTap("chip1")) << c.table;
    });
  }
}

// An automatic rebet that the bankroll no longer covers offers chips, and leaves the table betting
// with its chips and Rebet.
TEST(AutoRebet, OneTheBankrollCannotCoverOffersChipsAndBettingOpens) {
  const struct {
    const char* table;
    std::vector<std::string> ends;
  } cases[] = {
      {"BlackJack", {"stand", "noInsurance"}},
      {"Spanish21", {"stand", "noInsurance", "nobust"}},
      {"ThreeCardPoker", {"play"}},
      {"StudPoker", {"bet"}},
      {"Morvane", {"check", "bet"}},
      {"MisStud", {"fold"}},
      {"CrazyFourPoker", {"fold"}},
      {"HighCardFlush", {"fold"}},
      {"NineCardFortuneFlush", {"fold"}},
  };
  for (const auto& c : cases) {
    AfterAHandRebet(c.table, c.ends, [&](lab::Driver& app, const std::string&) {
      app.SetBankroll(3);
      app.Wait(4);
      EXPECT_FALSE(Playing()) << c.table;
      EXPECT_TRUE(app.CanTap("dialogOk")) << c.table;
      if (app.CanTap("dialogOk")) app.Tap("dialogOk");
      app.Settle();
      // A guide to the other tables may come with the round's end.
      if (app.CanTap("ok")) app.Play({"ok"});
      EXPECT_FALSE(Playing()) << c.table;
      EXPECT_TRUE(app.CanTap("chip1")) << c.table;
      EXPECT_TRUE(app.CanTap("rebet")) << c.table;
    });
  }
}

}  // namespace
}  // namespace quenby
