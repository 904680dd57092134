#include <gmock/gmock.h>

#include "engine/ui/controls.h"
#include "engine/ui/scenes.h"
#include "games/pai_gow/introduction_panel.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using Group = RulePanelWithTabToggleGroupItem;

// Each tab is marked from halfway to the next tab's section; the last from its own section. Where
// no tab has come into view, the mark stays where it was.
TEST(SectionTabs, MarkTheFirstTabWhoseSectionIsInView) {
  const std::vector<double> thresholds = Group::Thresholds({1, 0.6, 0.2});
  EXPECT_THAT(thresholds, testing::ElementsAre(0.8, testing::DoubleEq(0.4), 0.2));
  struct Case {
    double scrollValue;
    int current;
    int marked;
  };
  for (const Case& c : {Case{0.5, 0, 1}, Case{0.9, 2, 0}, Case{1, Group::NONE, 0}, Case{0.1, 1, 1},
                        Case{0.1, Group::NONE, Group::NONE}, Case{0.2, 2, 2}, Case{0.21, 0, 2}}) {
    SCOPED_TRACE(c.scrollValue);
    EXPECT_EQ(Group::MarkAt(thresholds, c.scrollValue, c.current), c.marked);
  }
}

// The introduction opens from the table's settings at its first section. A tab tapped takes the
// text to its section over a fifth of a second and the mark follows the text there; the text
// scrolled by hand moves the mark back, and no toggle stays on.
TEST(PaiGowIntroduction, ItsTabsScrollTheTextAndFollowIt) {
  RunApp({.table = "PaiGowPoker"}, [](lab::Driver& app) {
    app.Play({"settings", "optionHowToPlay"});
    auto& panel = Scenes::Popup<PaigowIntroductionPanel>("PaiGowIntroduction");
    ASSERT_TRUE(panel.IsShowing());
    EXPECT_TRUE(app.Shows("How to play Pai Gow Poker"));
    Group& tabs = panel.Tabs();
    EXPECT_EQ(tabs.MarkedTab(), 0);
    EXPECT_DOUBLE_EQ(tabs.ScrollValue(), 1);

    app.Tap("section5");
    EXPECT_EQ(tabs.ToggledTab(), 5);
    app.Wait(0.1);
    const double halfway = tabs.ScrollValue();
    EXPECT_LT(halfway, 1);
    app.Wait(0.15);
    EXPECT_LT(tabs.ScrollValue(), halfway);
    EXPECT_EQ(tabs.MarkedTab(), 5);
    EXPECT_EQ(tabs.ToggledTab(), Group::NONE);
    const double houseWay = tabs.ScrollValue();

    // Back at the top; then halfway down, a later section than the first; then at the very foot,
    // where no section is below the scroll and the mark stays where it was.
    app.Scroll("sectionText", 0);
    app.Wait(0.05);
    EXPECT_EQ(tabs.MarkedTab(), 0);
    app.Scroll("sectionText", 0.5);
    app.Wait(0.05);
    const int halfwayDown = tabs.MarkedTab();
    EXPECT_GT(halfwayDown, 0);
    EXPECT_LT(halfwayDown, 8);
    app.Scroll("sectionText", 1);
    app.Wait(0.05);
    EXPECT_EQ(tabs.MarkedTab(), halfwayDown);
    app.Tap("section5");
    app.Wait(0.3);
    EXPECT_DOUBLE_EQ(tabs.ScrollValue(), houseWay);
    EXPECT_EQ(tabs.MarkedTab(), 5);
    // The text has room below it for the last section to come up to the top.
    app.Tap("section8");
    app.Wait(0.3);
    EXPECT_GT(tabs.ScrollValue(), 0);
    EXPECT_EQ(tabs.MarkedTab(), 8);

    app.Tap("close");
    app.Wait(0.6);
    EXPECT_FALSE(panel.IsShowing());
  });
}

}  // namespace
}  // namespace quenby
