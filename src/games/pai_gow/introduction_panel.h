// How Pai Gow Poker is played, from the introduction.md beside the table: one text whose sections
// each have a tab (PaiGowIntroduction.qml). Opened from the table's settings.
#pragma once

#include "table/views/rule_panel_with_tab_toggle_group_item.h"

namespace quenby {

class PaigowIntroductionPanel : public View {
 public:
  explicit PaigowIntroductionPanel(Node node);

  // Opens the one panel, at the top of its text.
  static PaigowIntroductionPanel& Open();

  void Show();
  void Dissmiss(bool isNow = false);
  bool IsShowing() const { return IsActive(); }
  RulePanelWithTabToggleGroupItem& Tabs() { return _tabPanel; }

 private:
  RulePanelWithTabToggleGroupItem _tabPanel{Find("tabPanel")};
};

}  // namespace quenby
