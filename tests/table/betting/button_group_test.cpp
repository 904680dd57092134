/*
 * Stages an ActionBar, drives it through a ButtonGroup and checks what a player would find: where
 * buttons stand, how large and bright they are, and whether they take taps. A staged test shows
 * choices by name, lets time run with app.Wait and looks the buttons up under the same names.
 * Several tests call Show again on one group to see what carries over from the choices before.
 * Where a fade runs, the waits fall inside it or past its end. The caption test at the end needs
 * no stage.
 */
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
        // The last slot holds two names parted by a space, which gives both the same place; no
        // offer below has both at once.
        const ButtonSlots slots{"insure", "surrender", "split", "double", "stand", "hit decline"};
        // Names come back among different neighbours: the last offer drops "hit", and "stand" must
        // not slide into the free place.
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
            // try_emplace stores x only at a name's first showing and otherwise hands back the
            // stored one. So "stand", first seen in the second offer, is compared with that place
            // in the three offers after it.
            const auto [place, isNew] = places.try_emplace(name, x);
            EXPECT_EQ(place->second, x) << name << " moved";
          }
        }
        // The main choices share the place at the right.
        EXPECT_EQ(places["hit"], places["decline"]);
        for (const auto& [name, x] : places) EXPECT_LE(x, places["hit"]) << name;
      });
}

// Fold stands clear of the right-hand places, yet within the room that the bar is given, as
// beside the chip bar: a tap on a chip never lands on it.
TEST(ButtonGroup, FoldStaysWithinTheRoomBesideTheChips) {
  RunOnStage("Item { width: 1500; height: 104; ActionBar { id: bar; room: 572 } }",
             [](lab::Driver& app, Node stage) {
               ButtonGroup buttons(stage.Find("bar"), [](Decimal) { return true; });
               for (const size_t others : {0, 1, 2, 3}) {
                 std::vector<Choice> choices{Choice::Fold([] {})};
                 for (size_t i = 0; i < others; ++i)
                   choices.push_back({"b" + std::to_string(i), "Play", [] {}});
                 buttons.Show(choices);
                 app.Wait(0.1);
                 // The room is the right-hand 572 of the bar's 1500, so Fold may start no further
                 // left than 928, even with three other buttons beside it.
                 EXPECT_GE(stage.Find("fold").Get("x").AsDouble(), 1500 - 572) << others;
               }
             });
}

// A caption too long for one line does not leave its neighbour at another size.
TEST(ButtonGroup, ButtonsSideBySideWriteAtOneSize) {
  RunOnStage(
      "Item { width: 420; height: 88; ActionBar { id: bar } }", [](lab::Driver& app, Node stage) {
        ButtonGroup buttons(stage.Find("bar"), [](Decimal) { return true; });
        // Only the second caption changes, so its neighbour's size is tested against three
        // different lengths.
        for (const char* longer : {"Bet Match Down", "Bet Match Up", "Bet the Bust"}) {
          buttons.Show({"no", "bet"}, {{"no", "No Match Down", [] {}}, {"bet", longer, [] {}}});
          app.Wait(0.1);
          EXPECT_THAT(lab::UnevenButtons(), testing::IsEmpty()) << longer;
        }
      });
}

// A guess stands lit and the other dimmed, and neither takes a tap; the next group is bright and
// hears again.
TEST(ButtonGroup, DimmedChoicesKeepTheLitOneBrightAndTakeNoTap) {
  RunOnStage("Item { width: 1500; height: 104; ActionBar { id: bar } }",
             [](lab::Driver& app, Node stage) {
               ButtonGroup buttons(stage.Find("bar"), [](Decimal) { return true; });
               int taps = 0;
               const ButtonSlots slots{"lower", "higher"};
               // Builds the choices afresh for each call, with both callbacks raising the one
               // counter, so a tap that gets through on either button shows.
               const auto guesses = [&] {
                 return std::vector<Choice>{{"lower", "Lower", [&] { ++taps; }},
                                            {"higher", "Higher", [&] { ++taps; }}};
               };
               const auto opacity = [&](const char* name) {
                 return stage.Find(name).Get("opacity").AsDouble();
               };
               buttons.ShowDimmed(slots, guesses(), "higher");
               app.Wait(0.1);
               EXPECT_DOUBLE_EQ(opacity("higher"), 1);
               EXPECT_LT(opacity("lower"), 0.5);
               app.Tap("higher");
               app.Tap("lower");
               EXPECT_EQ(taps, 0);
               buttons.Show(slots, guesses());
               app.Wait(0.1);
               EXPECT_DOUBLE_EQ(opacity("lower"), 1);
               app.Tap("lower");
               // Exactly 1 also shows that the two taps made while dimmed were not just held back,
               // which would give 3.
               EXPECT_EQ(taps, 1);
             });
}

