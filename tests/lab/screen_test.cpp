// The lab's look at the felt: what it counts as chips lying where they should not.
#include "lab/screen.h"

#include <gmock/gmock.h>

#include "support/stage.h"

namespace quenby {
namespace {

TEST(Screen, FindsChipsOnACardASeatOrAnotherPile) {
  // Chips are 88 wide; the card stands at 300,100.
  const struct {
    const char* chips;
    size_t found;
  } cases[] = {
      {"ChipItem { x: 0; y: 0 } ChipItem { x: 0; y: -5 } ChipItem { x: 0; y: -10 }", 0},
      {"ChipItem { x: 0; y: 0 } ChipItem { x: 88; y: 0 }", 0},
      {"ChipItem { x: 0; y: 0 } ChipItem { x: 60; y: 0 }", 1},
      {"ChipItem { x: 0; y: 0 } ChipItem { x: 0; y: -5; scale: 0.5 }", 1},
      {"ChipItem { x: 230; y: 100 }", 1},
      {"ChipItem { x: 210; y: 100 }", 0},
      {"ChipItem { x: 230; y: 100; opacity: 0 }", 0},
      // A computer player's seat at 600,0.
      {"Item { readonly property bool seatPanel: true; x: 600; width: 200; height: 80 } "
       "ChipItem { x: 540; y: 0 }",
       1},
      {"Item { readonly property bool seatPanel: true; x: 600; width: 200; height: 80 } "
       "ChipItem { x: 510; y: 0 }",
       0},
      // Winnings heaped in the open felt overlap on purpose.
      {"Item { id: winChips; width: 100; height: 40 } ChipItem { x: 0; y: 0 } "
       "ChipItem { x: 50; y: 20 }",
       0},
      // ...but not on a bet's spot beside it.
      {"Item { id: winChips; width: 100; height: 40 } ChipItem { x: 50; y: 0 } "
       "SpotRing { x: 120; y: 0 }",
       1},
      {"Item { id: winChips; width: 100; height: 40 } ChipItem { x: 50; y: 0 } "
       "SpotRing { x: 150; y: 0 }",
       0},
  };
  for (const auto& [chips, found] : cases) {
    RunOnStage(
        std::string("Item { Rectangle { objectName: 'card'; x: 300; y: 100; width: 100; "
                    "height: 140 } ") +
            chips + " }",
        [&](lab::Driver&, Node) { EXPECT_EQ(lab::ChipsOverlapping().size(), found) << chips; });
  }
}

// On a table's stage the felt ends at y 880 in the middle and curves up to y 680 near the sides.
TEST(Screen, FindsASpotsWordsOffTheFelt) {
  const struct {
    const char* spot;
    size_t found;
  } cases[] = {
      {"BetSpot { at: Qt.point(960, 700); text: 'Ante'; amount: '50' }", 0},
      {"BetSpot { at: Qt.point(960, 780); text: 'Ante'; amount: '50' }", 1},
      {"BetSpot { at: Qt.point(960, 780); text: 'Ante' }", 0},
      {"BetSpot { at: Qt.point(1500, 720); text: 'Raise' }", 0},
      {"BetSpot { at: Qt.point(1500, 760); text: 'Raise' }", 1},
      {"BetSpot { at: Qt.point(1500, 760); text: 'Raise'; visible: false }", 0},
      // A type built on the spot, shown only while chips lie on it.
      {"PassingSpot { at: Qt.point(960, 780); text: 'Double'; amount: '50' }", 1},
  };
  for (const auto& [spot, found] : cases) {
    RunOnStage(std::string("Item { objectName: 'stage'; width: 1920; height: 1080; ") + spot + " }",
               [&](lab::Driver&, Node) { EXPECT_EQ(lab::OffTheFelt().size(), found) << spot; });
  }
}

// The word stands on y 300 across the middle of the window; what lies there hides a letter.
TEST(Screen, FindsCardsSeatsPanelsAndChipsOnTheLettering) {
  const struct {
    const char* thing;
    const char* found;
  } cases[] = {
      {"Rectangle { objectName: 'card'; x: 900; y: 220; width: 100; height: 140 }", "card"},
      {"Rectangle { objectName: 'card'; x: 900; y: 320; width: 100; height: 140 }", ""},
      // A panel over the table shows its cards above the felt.
      {"Item { readonly property bool overFelt: true; Rectangle { objectName: 'card'; x: 900; "
       "y: 220; width: 100; height: 140 } }",
       ""},
      {"Item { readonly property bool seatPanel: true; x: 900; y: 200; width: 200; height: 80 }",
       "seat"},
      {"Item { x: 900; y: 200; width: 200; height: 80 }", ""},
      {"Item { readonly property bool feltPanel: true; x: 700; y: 290; width: 500; height: 300 }",
       "panel"},
      {"Item { readonly property bool seatPanel: true; x: 900; y: 40; width: 200; height: 80 }",
       ""},
      {"ChipItem { x: 960; y: 260 }", "chip"},
      {"ChipItem { x: 960; y: 400 }", ""},
      // A choice opened over the felt may lie on the lettering, but not on the pot's amount.
      {"Item { readonly property bool handPanel: true; x: 700; y: 200; width: 500; height: 300 }",
       ""},
      {"Text { readonly property bool feltFigure: true; x: 300; y: 600; text: 'Pot 50' } "
       "Item { readonly property bool handPanel: true; x: 100; y: 605; width: 500; height: 300 }",
       "panel"},
      {"Text { readonly property bool feltFigure: true; x: 300; y: 560; text: 'Pot 50' } "
       "Item { readonly property bool handPanel: true; x: 100; y: 605; width: 500; height: 300 }",
       ""},
      {"ChipItem { x: 960; y: 260; opacity: 0 }", ""},
  };
  for (const auto& [thing, found] : cases) {
    RunOnStage(std::string("Item { width: 1920; height: 1080; FeltLettering { y: 300; text: "
                           "'QUENBY QUENBY' } ") +
                   thing + " }",
               [&](lab::Driver&, Node) {
                 const std::vector<std::string> over = lab::OverLettering();
                 if (*found == 0) {
                   EXPECT_THAT(over, testing::IsEmpty()) << thing;
                 } else {
                   ASSERT_EQ(over.size(), 1) << thing;
                   EXPECT_THAT(over[0], testing::StartsWith(found)) << thing;
                 }
               });
  }
}

// The letters' boxes are kept between looks; new words must not be judged by the old ones.
TEST(Screen, LooksAtTheLetteringAsItIsNow) {
  RunOnStage(
      "Item { width: 1920; height: 1080; FeltLettering { id: word; y: 300; text: 'QUENBY QUENBY' } "
      "Rectangle { objectName: 'card'; x: 1180; y: 220; width: 100; height: 140 } }",
      [](lab::Driver& app, Node root) {
        EXPECT_THAT(lab::OverLettering(), testing::SizeIs(1));
        root.Find("word").Set("text", "Q");
        app.Step();
        EXPECT_THAT(lab::OverLettering(), testing::IsEmpty());
        root.Find("word").Set("width", 2000);
        root.Find("word").Set("text", "QUENBY QUENBY");
        app.Step();
        EXPECT_THAT(lab::OverLettering(), testing::SizeIs(1));
      });
}

// The upper spot stands at 500,500; its stake is written from 94 to 124 below its middle.
TEST(Screen, FindsASpotsStakeOnAnotherSpot) {
  const struct {
    const char* lower;
    size_t found;
  } cases[] = {
      {"SpotRing { x: 442; y: 602 }", 1},
      {"SpotRing { x: 442; y: 640 }", 0},
      {"SpotRing { x: 442; y: 602; opacity: 0 }", 0},
      // A pill's round end leaves its corner open, where its bounding box would not.
      {"SpotRing { x: 515; y: 600; width: 300; height: 116 }", 0},
      {"SpotRing { x: 300; y: 600; width: 300; height: 116 }", 1},
  };
  for (const auto& [lower, found] : cases) {
    RunOnStage(std::string("Item { width: 1920; height: 1080; BetSpot { at: Qt.point(500, 500); "
                           "text: 'Queen Up'; amount: '44' } ") +
                   lower + " }",
               [&](lab::Driver&, Node) {
                 const std::vector<std::string> over = lab::CaptionsOnSpots();
                 EXPECT_EQ(over.size(), found) << lower << ": " << testing::PrintToString(over);
               });
  }
}

// The chip stands at 100,900 and the button on it from 150,920; a panel may be opened over both.
TEST(Screen, FindsAButtonOnAChipUnlessAPanelCoversTheChip) {
  const struct {
    const char* over;
    size_t found;
  } cases[] = {
      {"SecondaryButton { x: 150; y: 920; width: 200; height: 60; text: 'Jackpot' }", 1},
      {"SecondaryButton { x: 220; y: 920; width: 200; height: 60; text: 'Jackpot' }", 0},
      // The backdrop of an open panel keeps the chip bar beneath from every touch.
      {"Backdrop { SecondaryButton { x: 150; y: 920; width: 200; height: 60; text: 'Jackpot' } }",
       0},
      // What holds the button, or a sliver of the panel, hides nothing.
      {"MouseArea { x: 140; y: 910; width: 220; height: 80; SecondaryButton { x: 10; y: 10; "
       "width: 200; height: 60; text: 'Jackpot' } }",
       1},
      {"MouseArea { x: 100; y: 900; width: 60; height: 100 } SecondaryButton { x: 150; y: 920; "
       "width: 200; height: 60; text: 'Jackpot' }",
       1},
  };
  for (const auto& [over, found] : cases) {
    RunOnStage(std::string("Item { width: 1920; height: 1080; SecondaryButton { objectName: "
                           "'chip1'; x: 100; y: 900; width: 100; height: 100 } ") +
                   over + " }",
               [&](lab::Driver&, Node) {
                 const std::vector<std::string> on = lab::ButtonsOnChips();
                 EXPECT_EQ(on.size(), found) << over << ": " << testing::PrintToString(on);
               });
  }
}

}  // namespace
}  // namespace quenby
