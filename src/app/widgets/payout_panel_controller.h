// The pay panel: a list that slides open and closed, lights the row that paid and scrolls to it.
// Its node is a PayoutPanel.qml; its rows come from the PayoutSections that a table adds to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/widgets/base_ui_controller.h"
#include "engine/core/decimal.h"

namespace quenby {

// One row. An empty handle stands for "no row" and is harmless.
class PayoutTableItem : public Node {
 public:
  explicit PayoutTableItem(Node node = {}) : Node(std::move(node)) {}

  // "3 to 1".
  static std::string PayText(Decimal value);

  void UpdateTextPayout(Decimal value) const;
  // For a pay that is no plain ratio: "Push", "3 to 2".
  void SetPayText(std::string_view text) const;
  void HightLight(bool isWin) const;
  // Names the bets that stand on the row, under it; "" takes the names away. They come up from
  // clear, and later fade away, over `fadeSeconds`.
  void SetTag(std::string_view tag, double fadeSeconds = 0) const;
  void Reset() const;
  // Neither lit nor tagged.
  bool IsPlain() const;
};

class PayoutPanelController : public BaseUiController {
 public:
  explicit PayoutPanelController(Node node);

  // A heading at the end of the list. Hiding the node hides its rows too.
  Node AddGroup(std::string_view title);
  // Shows or hides a heading with its rows. With no heading left to show, the panel and its
  // header go too, rather than open on an empty list, and come back with the first one shown.
  void ShowGroup(Node group, bool shown);
  // A row made with its pay is laid out once, rather than again when the pay comes.
  PayoutTableItem AddItem(Node group, std::string_view name, std::string_view pay = "");

  // Clears every row and goes back to the top.
  virtual void ResetHightLight();
  void HightlightItem(PayoutTableItem item, bool isWin, bool willReset);

  // Brings a row or a group to the middle, over half a second unless it lies near the top.
  void ScrollToItem(Node item);
  // The same, but it stops short where the middle would leave `keptInView` out of sight, with
  // that row whole at the window's edge.
  void ScrollToItem(Node item, Node keptInView);
  // The place of the list, 0 the top and 1 the bottom, where its scroll bar reads `barValue`:
  // the bar reads 1 at the top and 0 at the bottom.
  static constexpr double AtBar(double barValue) { return 1 - barValue; }
  // Puts the list at a place at once, 0 the top and 1 the bottom.
  void ScrollTo(double fraction);
  // The same, but to the row itself where the place would leave it out of sight.
  void ScrollTo(double fraction, Node keptInView);
  void ScrollToTop() { _list.SetFraction(0); }
  void ScrollToBottom() { _list.SetFraction(1); }
  // After rows change their texts or which of them show: the list is laid out afresh, and blinks
  // out for a twentieth of a second, whatever the game's clock does meanwhile. In the frame the
  // panel is made nothing of it has been seen yet, and its rows show from the first frame.
  void RefreshPosition();

 private:
  void Slide(bool open);

  Node _payOutTable = Find("payOutTable");
  ScrollView _list = Find<ScrollView>("payList");
  Button _openButton = OnClick("openPays", [this] { Slide(true); });
  Button _closeButton = OnClick("closePays", [this] { Slide(false); });
  std::vector<PayoutTableItem> _listItems;
  std::vector<Node> _groups;
  bool _isBlinking = false;
  // When the panel was made, in real seconds.
  double _madeAt;
};

}  // namespace quenby
