/*
 * Takes one card item through Init, a tap, a written mark and a second Init, comparing after these
 * steps whether it will keep its card with the marks it shows.
 */
#include "table/cards/poker_stud_switch_card_item.h"

#include <gtest/gtest.h>

#include "cards/card_text.h"
#include "support/stage.h"

namespace quenby {
namespace {

// The defaulted comparison lets one expectation cover all three marks: a kept card gives {true,
// true, false}, one to be switched {false, false, true}.
struct Marks {
  bool keep, glow, change;
  bool operator==(const Marks&) const = default;
};

Marks MarksOf(const PokerStudSwitchCardItem& item) {
  return {item.Find("keepItem").IsShown(), item.Find("outerGlow").IsShown(),
          item.Find("switchItem").IsShown()};
}

TEST(SwitchCardItem, ATapTurnsTheMarkAndInitAlwaysKeeps) {
  RunOnStage(R"(Item { width: 1920; height: 1080
                       PokerStudSwitchCardItem { objectName: "card2"; text: "Card 3" }
                       CardLayer { id: cardLayer } })",
             [](lab::Driver& app, Node stage) {
               auto& item = stage.Find("card2").Attach<PokerStudSwitchCardItem>();
               int toggled = 0;
               item.SetOnToggled([&] { ++toggled; });
               item.Init(Ids("Qh")[0]);
               app.Settle();
               EXPECT_EQ(item.CardID(), Ids("Qh")[0]);
               EXPECT_TRUE(item.WillKeep());
               EXPECT_EQ(MarksOf(item), (Marks{true, true, false}));

               app.Tap("card2");
               EXPECT_FALSE(item.WillKeep());
               EXPECT_EQ(MarksOf(item), (Marks{false, false, true}));
               // A count of 1 also shows that Init did not call the callback.
               EXPECT_EQ(toggled, 1);

               // A written mark shows only once asked to.
               item.SetWillKeep(true);
               EXPECT_EQ(MarksOf(item), (Marks{false, false, true}));
               item.UpdateStatus();
               EXPECT_EQ(MarksOf(item), (Marks{true, true, false}));

               // Turns the card to switching first, so that the Init after it has a mark to put
               // back.
               item.OnToggle();
               item.Init(Ids("2c")[0]);
               EXPECT_TRUE(item.WillKeep());
               EXPECT_EQ(MarksOf(item), (Marks{true, true, false}));
             });
}

}  // namespace
}  // namespace quenby
