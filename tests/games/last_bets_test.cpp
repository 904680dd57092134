#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/wallet/user_controller.h"
#include "cards/card_text.h"
#include "engine/core/store.h"
#include "support/app_test.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

constexpr int SLOTS = 10;

std::string SlotKey(int slot) {
  return "UserLastBet" + (slot == 0 ? std::string() : std::to_string(slot));
}

// Each slot starts apart from the others, 20 to 29, so that what a table reads and writes shows.
std::array<Decimal, SLOTS> Seeded() {
  std::array<Decimal, SLOTS> slots;
  for (int slot = 0; slot < SLOTS; ++slot) slots[slot] = 20 + slot;
  return slots;
}

// The wallet's ten last bets are shared by every table: a hand leaves in them what that table
// keeps, and the first Rebet of the next visit lays what the table reads back. The chips are 25
// (chip3) and 10 (chip2). The jackpot is switched off where the table lets it be.
TEST(LastBets, AHandLeavesItsTablesSlotsAndTheNextVisitsRebetLaysThem) {
  const struct {
    const char* table;
    const char* hand;
    std::vector<std::string> taps;
    CardIds cards;
    // The slots that change from the seeded 20 + slot.
    std::vector<std::pair<int, Decimal>> stored;
    Decimal rebetLays;
    // What the table takes for its jackpot beside the stakes.
    Decimal jackpot = 0;
  } cases[] = {
      {"ThreeCardHoldem",
       "without the pair",
       {"chip3", "ok", "noBet", "fold"},
       Ids("2s 5d Ac Ad  Qh 9s 7h"),
       {{0, 25}, {1, 25}},
       25 + 25,
       2},
      // Until a hand is dealt, the pair's Last Bet offers the ante the visit opened with.
      {"ThreeCardHoldem",
       "with the pair's Last Bet",
       {"chip3", "ok", "enterBet", "lastBet", "deal", "fold"},
       Ids("2s 5d Ac Ad  Qh 9s 7h"),
       {{0, 25}, {1, 20}},
       25 + 20,
       2},
      {"ThreeCardHoldem",
       "confirmed and left before the deal",
       {"chip3", "ok"},
       {},
       {{0, 25}},
       25 + 21,
       2},
      // A side bet not made keeps its slot; the six card is read from the wallet and never written.
      {"Morvane",
       "without side bets",
       {"chip3", "ok", "noBet", "noBet", "noBet", "fold"},
       Ids("2s 5d Ac Ad  Qh 9s 7h 3c 8d"),
       {{0, 25}},
       25 + 21 + 22 + 23},
      // Without the tie, the wallet keeps what the tie's Last Bet offered: the ante it opened with.
      {"CasinoWar",
       "without the tie",
       {"chip3", "ok", "noBet"},
       Ids("2s Kh"),
       {{0, 25}, {1, 20}},
       25 + 20},
  };
  for (const auto& c : cases) {
    const lab::TempFolder data;
    PrepareStore(data, [](Store& store) {
      for (int slot = 0; slot < SLOTS; ++slot)
        store.SetString(SlotKey(slot), std::to_string(20 + slot));
    });
    std::array<Decimal, SLOTS> expected = Seeded();
    for (const auto& [slot, amount] : c.stored) expected[slot] = amount;

    RunApp({.table = c.table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      if (!c.cards.empty()) app.Cards(c.cards);
      for (const std::string& tap : c.taps) {
        app.Tap(tap);
        app.Settle();
      }
      for (int slot = 0; slot < SLOTS; ++slot) {
        EXPECT_EQ(UserController::GetInstance().LastBet(slot), expected[slot])
            << c.table << ", a hand " << c.hand << ": slot " << slot;
      }
    });
    RunApp({.table = c.table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      Store::GetInstance().SetInt(SharedOptions::Jackpot().key, 0);
      if (!c.cards.empty()) app.Cards(c.cards);
      const Decimal before = app.Bankroll();
      app.Tap("rebet");
      app.Wait(1);
      EXPECT_EQ(before - app.Bankroll(), c.rebetLays + c.jackpot)
          << c.table << ", after a hand " << c.hand;
    });
  }
}

}  // namespace
}  // namespace quenby