// A group that fades in rises at its own pace, and the next group stands at once.
TEST(ButtonGroup, FadesInOverItsTimeAndTheNextGroupStandsAtOnce) {
  RunOnStage("Item { width: 1500; height: 104; ActionBar { id: bar } }",
             [](lab::Driver& app, Node stage) {
               ButtonGroup buttons(stage.Find("bar"), [](Decimal) { return true; });
               const Node bar = stage.Find("bar");
               buttons.Show({{"check", "Check", [] {}}});
               buttons.FadeIn(0.5);
               // Half of the fade's 0.5 s; the wide bounds ask only that the bar is well under
               // way, not for an exact curve.
               app.Wait(0.25);
               EXPECT_GT(bar.Alpha(), 0.3);
               EXPECT_LT(bar.Alpha(), 0.7);
               buttons.Show({{"bet", "Bet", [] {}}});
               // Checked with no wait in between, so Show itself must end the fade that is still
               // running.
               EXPECT_DOUBLE_EQ(bar.Alpha(), 1);
               buttons.Show({{"check", "Check", [] {}}});
               buttons.FadeIn(0.5);
               app.Wait(0.6);
               EXPECT_DOUBLE_EQ(bar.Alpha(), 1);
             });
}

// A group taken away is clear and deaf at once, and goes at the end of its time unless another
// group is shown first.
TEST(ButtonGroup, FadesAwayDeafToTapsUnlessAnotherGroupComes) {
  RunOnStage("Item { width: 1500; height: 104; ActionBar { id: bar } }",
             [](lab::Driver& app, Node stage) {
               ButtonGroup buttons(stage.Find("bar"), [](Decimal) { return true; });
               const Node bar = stage.Find("bar");
               const auto shown = [&] { return static_cast<bool>(stage.FindOptional("check")); };
               buttons.Show({{"check", "Check", [] {}}});
               app.Wait(0.1);
               buttons.FadeAway(0.2);
               EXPECT_DOUBLE_EQ(bar.Alpha(), 0);
               EXPECT_FALSE(buttons.Offers("check"));
               EXPECT_FALSE(app.CanTap("check"));
               // At 0.1 s of 0.2 the button still exists, though clear and deaf; the next wait
               // brings the total to 0.25 s, when it must be gone.
               app.Wait(0.1);
               EXPECT_TRUE(shown());
               app.Wait(0.15);
               EXPECT_FALSE(shown());
               buttons.Show({{"check", "Check", [] {}}});
               buttons.FadeAway(0.2);
               buttons.Show({{"bet", "Bet", [] {}}});
               // Runs past the 0.2 s of the earlier FadeAway: had Show left that removal pending,
               // it would take "bet" away here.
               app.Wait(0.3);
               EXPECT_TRUE(buttons.Offers("bet"));
               EXPECT_DOUBLE_EQ(bar.Alpha(), 1);
             });
}

// Buttons come up one after another, each from clear, and one that is coming up goes on doing so
// when another joins it.
TEST(ButtonGroup, ButtonsComeUpInTurnWhileTheyAreOffered) {
  RunOnStage("Item { width: 1500; height: 104; ActionBar { id: bar } }",
             [](lab::Driver& app, Node stage) {
               ButtonGroup buttons(stage.Find("bar"), [](Decimal) { return true; });
               const auto opacity = [&](const char* name) {
                 return stage.Find(name).Get("opacity").AsDouble();
               };
               const Choice lastBet{"lastBet", "Last Bet", [] {}};
               const Choice doubleAll{"doubleAll", "Double All", [] {}};
               buttons.Show({doubleAll, lastBet});
               buttons.FadeIn("lastBet", 0.5);
               // The third argument is a delay: this button stays clear until 0.75 s and is full
               // at 1.25 s.
               buttons.FadeIn("doubleAll", 0.5, 0.75);
               app.Wait(0.25);
               EXPECT_GT(opacity("lastBet"), 0.3);
               EXPECT_LT(opacity("lastBet"), 0.7);
               EXPECT_DOUBLE_EQ(opacity("doubleAll"), 0);
               // Shown 0.25 s in, while "doubleAll" still waits for its turn; "start" is given no
               // fade of its own.
               buttons.Show({doubleAll, {"start", "Start", [] {}}});
               // One second has now passed since the fades were asked for, so "doubleAll" is 0.25
               // s into its 0.5 s rise. Had the second Show begun its delay again, it would still
               // be clear; had Show dropped the fade, it would be full.
               app.Wait(0.75);
               EXPECT_DOUBLE_EQ(opacity("start"), 1);
               EXPECT_GT(opacity("doubleAll"), 0.3);
               EXPECT_LT(opacity("doubleAll"), 0.7);
               app.Wait(0.5);
               EXPECT_DOUBLE_EQ(opacity("doubleAll"), 1);
             });
}

TEST(ButtonGroup, ABetSaysWhatItCosts) {
  // The half is taken on a Decimal because 25 / 2 in whole numbers would give 12. The last case
  // expects thousands to be shortened with a K.
  const std::pair<Decimal, const char*> CASES[]{
      {25, "Insurance 25"}, {Decimal(25) / 2, "Insurance 12.5"}, {250'000, "Insurance 250K"}};
  for (const auto& [cost, caption] : CASES) {
    EXPECT_EQ(Choice::Bet("insure", "Insurance", cost, [] {}).caption, caption);
  }
}

}  // namespace
}  // namespace quenby
