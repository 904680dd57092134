/*
 * Checks what a spin pays and what it costs. The mean payout is worked out from the reel strip and
 * the pay table, then compared with a simulated run, while a fixed window pins the amounts line by
 * line. Ticket counts are read straight from the store around grants and spins, in steps that
 * build on each other.
 */
#include "table/slot_machine/slot_machine_server.h"

#include <map>

#include "engine/core/random.h"
#include "lab/player.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using enum SlotMachineSlotItemType;

constexpr double EXACT_MEAN = 3913.958;

TEST(SlotMachineServer, ReturnsItsExactMean) {
  const auto& strip = SlotMachineServer::Strip();
  std::map<SlotMachineSlotItemType, double> chances;
  // Each stop adds its equal share, so a symbol on k of n stops ends with a chance of k/n.
  for (const auto symbol : strip) chances[symbol] += 1.0 / strip.size();
  double lineMean = 0;
  for (const auto& [a, pa] : chances) {
    for (const auto& [b, pb] : chances) {
      for (const auto& [c, pc] : chances) {
        lineMean += pa * pb * pc * SLOT_PAYS.Pay(GetWinOfLine(a, b, c)).ToDouble();
      }
    }
  }
  // Lines may share cells, yet their means still add up, so one line's mean times the line count
  // is exact.
  EXPECT_NEAR(lineMean * SLOT_LINES * SLOT_STAKE, EXACT_MEAN, 0.001);

  InOwnProcess([] {
    Random::Seed(1);
    const lab::Odds odds = lab::MeasureOdds({.scene = "SlotMachine"}, 200'000);
    EXPECT_NEAR(odds.mean, EXACT_MEAN, 4 * odds.standardError);
  });
}

TEST(SlotMachineServer, PaysEachLineItsBestWin) {
  const SlotWindow window{
      {{SEVEN, APPLE, BELL}, {APPLE, SEVEN, APPLE}, {APPLE, THREE_STAR, SEVEN}}};
  std::vector<std::pair<int, Decimal>> paid;
  for (const SlotLineWin& win : SlotMachineServer::GetListWin(window, 100)) {
    paid.emplace_back(static_cast<int>(win.line), win.winMoney);
  }
  // Lines without a win are absent, and the comparison also fixes the order; at 100 a line these
  // are 2, 10 and 150 times the stake.
  EXPECT_EQ(paid, (decltype(paid){{0, 200}, {1, 1000}, {3, 15'000}}));
}

TEST(SlotMachineServer, AddsToStoredTicketsAndSpendsFreeOnesFirst) {
  InOwnProcess([] {
    constexpr char FREE[] = "SlotMachineTicketCount_freeTicketCount";
    constexpr char ADS[] = "SlotMachineTicketCount_adsTicketCount";
    Store& store = Store::GetInstance();
    // A first grant writes both counts, the untouched one as 0.
    SlotMachineServer::IncreaseTicket(1, false);
    EXPECT_TRUE(store.HasKey(FREE));
    EXPECT_EQ(std::pair(store.GetInt(FREE), store.GetInt(ADS)), std::pair(0, 1));
    store.SetInt(FREE, 1);
    store.SetInt(ADS, 2);
    SlotMachineServer::IncreaseTicket(1, true);

    // The grant made the stored 1 free into 2, so two spins use those up before the 2 ads tickets
    // fall; the last spin finds 0 and must not go negative.
    for (const auto& left : {std::pair{1, 2}, {0, 2}, {0, 1}, {0, 0}, {0, 0}}) {
      SlotMachineServer::RequestStartGame(SLOT_STAKE);
      EXPECT_EQ(std::pair(store.GetInt(FREE), store.GetInt(ADS)), left);
    }
    // A spin with nothing left still writes both counts.
    store.DeleteKey(FREE);
    store.DeleteKey(ADS);
    SlotMachineServer::RequestStartGame(SLOT_STAKE);
    EXPECT_TRUE(store.HasKey(FREE) && store.HasKey(ADS));
  });
}

}  // namespace
}  // namespace quenby
