// The chips, cards and pay rows of Criss Cross Poker.
#pragma once

#include "app/widgets/payout_section.h"
#include "games/four_card/criss_cross_records.h"
#include "table/cards/base_card_controller.h"
#include "table/chips/base_chip_controller.h"

namespace quenby {

class CrissCrossChipController : public BaseChipController {
 public:
  explicit CrissCrossChipController(Node scene);
};

// The cross of five face down and the player's two face up.
class CrissCrossCardController : public BaseCardController {
 public:
  explicit CrissCrossCardController(Node scene);

  Sequence AnimateStartGame(CardIds community, CardIds user);
  // Turns the cross's cards at these positions.
  Sequence ShowCommunity(std::vector<int> positions);
  void ShowLine(const CardHand& hand, bool isWin);

 private:
  CardViews _community;
  Node _crossRow;
  Node _userRow;
};

struct CrissCrossPayoutTable {
  explicit CrissCrossPayoutTable(PayoutPanelController& panel);

  PayoutSection<int> lines;
  PayoutSection<int> fiveCard;
};

}  // namespace quenby
