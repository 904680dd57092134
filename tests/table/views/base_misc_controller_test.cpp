#include "table/views/base_misc_controller.h"

#include <gmock/gmock.h>

#include "cards/card_hand_ranker.h"
#include "cards/card_text.h"
#include "support/stage.h"

namespace quenby {
namespace {

// The win caption and the win panel leave at once; the lose caption fades out; the floating amount
// shows at once, stays its while after it has risen and then goes at once.
TEST(SideBetTexts, WinsGoAtOnceAndALossFadesOut) {
  RunOnStage("Item { SideBetTexts { id: sideBetTexts } }", [](lab::Driver& app, Node stage) {
    BaseMiscController misc(stage);
    misc.ShowTextWin("Won");
    misc.ShowWinPanel(40);
    misc.ShowNoWinObject("Lost");
    app.Settle();
    misc.HideTextWin();
    misc.HideWinPanel();
    misc.HideNoWinObject();
    app.Step();
    EXPECT_FALSE(stage.Find("winCaption").IsShown());
    EXPECT_FALSE(stage.Find("winPanel").IsShown());
    EXPECT_TRUE(stage.Find("loseCaption").IsShown());
    app.Settle();
    EXPECT_FALSE(stage.Find("loseCaption").IsShown());

    misc.ShowTempWinObject(12);
    app.Step();
    EXPECT_EQ(stage.Find("floatingWin").Alpha(), 1);
    app.Wait(0.5 + 1.75 - 0.05);
    EXPECT_EQ(stage.Find("floatingWin").Alpha(), 1);
    app.Wait(0.1);
    EXPECT_FALSE(stage.Find("floatingWin").IsShown());
  });
}

// The win panel fades in once: shown again part way through, it goes on with that fade and is
// full when the first one ends.
TEST(SideBetTexts, TheWinPanelFadesInOnce) {
  RunOnStage("Item { SideBetTexts { id: sideBetTexts } }", [](lab::Driver& app, Node stage) {
    BaseMiscController misc(stage);
    const Node panel = stage.Find("winPanel");
    misc.ShowWinPanel(40);
    app.Wait(0.25);
    const double alpha = panel.Alpha();
    EXPECT_GT(alpha, 0.2);
    EXPECT_LT(alpha, 0.8);
    misc.ShowWinPanel(80);
    EXPECT_EQ(panel.Alpha(), alpha);
    app.Wait(0.3);
    EXPECT_EQ(panel.Alpha(), 1);
  });
}

// A hand's name fades in over half a second, also where another hand's name stands.
TEST(SideBetTexts, EachHandsNameFadesInAfresh) {
  RunOnStage("Item { SideBetTexts { id: sideBetTexts } }", [](lab::Driver& app, Node stage) {
    BaseMiscController misc(stage);
    const Node caption = stage.Find("handCaption");
    for (const char* hand : {"7h 7s 7d", "Ah Kh Qh Jh Th 9h"}) {
      misc.ShowPokerHand(CardHandRanker::CalculateHandRankFromListCardID(Ids(hand)), true, true);
      app.Wait(0.25);
      EXPECT_GT(caption.Alpha(), 0.2) << hand;
      EXPECT_LT(caption.Alpha(), 0.8) << hand;
      app.Wait(0.3);
      EXPECT_EQ(caption.Alpha(), 1) << hand;
    }
  });
}

// A caption given a life of its own goes at once when it ends; cleared, every caption goes at once.
TEST(SideBetTexts, ACaptionWithALifeAndAClearedOneGoAtOnce) {
  RunOnStage("Item { SideBetTexts { id: sideBetTexts } }", [](lab::Driver& app, Node stage) {
    BaseMiscController misc(stage);
    misc.ShowNoWinObject("Lost");
    misc.EndCaptionsAfter(2.85);
    app.Wait(2.8);
    EXPECT_EQ(stage.Find("loseCaption").Alpha(), 1);
    app.Wait(0.1);
    EXPECT_FALSE(stage.Find("loseCaption").IsShown());

    misc.ShowNoWinObject("Lost");
    misc.ShowPushObject("Push");
    app.Settle();
    misc.ClearCaptions();
    app.Step();
    EXPECT_FALSE(stage.Find("loseCaption").IsShown());
    EXPECT_FALSE(stage.Find("pushCaption").IsShown());
  });
}

// A win caption that dismisses itself goes at once; a caption given a fade of its own takes that
// long to come and to go.
TEST(SideBetTexts, OwnFadesAndAnAutoDismissedWin) {
  RunOnStage("Item { SideBetTexts { id: sideBetTexts } }", [](lab::Driver& app, Node stage) {
    BaseMiscController misc(stage);
    misc.ShowTextWin("Won", 2);
    app.Wait(1.95);
    EXPECT_EQ(stage.Find("winCaption").Alpha(), 1);
    app.Wait(0.1);
    EXPECT_FALSE(stage.Find("winCaption").IsShown());

    misc.ShowNoWinObject("Lost", 0.75);
    app.Wait(0.65);
    EXPECT_LT(stage.Find("loseCaption").Alpha(), 1);
    app.Wait(0.15);
    EXPECT_EQ(stage.Find("loseCaption").Alpha(), 1);

    misc.ShowPushObject("Push");
    app.Settle();
    misc.HidePushObject(0.7);
    app.Wait(0.65);
    EXPECT_TRUE(stage.Find("pushCaption").IsShown());
    app.Wait(0.1);
    EXPECT_FALSE(stage.Find("pushCaption").IsShown());
  });
}

// A win panel given a fade-out takes that long to go, and shown again on its way out comes back
// whole.
TEST(SideBetTexts, AWinPanelWithAFadeOutFadesAndComesBackWhenShownAgain) {
  RunOnStage("Item { SideBetTexts { id: sideBetTexts } }", [](lab::Driver& app, Node stage) {
    BaseMiscController misc(stage);
    misc.SetFadeOuts({.winPanel = 0.5});
    const Node panel = stage.Find("winPanel");
    misc.ShowWinPanel(40);
    app.Settle();
    misc.HideWinPanel();
    app.Wait(0.25);
    EXPECT_TRUE(panel.IsShown());
    EXPECT_GT(panel.Alpha(), 0.05);
    EXPECT_LT(panel.Alpha(), 0.95);
    app.Wait(0.3);
    EXPECT_FALSE(panel.IsShown());

    misc.ShowWinPanel(40);
    app.Settle();
    misc.HideWinPanel();
    app.Wait(0.25);
    misc.ShowWinPanel(60);
    app.Wait(1);
    EXPECT_TRUE(panel.IsShown());
    EXPECT_EQ(panel.Alpha(), 1);
  });
}

}  // namespace
}  // namespace quenby
