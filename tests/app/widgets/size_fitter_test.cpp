/*
 * Shows the tag with three texts in turn, closes it and opens it again, checking that the open box
 * is 56 wider than its text.
 */
#include "app/widgets/hand_rank_text_item.h"
#include "engine/ui/scenes.h"
#include "support/app_test.h"

namespace quenby {
namespace {

TEST(AdvanceTextContentSizeFitter, OpensFollowsItsTextAndCloses) {
  RunApp({}, [](lab::Driver& app) {
    auto& tag = Scenes::Popup<HandRankTextItem>("HandRankTag");
    const Node box = tag.Find("tagBox"), text = tag.Find("tagText");
    for (const char* words : {"Pair", "A very long straight flush", "Ace"}) {
      tag.ShowCustom(words, true, false);
      app.Settle();
      EXPECT_NEAR(box.Size().x, text.Size().x + 56, 0.01) << words;
    }
    tag.Dismiss(true);
    app.Wait(0.4);
    // Part way through closing, the box has already become narrower than its text.
    EXPECT_LT(box.Size().x, text.Size().x);
    app.Settle();
    tag.Show(true, false);
    app.Settle();
    EXPECT_NEAR(box.Size().x, text.Size().x + 56, 0.01);
  });
}

}  // namespace
}  // namespace quenby
