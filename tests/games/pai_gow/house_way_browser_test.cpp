#include <gmock/gmock.h>

#include "engine/ui/controls.h"
#include "engine/ui/scenes.h"
#include "games/pai_gow/house_way_panel.h"
#include "games/pai_gow/house_way_selection_panel.h"
#include "games/pai_gow/pai_gow_settings.h"
#include "support/app_test.h"

namespace quenby {
namespace {

// The marks scroll each way's rules to their kind of hand, a second tap keeps the mark, and the way
// confirmed becomes the dealer's, named on its row of the settings.
TEST(HouseWayBrowser, ScrollsToEachKindOfHandAndChoosesTheWay) {
  RunApp({.table = "PaiGowPoker"}, [](lab::Driver& app) {
    app.Play({"settings"});
    EXPECT_TRUE(app.Shows("Minesota"));
    EXPECT_FALSE(app.Shows("Las Vegas v1"));
    app.Play({"optionDealersHouseWay", "tab5"});
    EXPECT_TRUE(app.Shows("House Way for casinos in Atlantic City."));
    auto& panel = Scenes::Popup<PaigowPokerHouseWaySelectionPanel>("HouseWayBrowser");
    const ScrollView text = panel.GetNode().Find<ScrollView>("textScroll");
    const auto scrolledTo = [&](const std::string& mark) {
      app.Play({mark});
      return text.Fraction();
    };

    const double twoPair = scrolledTo("mark3");
    const double fullHouse = scrolledTo("mark7");
    const double straightFlush = scrolledTo("mark9");
    EXPECT_LT(0, twoPair);
    EXPECT_LT(twoPair, fullHouse);
    EXPECT_LT(fullHouse, straightFlush);
    // A royal flush is set under the straight flush's rules.
    EXPECT_DOUBLE_EQ(scrolledTo("mark10"), straightFlush);
    EXPECT_EQ(panel.CurrentRuleMark(), 10);

    // Another way keeps the kind of hand in view: its rules show from the top, and the marks
    // take them to the kind of hand a twentieth of a second later.
    app.Tap("tab0");
    EXPECT_EQ(panel.CurrentIndex(), 0);
    EXPECT_DOUBLE_EQ(text.Fraction(), 0);
    app.Wait(0.04);
    EXPECT_DOUBLE_EQ(text.Fraction(), 0);
    app.Wait(0.02);
    const double minesota = text.Fraction();
    EXPECT_GT(minesota, 0.5);
    EXPECT_DOUBLE_EQ(scrolledTo("mark10"), minesota);
    EXPECT_EQ(panel.CurrentRuleMark(), 10);

    app.Play({"tab6", "confirm"});
    EXPECT_FALSE(panel.IsShowing());
    EXPECT_EQ(PaiGowSettings::HouseWay().Index(), 6);
    EXPECT_EQ(PaiGowSettings::TrainModeRule().Index(), 0);
    EXPECT_TRUE(app.Shows("Las Vegas v1"));
  });
}

// Both browsers store the way tapped at once, so that it stays if the app goes down with the
// browser open; closing without choosing stores back the way in force, and choosing keeps the tap.
TEST(HouseWayBrowser, StoresTheTapAtOnceAndTheWayInForceOnClose) {
  struct Case {
    const char* row;
    ChoiceOption option;
    double pageAt;  // where the row is in reach on the page of options
  };
  for (const Case& c : {Case{"optionDealersHouseWay", PaiGowSettings::HouseWay(), 0},
                        Case{"optionTrainModeRule", PaiGowSettings::TrainModeRule(), 1}}) {
    SCOPED_TRACE(c.row);
    RunApp({.table = "PaiGowPoker"}, [&c](lab::Driver& app) {
      app.Play({"settings"});
      app.Scroll("optionPage", c.pageAt);
      app.Play({c.row, "tab3"});
      EXPECT_EQ(c.option.Index(), 3);
      EXPECT_TRUE(app.Shows("Great Britain"));
      app.Play({"close"});
      EXPECT_EQ(c.option.Index(), 0);
      EXPECT_FALSE(app.Shows("Great Britain"));
      app.Play({c.row, "tab3", "tab5", "confirm"});
      EXPECT_EQ(c.option.Index(), 5);
      app.Play({c.row, "tab2", "close"});
      EXPECT_EQ(c.option.Index(), 5);
      EXPECT_TRUE(app.Shows("Atlantic City"));
    });
  }
}

// The eleventh tab is the simple strategy: the marks leave its text where it is, and it can be
// chosen for the dealer like any way.
TEST(HouseWayBrowser, OffersTheSimpleStrategy) {
  RunApp({.table = "PaiGowPoker"}, [](lab::Driver& app) {
    app.Play({"settings", "optionDealersHouseWay"});
    app.Scroll("tabScroll", 1);
    app.Play({"tab10"});
    EXPECT_TRUE(app.Shows("House Way for Simple strategy."));
    auto& panel = Scenes::Popup<PaigowPokerHouseWaySelectionPanel>("HouseWayBrowser");
    const ScrollView text = panel.GetNode().Find<ScrollView>("textScroll");
    app.Play({"mark7"});
    EXPECT_EQ(panel.CurrentRuleMark(), 7);
    EXPECT_DOUBLE_EQ(text.Fraction(), 0);
    app.Play({"confirm"});
    EXPECT_EQ(PaiGowSettings::HouseWay().Index(), 10);
    EXPECT_TRUE(app.Shows("Simple Strategy"));
  });
}

// The panel lights the best five of the seven as dealt: the joker when the card it plays as is
// one of them, and not when it stands outside.
TEST(HouseWayPanel, LightsTheBestFiveWithTheJokerWhereItPlays) {
  using testing::UnorderedElementsAre;
  const auto lit = [](CardIds seven) {
    const HouseWaySetting setting = SetHouseWay(PaiGowAiType::Canterbury, {seven[0], seven[1]},
                                                CardIds(seven.begin() + 2, seven.end()));
    return HouseWayLitCards(setting, seven);
  };
  // Joker, 5 6 7 8, a king and a two: the joker makes the straight.
  EXPECT_THAT(lit({52, 16, 21, 26, 31, 48, 7}), UnorderedElementsAre(52, 16, 21, 26, 31));
  // Kings full of queens: the joker, an ace beside them, is left dark.
  EXPECT_THAT(lit({48, 52, 49, 50, 44, 45, 7}), UnorderedElementsAre(48, 49, 50, 44, 45));
}

}  // namespace
}  // namespace quenby
