// The tabs of one long rules text (SectionTabs.qml), one for each of its sections. A tab tapped
// turns its toggle on, which scrolls the text to its section; from then on the scroll alone decides
// which tab carries the mark: the first whose section is in view.
#pragma once

#include <vector>

#include "app/info/text_page.h"
#include "engine/ui/controls.h"
#include "engine/ui/view.h"

namespace quenby {

class RulePanelWithTabToggleGroupItem : public View {
 public:
  static constexpr int NONE = -1;
  static constexpr double SCROLL_SECONDS = 0.2;

  explicit RulePanelWithTabToggleGroupItem(Node node);

  // The text, each of its headings a tab; the first tab's toggle goes on.
  void SetPage(const TextPage& page);

  // The tab that carries the mark, or NONE; and the tab whose toggle is on, or NONE.
  int MarkedTab() const { return _currentFakeItem; }
  int ToggledTab() const { return _toggled; }
  // From 1 with the text at its top to 0 at its foot, as a scroll bar reads it.
  double ScrollValue() const { return 1 - _text.Fraction(); }

  // Above which scroll value each tab is marked: halfway to the next tab's section, the last
  // tab at its own section.
  static std::vector<double> Thresholds(const std::vector<double>& sectionValues);
  // The tab that the mark goes to at this scroll value: the first whose threshold lies below it;
  // `current` when none does.
  static int MarkAt(const std::vector<double>& thresholds, double scrollValue, int current);

 private:
  void OnToggled(int tab, bool on);
  void SetToggled(int tab);
  void SetMark(int tab);
  std::vector<double> SectionValues() const;
  void Evaluate();

  ScrollView _text = Find<ScrollView>("sectionText");
  int _tabCount = 0;
  int _toggled = NONE;
  int _currentFakeItem = NONE;
};

}  // namespace quenby
