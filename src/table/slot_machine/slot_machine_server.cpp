#include "table/slot_machine/slot_machine_server.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/store/my_player_data_saver.h"
#include "app/wallet/user_controller.h"
#include "engine/core/random.h"

namespace quenby::SlotMachineServer {
namespace {

using enum SlotMachineSlotItemType;

// A reel also carries two more diamonds and the logo, which never reach the window.
constexpr std::pair<SlotMachineSlotItemType, int> SYMBOL_COUNTS[]{
    {APPLE, 50}, {ONE_STAR, 60}, {TWO_STAR, 50}, {THREE_STAR, 4}, {SEVEN, 100},
    {MONEY, 8},  {CLOVER, 6},    {BELL, 6},      {DIAMOND, 4}};

// Keeps the sum of two counts within an int, whatever a damaged store holds.
constexpr int MOST_TICKETS = 1'000'000'000;

std::string TicketKey(bool isFree) {
  return std::string(PlayerPrefKey::SlotMachineTicketCount) +
         (isFree ? "_freeTicketCount" : "_adsTicketCount");
}

int Tickets(bool isFree) {
  return MyPlayerDataSaver::GetIndex(TicketKey(isFree), MOST_TICKETS);
}

// Both counts are written on every change, also when nothing was left to spend.
void SaveTicket(int free, int ads) {
  MyPlayerDataSaver::SetInt(TicketKey(true), free);
  MyPlayerDataSaver::SetInt(TicketKey(false), ads);
}

void DecreaseTicket() {
  int free = Tickets(true);
  int ads = Tickets(false);
  if (free > 0) {
    --free;
  } else if (ads > 0) {
    --ads;
  }
  SaveTicket(free, ads);
}

// Three different places of the strip, as the top of a shuffled strip would be.
SlotReel DrawReel() {
  const auto& strip = Strip();
  std::array<int, SLOT_ROWS> places;
  SlotReel reel;
  for (int row = 0; row < SLOT_ROWS; ++row) {
    do {
      places[row] = Random::Range(0, static_cast<int>(strip.size()));
    } while (std::count(places.begin(), places.begin() + row, places[row]) > 0);
    reel[row] = strip[places[row]];
  }
  return reel;
}

}  // namespace

SlotSpin RequestStartGame(Decimal betMoney) {
  DecreaseTicket();
  SlotSpin spin;
  std::ranges::generate(spin.window, DrawReel);
  spin.wins = GetListWin(spin.window, betMoney);
  for (const SlotLineWin& win : spin.wins) UserController::GetInstance().Credit(win.winMoney);
  return spin;
}

const std::vector<SlotMachineSlotItemType>& Strip() {
  static const auto strip = [] {
    std::vector<SlotMachineSlotItemType> symbols;
    for (const auto& [symbol, count] : SYMBOL_COUNTS) symbols.insert(symbols.end(), count, symbol);
    return symbols;
  }();
  return strip;
}

std::vector<SlotLineWin> GetListWin(const SlotWindow& window, Decimal betMoney) {
  std::vector<SlotLineWin> wins;
  for (int line = 0; line < SLOT_LINES; ++line) {
    const auto& rows = SLOT_LINE_ROWS[line];
    const auto winType = GetWinOfLine(window[0][rows[0]], window[1][rows[1]], window[2][rows[2]]);
    if (const auto award = SLOT_PAYS.Find(winType)) {
      wins.push_back({static_cast<SlotMachineLineType>(line), winType, betMoney * *award});
    }
  }
  return wins;
}

int GetTicketCount() {
  return Tickets(true) + Tickets(false);
}

void IncreaseTicket(int count, bool isFree) {
  const int free = Tickets(true);
  const int ads = Tickets(false);
  SaveTicket(isFree ? free + count : free, isFree ? ads : ads + count);
}

}  // namespace quenby::SlotMachineServer
