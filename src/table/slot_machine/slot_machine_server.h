// The rules of the bonus slot machine, and its tickets. A spin costs a ticket and no chips.
#pragma once

#include <vector>

#include "engine/core/decimal.h"
#include "table/slot_machine/slot_lines.h"

namespace quenby {

struct SlotLineWin {
  SlotMachineLineType line;
  SlotMachineLineWinType winType;
  Decimal winMoney;
};

struct SlotSpin {
  SlotWindow window;
  std::vector<SlotLineWin> wins;  // the paying lines, in line order
};

namespace SlotMachineServer {

// Uses a ticket, a free one first, and credits every paying line. The spin is settled on return:
// what remains is to show it. Whether a ticket is left is the caller's question.
SlotSpin RequestStartGame(Decimal betMoney);

// The symbols that can land, each as often as its weight says. Every reel has the same.
const std::vector<SlotMachineSlotItemType>& Strip();
std::vector<SlotLineWin> GetListWin(const SlotWindow& window, Decimal betMoney);

// Free tickets and advert tickets together. Both counts live only in the store.
int GetTicketCount();
void IncreaseTicket(int count, bool isFree);

}  // namespace SlotMachineServer
}  // namespace quenby
