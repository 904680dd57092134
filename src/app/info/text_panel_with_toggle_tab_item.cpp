/*
 * Holds groups of pages with a selected tab for each, and sends the selection to the node's
 * properties. Taps and Init both end in UpdateTextInfo, which corrects the index, stores it, draws
 * if the panel is shown and calls the callback. OnEnable draws too, which brings in choices made
 * while the panel was hidden.
 */
#include "app/info/text_panel_with_toggle_tab_item.h"

#include "app/sound/sound_manager.h"
#include "engine/core/log.h"

namespace quenby {

TextPanelWithToggleTabItem::TextPanelWithToggleTabItem(Node node) : ClosablePanel(node) {
  node.On("tabTapped", *this, [this](const Value::List& arguments) {
    SoundManager::PlayButtonTapSound();
    UpdateTextInfo(arguments[0].AsInt());
  });
  node.On("groupTapped", *this, [this](const Value::List& arguments) {
    SoundManager::PlayButtonTapSound();
    _currentGameIndex = arguments[0].AsInt();
    // The group has already been switched, so this is the tab remembered for the new group.
    UpdateTextInfo(CurrentIndex());
  });
}

void TextPanelWithToggleTabItem::SetPages(std::vector<TextPage> pages) {
  SetGroups({{.pages = std::move(pages)}});
}

void TextPanelWithToggleTabItem::SetGroups(std::vector<Group> groups) {
  if (!Expect(!groups.empty(), "a tabbed panel needs a group")) return;
  _groups = std::move(groups);
  // ShownGroup() indexes this list and _groups alike, so their lengths must match, and an old
  // group index must not outlive them.
  _currentIndex.assign(_groups.size(), 0);
  _currentGameIndex = NO_GROUPS;
  std::vector<std::string> names;
  for (const Group& group : _groups) names.push_back(group.name);
  GetNode().Set("groups", names);
}

void TextPanelWithToggleTabItem::Init(int index, std::function<void(int)> valueChangeCallBack,
                                      int gameIndex) {
  // NO_GROUPS passes and is read as group 0 by ShownGroup(). Other values out of range become 0:
  // with three groups, 2 stays and 3 turns into 0.
  _currentGameIndex = gameIndex >= NO_GROUPS && gameIndex < std::ssize(_groups) ? gameIndex : 0;
  _onValueChangeCallBack = std::move(valueChangeCallBack);
  UpdateTextInfo(index);
}

void TextPanelWithToggleTabItem::UpdateTextInfo(int index) {
  if (index < 0 || index >= std::ssize(_groups[ShownGroup()].pages)) index = 0;
  _currentIndex[ShownGroup()] = index;
  // Setting a page is slow, so a hidden panel leaves it until it shows.
  if (GetNode().IsShown()) Draw();
  if (_onValueChangeCallBack) _onValueChangeCallBack(index);
}

void TextPanelWithToggleTabItem::Draw() {
  const std::vector<TextPage>& pages = _groups[ShownGroup()].pages;
  std::vector<std::string> titles;
  for (const TextPage& page : pages) titles.push_back(page.title);
  const Node& node = GetNode();
  node.Set("groupIndex", ShownGroup());
  node.Set("showsLoneTab", _groups[ShownGroup()].showsLoneTab);
  node.Set("tabs", titles);
  node.Set("tabIndex", CurrentIndex());
  // A group without pages still has tab index 0, so an empty page takes the place of an element
  // that does not exist.
  node.Set("blocks", ToValue(pages.empty() ? TextPage{} : pages[CurrentIndex()]));
  ScrollTo(0);
}

}  // namespace quenby
