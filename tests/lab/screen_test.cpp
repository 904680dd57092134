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

// A result's words stand at 900,200, 400 by 60, over the lettering's band at y 420; each case puts
// one thing near them.
TEST(Screen, FindsResultWordsOnACardATrayTheLetteringOrAHandsName) {
  const struct {
    const char* thing;
    const char* found;
  } cases[] = {
      {"Rectangle { objectName: 'card'; x: 1250; y: 150; width: 100; height: 140 }", "the card"},
      // A graze of the card's edge hides nothing of it.
      {"Rectangle { objectName: 'card'; x: 1296; y: 150; width: 100; height: 140 }", ""},
      {"Rectangle { readonly property bool cardTray: true; x: 1200; y: 100; width: 130; height: "
       "170 }",
       "the tray"},
      {"Rectangle { readonly property bool cardTray: true; x: 1320; y: 100; width: 130; height: "
       "170 }",
       ""},
      {"Pill { readonly property bool handName: true; x: 1000; y: 240; text: 'One Pair' }",
       "the hand's name"},
      {"Pill { readonly property bool handName: true; x: 1000; y: 280; text: 'One Pair' }", ""},
      {"FeltLettering { y: 250; text: 'QUENBY QUENBY' }", "on \""},
      {"FeltLettering { y: 420; text: 'QUENBY QUENBY' }", ""},
      // A spot's caption is written 8 below its ring.
      {"SpotRing { x: 1000; y: 90; text: 'Ante' }", "the spot's caption"},
      {"SpotRing { x: 1000; y: 0; text: 'Ante' }", ""},
  };
  for (const auto& [thing, found] : cases) {
    for (const bool shown : {true, false}) {
      RunOnStage(std::string("Item { width: 1920; height: 1080; ") + thing +
                     " Pill { readonly property bool resultWords: true; x: 900; y: 200; width: "
                     "400; height: 60; text: 'Dealer not qualified'; visible: " +
                     (shown ? "true" : "false") + " } }",
                 [&](lab::Driver&, Node) {
                   const std::vector<std::string> words = lab::WordsOnTheTable();
                   if (*found == 0 || !shown) {
                     EXPECT_THAT(words, testing::IsEmpty()) << thing;
                   } else {
                     ASSERT_EQ(words.size(), 1) << thing;
                     EXPECT_THAT(words[0], testing::HasSubstr(found)) << thing;
                   }
                 });
    }
  }
}

// Lays out `stage` and expects `found` result words on what they must keep clear of.
void ExpectWordsFound(const std::string& stage, int found) {
  RunOnStage(stage, [&](lab::Driver&, Node) {
    EXPECT_EQ(lab::WordsOnTheTable().size(), static_cast<size_t>(found)) << stage;
  });
}

// A heading set over a plate's upper edge counts with the plate: this one reaches 50 above it, onto
// the caption of a spot whose ring ends at 156.
TEST(Screen, FindsAPlatesHeadingOnASpotsCaption) {
  for (const auto& [headingY, found] : {std::pair(-50, 1), {5, 0}}) {
    ExpectWordsFound(
        "Item { width: 1920; height: 1080; SpotRing { x: 1000; y: 40; text: 'Ante' } "
        "Item { readonly property bool resultWords: true; x: 900; y: 200; width: 400; "
        "height: 60; Heading { y: " +
            std::to_string(headingY) + "; text: 'Jackpot' } } }",
        found);
  }
}

// The human's low at Omaha is a result too, which a seat's hand's name must keep clear of. Without
// cards the panel is 32 wide.
TEST(Screen, FindsTheLowPanelOnASeatsHandName) {
  for (const auto& [y, found] : {std::pair(240, 1), {400, 0}}) {
    ExpectWordsFound(
        "Item { width: 1920; height: 1080; OmahaLowPanel { x: 900; y: 200 } "
        "Pill { readonly property bool handName: true; x: 880; y: " +
            std::to_string(y) + "; text: 'Two Pair' } }",
        found);
  }
}

// The spot stands at 500,500, 116 wide: its chips (88 wide) stand within its width, a full stack
// high, or one spot's width beside it where `winSide` says.
TEST(Screen, FindsChipsAwayFromTheirSpot) {
  const struct {
    const char* chips;
    size_t found;
  } cases[] = {
      {"ChipItem { x: 456; y: 456 } ChipItem { x: 456; y: 451 }", 0},
      // Three shrunk stacks (a chip scales about its middle) that fill the ring, and three that
      // spill past it at both ends.
      {"ChipItem { x: 417.3; y: 456; scale: 0.44 } ChipItem { x: 456; y: 456; scale: 0.44 } "
       "ChipItem { x: 494.7; y: 456; scale: 0.44 }",
       0},
      {"ChipItem { x: 409.4; y: 456; scale: 0.53 } ChipItem { x: 456; y: 456; scale: 0.53 } "
       "ChipItem { x: 502.6; y: 456; scale: 0.53 }",
       2},
      // A loose pile above the spot, and one beside it on the side that takes no winnings.
      {"ChipItem { x: 456; y: 330 }", 1},
      {"ChipItem { x: 572; y: 456 }", 1},
      {"ChipItem { x: 340; y: 456 }", 0},
      // A chip that fades in or out is landing or leaving.
      {"ChipItem { x: 456; y: 330; opacity: 0.5 }", 0},
      // A jackpot's heap belongs to no bet.
      {"ChipItem { x: 900; y: 300; jackpot: true }", 0},
  };
  for (const auto& [chips, found] : cases) {
    RunOnStage(
        std::string("Item { width: 1920; height: 1080; BetSpot { at: Qt.point(500, 500); "
                    "winSide: -1 } ") +
            chips + " }",
        [&](lab::Driver&, Node) { EXPECT_EQ(lab::ChipsOffTheirSpots().size(), found) << chips; });
  }
  // A table with no bet spots lays its chips its own way.
  RunOnStage(
      "Item { width: 1920; height: 1080; ChipItem { x: 900; y: 300 } }",
      [](lab::Driver&, Node) { EXPECT_THAT(lab::ChipsOffTheirSpots(), testing::IsEmpty()); });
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
