#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/wallet/user_controller.h"
#include "cards/card_text.h"
#include "engine/core/store.h"
#include "support/app_test.h"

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

// The figure on the bet panel.
std::string BetShown(const lab::Driver& app) {
  const std::vector<std::string> texts = app.Texts();
  for (size_t i = 0; i + 1 < texts.size(); ++i) {
    if (texts[i] == "Bet") return texts[i + 1];
  }
  return {};
}

// The wallet's ten last bets are shared by every table: a hand leaves in them what that table
// keeps, and the first Rebet of the next visit lays what the table reads back. The chips are 25
// (chip3) and 10 (chip2); what Rebet lays is read off the bet panel.
TEST(LastBets, AHandLeavesItsTablesSlotsAndTheNextVisitsRebetLaysThem) {
  const struct {
    const char* table;
    const char* hand;
    std::vector<std::string> taps;
    CardIds cards;
    // The slots that change from the seeded 20 + slot.
    std::vector<std::pair<int, Decimal>> stored;
    Decimal rebetLays;
  } cases[] = {
      {"ThreeCardHoldem",
       "without the pair",
       {"chip3", "ok", "noBet", "fold"},
       Ids("2s 5d Ac Ad  Qh 9s 7h"),
       {{0, 25}, {1, 25}},
       25 + 25},
      // Until a hand is dealt, the pair's Last Bet offers the ante the visit opened with.
      {"ThreeCardHoldem",
       "with the pair's Last Bet",
       {"chip3", "ok", "enterBet", "lastBet", "deal", "fold"},
       Ids("2s 5d Ac Ad  Qh 9s 7h"),
       {{0, 25}, {1, 20}},
       25 + 20},
      {"ThreeCardHoldem",
       "confirmed and left before the deal",
       {"chip3", "ok"},
       {},
       {{0, 25}},
       25 + 21},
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
      // Before a hand, each table reads back its own slots.
      {"BlackJack", "not yet played", {}, {}, {}, 135},
      {"LuckyLadyBlackjack", "not yet played", {}, {}, {}, 41},
      {"CaribbeanBlackjack", "not yet played", {}, {}, {}, 60},
      {"Spanish21", "not yet played", {}, {}, {}, 164},
      {"ThreeCardBlackjack", "not yet played", {}, {}, {}, 41},
      {"UltimateTexasHoldem", "not yet played", {}, {}, {}, 130},
      {"ThreeCardPoker", "not yet played", {}, {}, {}, 63},
      {"ThreeCardRummy", "not yet played", {}, {}, {}, 86},
      {"BonusSix", "not yet played", {}, {}, {}, 20},
      {"PaiGowPoker", "not yet played", {}, {}, {}, 143},
      {"StudPoker", "not yet played", {}, {}, {}, 63},
      {"LetItRide", "not yet played", {}, {}, {}, 126},
      {"MisStud", "not yet played", {}, {}, {}, 63},
      {"CrazyFourPoker", "not yet played", {}, {}, {}, 83},
      {"CrissCrossPoker", "not yet played", {}, {}, {}, 61},
      {"FourCardPoker", "not yet played", {}, {}, {}, 64},
      {"PokerWar", "not yet played", {}, {}, {}, 41},
      {"HighCardFlush", "not yet played", {}, {}, {}, 63},
      {"NineCardFortuneFlush", "not yet played", {}, {}, {}, 86},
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
      if (!c.cards.empty()) app.Cards(c.cards);
      app.Tap("rebet");
      app.Wait(1);
      EXPECT_EQ(BetShown(app), c.rebetLays.ToString()) << c.table << ", after a hand " << c.hand;
    });
  }
}

}  // namespace
}  // namespace quenby
