// Pages of prose behind tabs (TabbedTextPanel.qml): rules sheets and variant choosers. The tabs
// may come in groups, each of which remembers its own selection. It starts hidden.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/info/text_page.h"
#include "app/widgets/closable_panel.h"

namespace quenby {

class TextPanelWithToggleTabItem : public ClosablePanel {
 public:
  static constexpr int NO_GROUPS = -1;

  struct Group {
    std::string name;
    std::vector<TextPage> pages;
    // A single page still has its tab.
    bool showsLoneTab = false;
  };

  explicit TextPanelWithToggleTabItem(Node node);

  // Its content, to be given before Init.
  void SetPages(std::vector<TextPage> pages);
  void SetGroups(std::vector<Group> groups);

  // Selects tab `index` of group `gameIndex`. The callback hears of every selection, this one too.
  void Init(int index, std::function<void(int)> valueChangeCallBack = {},
            int gameIndex = NO_GROUPS);
  // Selects a tab of the shown group; one out of range is the first.
  void UpdateTextInfo(int index);
  int CurrentIndex() const { return _currentIndex[ShownGroup()]; }
  int CurrentGameIndex() const { return _currentGameIndex; }

  // From 0, the top, to 1.
  void ScrollTo(double value) { _textScroll.SetFraction(value); }
  void ScrollListTabItemsTo(double value) { _tabScroll.SetFraction(value); }

 protected:
  void OnEnable() override { Draw(); }

 private:
  int ShownGroup() const { return _currentGameIndex == NO_GROUPS ? 0 : _currentGameIndex; }
  void Draw();

  ScrollView _textScroll = Find<ScrollView>("textScroll");
  ScrollView _tabScroll = Find<ScrollView>("tabScroll");
  std::vector<Group> _groups{1};
  std::vector<int> _currentIndex{0};
  int _currentGameIndex = NO_GROUPS;
  std::function<void(int)> _onValueChangeCallBack;
};

}  // namespace quenby
