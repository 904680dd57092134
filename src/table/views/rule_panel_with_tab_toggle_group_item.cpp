/*
 * Keeps a row of section tabs and one scrolling text in step. A tap turns a tab's toggle on and
 * starts a scroll to its section, while a check on each frame reads the scroll position and moves
 * the mark. Both go through SetToggled, which reports the tab that goes off, and so they share the
 * toggled and the marked index. SetPage has to come first, since without tabs neither taps nor
 * frames change anything.
 */
#include "table/views/rule_panel_with_tab_toggle_group_item.h"

#include <variant>

#include "app/sound/sound_manager.h"

namespace quenby {

RulePanelWithTabToggleGroupItem::RulePanelWithTabToggleGroupItem(Node node) : View(node) {
  node.On("tabTapped", *this, [this](const Value::List& arguments) {
    SoundManager::PlayButtonTapSound();
    const int tab = arguments[0].AsInt();
    if (tab < 0 || tab >= _tabCount) return;
    SetToggled(tab);
    // SetToggled reports only a tab going off, so the scroll is started here, also for a tab that
    // was on already.
    OnToggled(tab, true);
  });
  EveryFrame([this](double) { Evaluate(); });
}

void RulePanelWithTabToggleGroupItem::SetPage(const TextPage& page) {
  std::vector<std::string> tabs;
  std::vector<int> sections;
  for (int block = 0; block < std::ssize(page.blocks); ++block) {
    if (page.blocks[block].kind != TextBlock::Kind::Heading) continue;
    tabs.push_back(page.blocks[block].cells.at(0));
    sections.push_back(block);
  }
  Value::List sectionBlocks(sections.begin(), sections.end());
  const Node& node = GetNode();
  node.Set("blocks", ToValue(page));
  node.Set("sectionBlocks", sectionBlocks);
  node.Set("tabs", tabs);
  _tabCount = std::ssize(tabs);
  _text.SetFraction(0);
  // Every toggle off, then the first on.
  SetToggled(NONE);
  SetMark(NONE);
  if (_tabCount == 0) return;
  SetToggled(0);
  OnToggled(0, true);
}

std::vector<double> RulePanelWithTabToggleGroupItem::Thresholds(
    const std::vector<double>& sectionValues) {
  std::vector<double> thresholds;
  for (size_t tab = 0; tab < sectionValues.size(); ++tab) {
    thresholds.push_back(tab + 1 < sectionValues.size()
                             ? (sectionValues[tab] + sectionValues[tab + 1]) * 0.5
                             : sectionValues[tab]);
  }
  return thresholds;
}

// Going from the last tab to the first lets the lowest index win. Section values 1, 0.6 and 0 give
// thresholds 0.8, 0.3 and 0, so a scroll value of 0.5 marks tab 1, and a value of 0 passes none
// and returns `current`.
int RulePanelWithTabToggleGroupItem::MarkAt(const std::vector<double>& thresholds,
                                            double scrollValue, int current) {
  int marked = current;
  for (int tab = std::ssize(thresholds) - 1; tab >= 0; --tab) {
    if (thresholds[tab] < scrollValue) marked = tab;
  }
  return marked;
}

void RulePanelWithTabToggleGroupItem::OnToggled(int tab, bool on) {
  // A tab's own toggle hides its mark; on, it takes the text to the tab's section.
  if (tab == _currentFakeItem) SetMark(NONE);
  if (!on) return;
  const std::vector<double> values = SectionValues();
  if (tab >= std::ssize(values)) return;
  // Section values run from 1 at the top, the scroll fraction from 0, so 0.6 becomes 0.4.
  _text.ScrollTo(*this, 1 - values[tab], SCROLL_SECONDS);
}

void RulePanelWithTabToggleGroupItem::SetToggled(int tab) {
  const int was = _toggled;
  _toggled = tab;
  GetNode().Set("toggledIndex", tab);
  if (was != NONE && was != tab) OnToggled(was, false);
}

void RulePanelWithTabToggleGroupItem::SetMark(int tab) {
  _currentFakeItem = tab;
  GetNode().Set("markIndex", tab);
}

std::vector<double> RulePanelWithTabToggleGroupItem::SectionValues() const {
  std::vector<double> values;
  const Value sectionValues = GetNode().Get("sectionValues");
  if (const auto* list = std::get_if<Value::List>(&sectionValues.GetData())) {
    for (const Value& value : *list) values.push_back(value.AsDouble());
  }
  return values;
}

void RulePanelWithTabToggleGroupItem::Evaluate() {
  if (_tabCount == 0) return;
  const int marked = MarkAt(Thresholds(SectionValues()), ScrollValue(), NONE);
  // Where no tab passes, the toggles and the mark stay as they are.
  if (marked == NONE) return;
  // Goes before the comparison, as turning a toggle off can clear the mark, which then has to be
  // set again.
  SetToggled(NONE);
  if (marked != _currentFakeItem) SetMark(marked);
}

}  // namespace quenby
