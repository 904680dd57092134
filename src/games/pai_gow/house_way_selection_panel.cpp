#include "games/pai_gow/house_way_selection_panel.h"

#include <array>
#include <utility>
#include <vector>

#include "app/sound/sound_manager.h"
#include "engine/ui/scenes.h"
#include "games/pai_gow/house_way/house_way.h"
#include "games/pai_gow/house_way_names.h"

namespace quenby {
namespace {

struct RuleMark {
  const char* name;
  const char* heading;  // where the rules set that kind of hand
};

// A royal flush is set as any straight flush, under the same heading.
constexpr std::array<RuleMark, PaigowPokerHouseWaySelectionPanel::RULE_MARK_COUNT> RULE_MARKS{{
    {"No pair", "No Pair"},
    {"One pair", "One Pair"},
    {"Two pair", "Two Pair"},
    {"Three of a kind", "Three of a Kind"},
    {"Straight", "Straight"},
    {"Flush", "Flush"},
    {"Full house", "Full House"},
    {"Four of a kind", "Four of a Kind"},
    {"Straight flush", "Straight Flush"},
    {"Royal flush", "Straight Flush"},
}};

}  // namespace

std::vector<TextPage> PaigowPokerHouseWaySelectionPanel::WayPages() {
  std::vector<TextPage> pages = LoadGamePages(GameType::PAI_GOW_POKER, "house_ways.md");
  pages.resize(WAY_CHOICE_COUNT);
  for (int way = 0; way < WAY_CHOICE_COUNT; ++way) {
    TextPage& page = pages[way];
    page.title = PaiGowHouseWayNames::Get(way);
    page.blocks.insert(page.blocks.begin(),
                       TextBlock{TextBlock::Kind::Heading, {DetailedHouseWayTitle(way)}});
  }
  return pages;
}

namespace {

int AnchorBlock(const TextPage& page, int mark) {
  if (mark < 1 || mark > std::ssize(RULE_MARKS)) return -1;
  for (int block = 0; block < std::ssize(page.blocks); ++block) {
    const TextBlock& b = page.blocks[block];
    if (b.kind == TextBlock::Kind::Heading && b.cells.at(0) == RULE_MARKS[mark - 1].heading) {
      return block;
    }
  }
  return -1;
}

}  // namespace

std::string DetailedHouseWayTitle(int way) {
  return "House Way for " + PaiGowHouseWayNames::Detailed(way) + ".";
}

PaigowPokerHouseWaySelectionPanel::PaigowPokerHouseWaySelectionPanel(Node node)
    : TextPanelWithToggleTabItem(node) {
  std::vector<std::string> marks;
  for (const RuleMark& mark : RULE_MARKS) marks.emplace_back(mark.name);
  node.Set("marks", marks);
  SetPages(_pages);
  node.On("markTapped", *this,
          [this](const Value::List& arguments) { OnClickRuleMarkToggle(arguments[0].AsInt()); });
  OnClick("confirm", [this] {
    SoundManager::PlayButtonTapSound();
    if (_onChosen) _onChosen();
    Dissmiss();
  });
  // Closed without choosing: back to the way in force, which its owner hears again.
  OnClick("close", [this] {
    UpdateTextInfo(_wayInForce);
    UpdateRuleMarkToggleGroup();
  });
}

void PaigowPokerHouseWaySelectionPanel::Open(const std::string& title, int way,
                                             std::function<void(int)> onTapped,
                                             std::function<void()> onChosen) {
  auto& panel = Scenes::Popup<PaigowPokerHouseWaySelectionPanel>("HouseWayBrowser");
  // The names may have come from the cloud since the panel was made.
  panel._pages = WayPages();
  panel.SetPages(panel._pages);
  panel.GetNode().Set("title", title);
  panel._onChosen = std::move(onChosen);
  panel._wayInForce = way;
  panel.GetNode().BringToFront();
  panel.Show();
  panel.Init(way, [&panel, onTapped = std::move(onTapped)](int index) {
    if (onTapped) onTapped(index);
    // A tab's rules show first; the marks follow them a moment later.
    panel.After(MARKS_LAG, [&panel] { panel.UpdateRuleMarkToggleGroup(); });
  });
  panel.UpdateRuleMarkToggleGroup();
}

void PaigowPokerHouseWaySelectionPanel::OnClickRuleMarkToggle(int index) {
  SoundManager::PlayButtonTapSound();
  _currentRuleMarkIndex = index;
  UpdateRuleMarkToggleGroup();
}

void PaigowPokerHouseWaySelectionPanel::UpdateRuleMarkToggleGroup() {
  GetNode().Set("markIndex", _currentRuleMarkIndex);
  const int anchor =
      _currentRuleMarkIndex == 0 ? -1 : AnchorBlock(_pages[CurrentIndex()], _currentRuleMarkIndex);
  // A way without the heading leaves the text where it is.
  if (_currentRuleMarkIndex != 0 && anchor < 0) return;
  GetNode().Set("anchorBlock", anchor);
  GetNode().Set("anchorSerial", ++_anchorSerial);
}

}  // namespace quenby
