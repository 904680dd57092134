#include "table/betting/button_group.h"

#include <gmock/gmock.h>

#include <map>

#include "lab/screen.h"
#include "support/stage.h"

namespace quenby {
namespace {

TEST(ButtonGroup, AButtonKeepsItsPlaceWhileOthersComeAndGo) {
  RunOnStage(
      "Item { width: 1500; height: 104; ActionBar { id: bar } }", [](lab::Driver& app, Node stage) {
        ButtonGroup buttons(stage.Find("bar"), [](Decimal) { return true; });
        const ButtonSlots slots{"insure", "surrender", "split", "double", "stand", "hit decline"};
        const std::vector<std::vector<std::string>> offers{
            {"insure", "decline"},
            {"surrender", "split", "double", "stand", "hit"},
            {"surrender", "double", "stand", "hit"},
            {"stand", "hit"},
            {"double", "stand"},
        };
        std::map<std::string, double> places;
        for (const auto& offer : offers) {
          std::vector<Choice> choices;
          for (const std::string& name : offer) choices.push_back({name, name, [] {}});
          buttons.Show(slots, choices);
          app.Wait(0.1);
          for (const std::string& name : offer) {
            const double x = stage.Find(name).WorldPosition().x;
            const auto [place, isNew] = places.try_emplace(name, x);
            EXPECT_EQ(place->second, x) << name << " moved";
          }
        }
        // The main choices share the place at the right.
        EXPECT_EQ(places["hit"], places["decline"]);
        for (const auto& [name, x] : places) EXPECT_LE(x, places["hit"]) << name;
      });
}

// A caption too long for one line does not leave its neighbour at another size.
TEST(ButtonGroup, ButtonsSideBySideWriteAtOneSize) {
  RunOnStage(
      "Item { width: 420; height: 88; ActionBar { id: bar } }", [](lab::Driver& app, Node stage) {
        ButtonGroup buttons(stage.Find("bar"), [](Decimal) { return true; });
        for (const char* longer : {"Bet Match Down", "Bet Match Up", "Bet the Bust"}) {
          buttons.Show({"no", "bet"}, {{"no", "No Match Down", [] {}}, {"bet", longer, [] {}}});
          app.Wait(0.1);
          EXPECT_THAT(lab::UnevenButtons(), testing::IsEmpty()) << longer;
        }
      });
}

TEST(ButtonGroup, ABetSaysWhatItCosts) {
  const std::pair<Decimal, const char*> CASES[]{
      {25, "Insurance 25"}, {Decimal(25) / 2, "Insurance 12.5"}, {250'000, "Insurance 250K"}};
  for (const auto& [cost, caption] : CASES) {
    EXPECT_EQ(Choice::Bet("insure", "Insurance", cost, [] {}).caption, caption);
  }
}

}  // namespace
}  // namespace quenby
