// The chip bar. A tap on a chip broadcasts ChipBetClick, also when the chip is dimmed: whether the
// bet can be afforded is for the table to say.
#pragma once

#include <deque>

#include "engine/core/decimal.h"
#include "engine/ui/view.h"

namespace quenby {

class ChipBetItem : public View {
 public:
  ChipBetItem(Node node, Decimal amount);

  // Dims the chip unless `userMoney` covers it.
  void UpdateAvailabilityStatus(Decimal userMoney);

 private:
  void OnClick();
  Sequence Regrow(Node picture);

  Decimal _itemBetAmount;
};

// Its node is a ChipBar.qml.
class ChipBetPanelController : public View {
 public:
  explicit ChipBetPanelController(Node node);

  // Lays the chips out one by one. They take taps once all are there.
  void InitListChipBet();
  // The bar is to be built: until then it shows without its chips.
  void AwaitBuild() { _awaitsBuild = true; }
  virtual void Show();
  void Dissmiss() { SetActive(false); }
  // Dims the chips above `userMoney`, and scrolls to the highest that it covers: when asked to, or
  // when the chip tapped last has become too dear.
  void UpdateChipBetAvailStatus(Decimal userMoney, bool willScroll = true);

 protected:
  std::deque<ChipBetItem> _listChipBet;

 private:
  static Sequence AnimInitListChip(Owner& owner, ChipBetPanelController& bar);
  void ScrollTo(double fraction);

  ScrollView _strip = Find<ScrollView>("chipStrip");
  Decimal _lastClickedChipAmount;
  // The latest balance, since a bankroll option may change it during the opening.
  Decimal _userMoney;
  bool _awaitsBuild = false;
  // Owns the opening, which must reach its end even if the bar is hidden meanwhile.
  Owner _opening;
};

}  // namespace quenby
