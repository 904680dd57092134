// The rows of one bet in the pay panel, filled from the very table that pays it:
//
//   PayoutSection<BonusHand> _bonus{_payoutPanel, "Bonus", BONUS_PAYS, BonusHandName};
//   _bonus.ShowHightLight(hand);
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/widgets/payout_panel_controller.h"
#include "cards/pay_table.h"

namespace quenby {

template <class Key>
class PayoutSection {
 public:
  using Namer = std::function<std::string(Key)>;

  // A `lostName` adds a row that stands for every outcome that the table does not list: the last,
  // or the one before the row of `lostBefore`.
  PayoutSection(PayoutPanelController& panel, std::string_view title, const PayTable<Key>& pays,
                Namer name, std::string lostName = "Other",
                std::optional<Key> lostBefore = std::nullopt)
      : _panel(panel),
        _group(panel.AddGroup(title)),
        _name(std::move(name)),
        _lostName(std::move(lostName)),
        _lostBefore(std::move(lostBefore)) {
    SetPays(pays);
  }

  // For a change of variant or option. A table sets its pays again as it opens, and rows that
  // show them already, unlit, are kept rather than made anew.
  void SetPays(const PayTable<Key>& pays) {
    if (_isFilled && pays == _pays && IsPlain()) return;
    _isFilled = true;
    for (const PayoutTableItem& row : _rows) row.Destroy();
    _rows.clear();
    _lost.Destroy();

    _pays = pays;
    bool hasLost = _lostName.empty();
    const auto addLost = [&] {
      if (!std::exchange(hasLost, true)) _lost = _panel.AddItem(_group, _lostName, "Lose");
    };
    for (const auto& [key, pay] : pays) {
      if (key == _lostBefore) addLost();
      _rows.push_back(_panel.AddItem(_group, _name(key), PayoutTableItem::PayText(pay)));
    }
    addLost();
  }
  void SetTitle(std::string_view title) { _group.Set("title", title); }
  // A smaller line under the title, naming the rows; none where empty.
  void SetRowsTitle(std::string_view text) { _group.Set("rowsTitle", text); }
  void SetActive(bool active) { _panel.ShowGroup(_group, active); }
  // A lit row scrolls the list to this place, 0 the top and 1 the bottom, rather than to itself,
  // unless the row would be out of sight there.
  void SetScrollPlace(double fraction) { _scrollPlace = fraction; }
  // A lit row scrolls the list to the section's first row, or to the row of `outcome`, rather
  // than to itself.
  void SetScrollRow(std::optional<Key> outcome = std::nullopt) {
    _scrollsToRow = true;
    _scrollRow = std::move(outcome);
  }

  // The outcome's own row, else the losing row.
  PayoutTableItem Item(const Key& outcome) const {
    const auto index = _pays.IndexOf(outcome);
    return index ? _rows[*index] : _lost;
  }
  PayoutTableItem LostItem() const { return _lost; }

  // Lights the outcome's row, as won if it pays, and scrolls to it or to the section's place.
  void ShowHightLight(const Key& outcome, bool willReset = true) {
    ShowHightLightAs(outcome, _pays.Pay(outcome) > 0, willReset);
  }
  // The same, but an outcome without a row of its own lights nothing, not the losing row.
  void ShowHightLightIfListed(const Key& outcome, bool willReset = true) {
    if (_pays.IndexOf(outcome)) ShowHightLight(outcome, willReset);
  }
  // The same in the look of a win or of a loss, as for a row that returns the stakes.
  void ShowHightLightAs(const Key& outcome, bool isWin, bool willReset = true) {
    _panel.HightlightItem(Item(outcome), isWin, willReset);
    if (_scrollPlace) return _panel.ScrollTo(*_scrollPlace, Item(outcome));
    if (!_scrollsToRow) return _panel.ScrollToItem(Item(outcome));
    // The list goes to the section's row, as far as the lit row stays in sight.
    _panel.ScrollToItem(_scrollRow ? Item(*_scrollRow) : FirstRow(), Item(outcome));
  }

 private:
  // The section's first row, so that it is read from its head.
  PayoutTableItem FirstRow() const { return _rows.empty() ? _lost : _rows.front(); }
  bool IsPlain() const {
    return (!_lost || _lost.IsPlain()) && std::ranges::all_of(_rows, &PayoutTableItem::IsPlain);
  }

  PayoutPanelController& _panel;
  Node _group;
  Namer _name;
  std::string _lostName;
  std::optional<Key> _lostBefore;
  PayTable<Key> _pays;
  std::vector<PayoutTableItem> _rows;
  PayoutTableItem _lost;
  std::optional<double> _scrollPlace;
  bool _scrollsToRow = false;
  std::optional<Key> _scrollRow;
  bool _isFilled = false;
};

}  // namespace quenby
