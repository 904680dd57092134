// How Pai Gow Poker is played, from the introduction.md beside the table: one text whose sections
// each have a tab (PaiGowIntroduction.qml). Opened from the table's settings.
#pragma once

#include "app/widgets/closable_panel.h"
#include "table/views/rule_panel_with_tab_toggle_group_item.h"

namespace quenby {

class PaigowIntroductionPanel : public ClosablePanel {
 public:
  explicit PaigowIntroductionPanel(Node node);

  // Opens the one panel, at the top of its text.
  static PaigowIntroductionPanel& Open();

  RulePanelWithTabToggleGroupItem& Tabs() { return _tabPanel; }

 private:
  RulePanelWithTabToggleGroupItem _tabPanel{Find("tabPanel")};
};

}  // namespace quenby
