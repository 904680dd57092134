// The lab's look at the felt: what it counts as chips lying where they should not.
#include "lab/screen.h"

#include <gmock/gmock.h>

#include "support/stage.h"

namespace quenby {
namespace {

TEST(Screen, FindsChipsOnACardOrOnAnotherPile) {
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
      // Winnings heaped in the open felt overlap on purpose.
      {"Item { id: winChips; width: 100; height: 40 } ChipItem { x: 0; y: 0 } "
       "ChipItem { x: 50; y: 20 }",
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

}  // namespace
}  // namespace quenby
