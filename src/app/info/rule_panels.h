// The sheets that explain a game, from the rules.md beside its scene, and the about page.
#pragma once

#include "app/info/text_panel_with_toggle_tab_item.h"

namespace quenby {

// The multi-game edition's: the rules of every table, opened at the one being played.
class GameRulePanel : public TextPanelWithToggleTabItem {
 public:
  explicit GameRulePanel(Node node);
  static void AnimShow();
};

// A single-game edition's: the rules of this table.
class GameRuleIsolate : public TextPanelWithToggleTabItem {
 public:
  explicit GameRuleIsolate(Node node);
  static void ShowRule();
};

class AboutPanel : public TextPanelWithToggleTabItem {
 public:
  explicit AboutPanel(Node node);
  static void Open();
  static std::vector<TextPage> Pages();
};

}  // namespace quenby
