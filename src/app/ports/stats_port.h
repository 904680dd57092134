// What the shell's banners, labels and menus need of the statistics. Every report counts under the
// variant that the open table is playing.
#pragma once

#include "app/catalogue/game_type.h"
#include "app/ports/port.h"

namespace quenby {

class Node;

enum class HandOutcome { Win, Lose, Draw };

// A hand that a label names and the statistics count.
enum class NamedHand { Blackjack, Busted, BanLuck, BanBan, FiveDragon };

class StatsPort : public Port<StatsPort> {
 public:
  // Counts the round too.
  virtual void ReportOutcome(GameType, HandOutcome) {}
  // Ignored at a game that keeps no count of that hand.
  virtual void ReportNamedHand(GameType, NamedHand) {}
  // 0 to 5 are AAA, AAT, AAx, ATT, ATx and Axx; anything else is a hand without an ace.
  virtual void ReportAcePlus(int) {}

  // Opens the multi-game edition's window of every game's statistics and rules.
  virtual void OpenAllGames() {}
  // Fills an empty node of the side menu with the open game's statistics, or refreshes it, the
  // figures beginning to count up after `countAfter` seconds of real time. False when the game's
  // statistics have a window of their own instead.
  virtual bool ShowSingleGame(const Node&, double /*countAfter*/) { return false; }
};

}  // namespace quenby
