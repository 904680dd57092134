/*
 * Parses small markdown texts and drives the tabbed text panel in a running app. ParsePages turns
 * a text into titled pages of blocks; a panel takes them through SetPages or SetGroups, then needs
 * Init with the tab to open on, Show, and a settled screen before it is looked at.
 * FirstTableColumns reads the laid-out widths back from the panel's nodes. The last test walks the
 * tables themselves and checks the pages loaded for their games.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "app/catalogue/game_catalogue.h"
#include "app/info/rule_panels.h"
#include "app/info/text_page.h"
#include "app/info/text_panel_with_toggle_tab_item.h"
#include "engine/ui/scenes.h"
#include "launch/launch.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using testing::ElementsAre;

TEST(TextPage, ReadsItsPartOfMarkdown) {
  using enum TextBlock::Kind;
  // Each "# " line opens a page. A single line break inside a paragraph or bullet becomes a space,
  // even between bold marks, while a blank line starts a new block. The row of dashes gives no
  // block of its own.
  const std::vector<TextPage> pages = ParsePages(
      "# Play\nBet **the\nante**.\n\nThen wait.\n## Turn\n- Check\n  or bet\n- Fold\n"
      "# Pays\n| Hand | Pays |\n|---|--:|\n| Flush | 6 |\n\n| Bet | |\n");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1].title, "Pays");
  EXPECT_EQ(pages[0].blocks, (std::vector<TextBlock>{{Paragraph, {"Bet <b>the ante</b>."}},
                                                     {Paragraph, {"Then wait."}},
                                                     {Heading, {"Turn"}},
                                                     {Bullet, {"Check or bet"}},
                                                     {Bullet, {"Fold"}}}));
  // The blank line ends the first table, so the lone Bet row becomes the head of a second one, and
  // its empty cell is kept.
  EXPECT_EQ(pages[1].blocks, (std::vector<TextBlock>{{TableHead, {"Hand", "Pays"}},
                                                     {TableRow, {"Flush", "6"}},
                                                     {TableHead, {"Bet", ""}}}));
}

TEST(TabbedTextPanel, EachGroupRemembersItsTab) {
  RunApp({}, [](lab::Driver& app) {
    auto& panel = Scenes::Popup<TextPanelWithToggleTabItem>("TabbedTextPanel");
    panel.SetGroups({{"Fruit", ParsePages("# A\nApple\n# B\nBanana")},
                     {"Trees", ParsePages("# E\nElm\n# F\nFir\n# O\nOak")}});
    std::vector<int> heard;
    // Opens tab 2 of group 1, Oak. The callback then hears each page chosen: 2 on opening, 0 for
    // group0, 1 for tab1, 2 as group1 comes back to Oak, and 0 for index 3, which is past the
    // three pages of Trees.
    panel.Init(
        2, [&](int index) { heard.push_back(index); }, 1);
    panel.Show();
    app.Settle();
    EXPECT_TRUE(app.Shows("Oak"));

    app.Play({"group0", "tab1"});
    EXPECT_TRUE(app.Shows("Banana"));
    app.Play({"group1"});
    EXPECT_TRUE(app.Shows("Oak"));
    EXPECT_EQ(panel.CurrentGameIndex(), 1);

    panel.UpdateTextInfo(3);
    EXPECT_THAT(heard, ElementsAre(2, 0, 1, 2, 0));
    app.Play({"close"});
    EXPECT_FALSE(panel.IsShowing());
  });
}

// The widths of the cells of the first table on the panel's page, from its head down.
std::vector<double> FirstTableColumns(const Node& panel) {
  for (const Node& block : panel.Find("pageText").Children()) {
    const std::vector<Node> parts = block.Children();
    // The cells are read from a block's third child. A block without one, or with a single cell
    // there, is passed over; an empty result means that no table was found.
    if (parts.size() < 3) continue;
    std::vector<double> widths;
    for (const Node& cell : parts[2].Children()) widths.push_back(cell.Size().x);
    if (widths.size() > 1) return widths;
  }
  return {};
}

// A table's columns follow its own cells, whatever page was shown before: a table with long
// captions under the same place on another page left its widths behind.
TEST(TabbedTextPanel, SizesATableByItsOwnCellsAfterAnotherPage) {
  RunApp({}, [](lab::Driver& app) {
    auto& panel = Scenes::Popup<TextPanelWithToggleTabItem>("TabbedTextPanel");
    panel.SetPages(
        ParsePages("# Wide\nAbout.\n\n| Hand | Paid when the dealer wins | Paid when you win |\n"
                   "|---|--:|--:|\n| Four | 25 | 25 |\n"
                   "# Narrow\nAbout.\n\n| Kept | A | B | C |\n|---|--:|--:|--:|\n"
                   "| Aces | 15 to 1 | 30 to 1 | 300 to 1 |\n"));
    // Opens straight on Narrow, so these widths are taken before Wide has been shown.
    panel.Init(1);
    panel.Show();
    app.Settle();
    const std::vector<double> fresh = FirstTableColumns(panel.GetNode());
    ASSERT_EQ(fresh.size(), 4u);

    app.Play({"tab0", "tab1"});
    const std::vector<double> after = FirstTableColumns(panel.GetNode());
    ASSERT_EQ(after.size(), 4u);
    for (size_t column = 0; column < 4; ++column) EXPECT_NEAR(after[column], fresh[column], 0.5);
  });
}

// A panel that fits its text leaves no empty band at its foot, and a text longer than the screen
// scrolls in the full panel.
TEST(TabbedTextPanel, FitsItsTextUpToTheFullPanel) {
  RunApp({}, [](lab::Driver& app) {
    app.Play({"gameMenu", "about"});
    const Node about = Scenes::Popup<AboutPanel>("TabbedTextPanel").GetNode();
    EXPECT_LT(about.Get("panelHeight").AsDouble(), 900);
    EXPECT_TRUE(app.Shows("EB Garamond"));
    app.Play({"close", "close"});

    auto& panel = Scenes::Popup<TextPanelWithToggleTabItem>("TabbedTextPanel");
    panel.GetNode().Set("fitsText", true);
    std::string longText = "# Long\n";
    // The blank line after each makes sixty paragraphs; a single break would join them into one.
    for (int line = 0; line < 60; ++line) longText += "A line.\n\n";
    panel.SetPages(ParsePages(longText));
    panel.Init(0);
    panel.Show();
    app.Settle();
    EXPECT_EQ(panel.GetNode().Get("panelHeight").AsDouble(), 980);
  });
}

// A table that shows the jackpot in its top bar explains it among its rules.
TEST(GameRules, EveryTableWithAJackpotHasATopicOnIt) {
  RunApp({}, [](lab::Driver& app) {
    int withJackpot = 0;
    for (const std::string& scene : TableNames()) {
      SCOPED_TRACE(scene);
      app.Open(scene);
      app.Settle();
      if (!app.CanTap("jackpotPanel")) continue;
      ++withJackpot;
      const std::vector<TextPage> pages = LoadGamePages(*Utility::GetGameTypeFromSceneName(scene));
      EXPECT_TRUE(std::ranges::any_of(pages, [](const TextPage& page) {
        return page.title == "Jackpot" && !page.blocks.empty();
      }));
    }
    // Without this count a renamed panel would skip each table, and the test would pass having
    // checked none.
    EXPECT_GT(withJackpot, 10) << "the jackpot panel is no longer found by its name";
  });
}

}  // namespace
}  // namespace quenby
