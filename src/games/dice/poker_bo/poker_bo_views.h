// What the Roulette Poker table is made of: its slots on the board, their chips, its five cards,
// and its options.
#pragma once

#include <vector>

#include "engine/core/sequence.h"
#include "table/board/slot_board.h"
#include "table/cards/base_card_controller_poker.h"
#include "table/chips/base_chip_controller.h"
#include "table/settings/base_setting_poker_panel.h"

namespace quenby {

std::vector<BoardSlot> PokerBoBoardSlots();

class PokerBoChipController : public BaseChipController {
 public:
  // A slot lays its winnings in this many stacks at most, beside its stake.
  static constexpr int WIN_PLACES = 3;

  explicit PokerBoChipController(Node scene);

  // A stack for each time the slot pays, as many as it has places for, each an even share of the
  // winnings; one stack where it pays even money. Each waits 0.2 s at the table's pace.
  Sequence AnimAddChipWin(SpotId spot, Decimal winMoney, Decimal betMoney);
};

class PokerBoCardController : public BaseCardControllerPoker {
 public:
  explicit PokerBoCardController(Node scene)
      : BaseCardControllerPoker(scene), _row(scene.Find("handCards")) {
    _dealsEvenly = false;
  }

  // Deals the five, each turning face up as it lands.
  Sequence AnimStartGame(CardIds ids);
  // Dims them, then lights those that make the hand: as a win from a pair of sixes up.
  Sequence ShowHighestCardPlayer(CardHand hand);

 private:
  Node _row;
};

// Its one variant is named on the page, whose chooser leads on to the other ante-and-play tables.
class PokerBoSettingPanel : public BaseSettingUltimatePoker {
 public:
  PokerBoSettingPanel() {
    NameVariantsInForce({"Roulette Poker"});
    Add(SharedOptions::Jackpot());
  }
};

}  // namespace quenby
