#include <gmock/gmock.h>

#include "app/info/rule_panels.h"
#include "app/info/text_panel_with_toggle_tab_item.h"
#include "engine/ui/scenes.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using testing::ElementsAre;

TEST(TextPage, ReadsItsPartOfMarkdown) {
  using enum TextBlock::Kind;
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
    for (int line = 0; line < 60; ++line) longText += "A line.\n\n";
    panel.SetPages(ParsePages(longText));
    panel.Init(0);
    panel.Show();
    app.Settle();
    EXPECT_EQ(panel.GetNode().Get("panelHeight").AsDouble(), 980);
  });
}

}  // namespace
}  // namespace quenby
