// The house ways' rules behind a tab each, for choosing the dealer's way or train mode's. Ten
// marks, one for each kind of hand, scroll the rules to where the way sets that kind.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/info/text_panel_with_toggle_tab_item.h"

namespace quenby {

class PaigowPokerHouseWaySelectionPanel : public TextPanelWithToggleTabItem {
 public:
  static constexpr int RULE_MARK_COUNT = 10;

  explicit PaigowPokerHouseWaySelectionPanel(Node node);

  // Opens at `way`, the one in force. `onTapped` hears every way shown, from the first: each tab
  // tapped, and the way in force once more when the player closes the browser without choosing.
  // `onChosen` hears that he kept the way shown.
  static void Open(const std::string& title, int way, std::function<void(int)> onTapped,
                   std::function<void()> onChosen);

  void SetCurrentIndex(int index) { UpdateTextInfo(index); }
  // 0 for no kind of hand, otherwise 1 to 10 in the order of the marks.
  void OnClickRuleMarkToggle(int index);
  int CurrentRuleMark() const { return _currentRuleMarkIndex; }

 private:
  // Each way's rules under the title that names it.
  static std::vector<TextPage> WayPages();
  void UpdateRuleMarkToggleGroup();

  std::vector<TextPage> _pages = WayPages();

  static constexpr double MARKS_LAG = 0.05;

  int _currentRuleMarkIndex = 0;
  int _anchorSerial = 0;
  int _wayInForce = 0;
  std::function<void()> _onChosen;
};

// The title of a way's rules, "House Way for casinos in Atlantic City." and the like.
std::string DetailedHouseWayTitle(int way);

}  // namespace quenby
