// The overlay of the side bets that the deal settles, beside the cards while the player sets
// them: each bet's stake, and what it made counting up, or a lost mark. Its node is a
// PaiGowSideBetOverlay.qml.
#pragma once

#include <array>

#include "app/widgets/base_ui_controller.h"
#include "app/widgets/money_run_animation.h"
#include "games/pai_gow/pai_gow_records.h"

namespace quenby {

class PaiGowSidebetPanel : public BaseUiController {
 public:
  explicit PaiGowSidebetPanel(Node node);

  // A row for each of the deal's bets that was placed; nothing shows without one.
  void Show(const PaiGowDeal& deal);
  // A win counts up from 0; anything else fades the lost mark in.
  void ShowResult(PaiGowSpot spot, Decimal winMoney);
  void Dismiss(bool now);
  // How many rows show.
  int Count() const;

 private:
  struct Row {
    PaiGowSpot spot;
    Node row;
    Text bet;
    MoneyRunAnimation win;
    Node lost;
  };
  Row MakeRow(PaiGowSpot spot, const char* name);

  std::array<Row, 4> _rows;
};

}  // namespace quenby
