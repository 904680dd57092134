/*
 * Builds small QML stages and drives them through a lab::Driver that taps, types, drags and moves
 * time, then compares nodes and visible texts with what a player should see. The Stage view holds
 * handles to its nodes and supplies Deal, a sequence that mixes a tween, texts and a wait. OnStage
 * attaches that view to the shared markup before it runs a test body. The last tests turn to when
 * frames are wanted and to pictures drawn through PictureCache.
 */
#include <gmock/gmock.h>
#include <QPainter>

#include "engine/ui/display.h"
#include "engine/ui/node_state.h"
#include "engine/ui/picture_cache.h"
#include "engine/ui/scenes.h"
#include "engine/ui/view.h"
#include "support/stage.h"

namespace quenby {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The panel's scale of 2 makes local and world positions differ, and the rotated place lies under
// another parent, so a mix-up of coordinates changes the numbers the tests expect.
constexpr char STAGE[] = R"(
Item {
    anchors.fill: parent
    MouseArea { anchors.fill: parent }
    Item {
        id: panel
        width: 400; height: 200; scale: 2; anchors.centerIn: parent
        Picture { id: card; source: "Card/0"; anchors.centerIn: parent }
        Words { id: caption }
    }
    Item { id: place; x: 100; y: 100; width: 100; height: 100; rotation: 10 }
    PrimaryButton { id: go; x: 20; y: 900; text: "Go" }
    ValueSlider { id: slider; x: 600; y: 900; width: 400; from: 0; to: 10; stepSize: 1 }
    InputField { id: field; x: 1100; y: 900; width: 400 }
    TouchArea { id: pad; x: 1600; y: 0; width: 200; height: 200 }
    Flickable {
        id: list
        x: 1600; y: 300; width: 200; height: 300; contentHeight: rows.height; clip: true
        Column { id: rows }
    }
    Component { id: row; Words { width: 200; height: 100 } }
})";

class Stage : public View {
 public:
  using View::View;

  // Needs 1.5 seconds in all. The first text comes after the tween, so what has been shown tells
  // how far the sequence ran.
  Sequence Deal() {
    co_await Move(card, {100, 50}, 0.5);
    caption.SetText("<b>Dealt</b> <i>1 < 2</i>");
    co_await Wait(1);
    caption.SetText("Done");
  }

  Node card = Find("panel/card");
  Text caption = Find<Text>("caption");
};

// Covers the app with the stage above.
void OnStage(const std::function<void(lab::Driver&, Stage&)>& body) {
  RunOnStage(STAGE, [&](lab::Driver& app, Node root) { body(app, root.Attach<Stage>()); });
}

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01);
  EXPECT_NEAR(actual.y, expected.y, 0.01);
}

TEST(Scene, ATapRunsASequenceWithATweenAndRichText) {
  OnStage([](lab::Driver& app, Stage& stage) {
    stage.OnClick("go", [&] { stage.Deal(); });
    app.Tap("go");
    app.Wait(0.5);
    // The card's own position is (100, 50); the panel's scale doubles it in the world.
    ExpectNear(stage.card.WorldPosition(), {200, 100});
    // The b tag is markup and vanishes, while i is not and is shown as it was written.
    EXPECT_THAT(app.Texts(), Contains("Dealt <i>1 < 2</i>"));
    app.Settle();
    EXPECT_THAT(app.Texts(), Contains("Done"));
  });
}

TEST(Scene, HidingAnAncestorEndsSequencesButNotTweens) {
  OnStage([](lab::Driver& app, Stage& stage) {
    stage.Deal();
    Scenes::FunctionCanvas().SetActive(false);
    // Hiding an ancestor leaves the view's own flag set, so this flag alone does not tell whether
    // sequences may run.
    EXPECT_TRUE(stage.IsActive());
    app.Wait(2);
    // The card arrives but no text follows, because the sequence that awaited the tween has ended.
    EXPECT_EQ(stage.caption.GetText(), "");
    ExpectNear(stage.card.Position(), {100, 50});
  });
}

TEST(Scene, TheLastWriterOfAPropertyWins) {
  OnStage([](lab::Driver& app, Stage& stage) {
    bool beatenCalledBack = false;
    // The later Fade takes over the same property, so this one never finishes and its callback
    // stays silent.
    stage.Fade(stage.card, 0, 1).Then([&] { beatenCalledBack = true; });
    stage.Fade(stage.card, 0.5, 0.2);
    stage.Move(stage.card, {100, 100}, 1);
    // Takes over just the height. The earlier Move still brings x to 100, which gives (100, -40)
    // at the end.
    stage.MoveY(stage.card, -40, 0.1);
    stage.Scale(stage.card, 3, 0.1);
    // A delayed tween does not claim the property until it starts, so at 0.3 seconds the scale is
    // still 3 from the tween before it.
    stage.Scale(stage.card, 2, 0.1).Delay(0.5);
    stage.Spin(stage.card, 90, 1).Delay(0.2);
    stage.card.SetRotation(350);
    app.Wait(0.3);
    EXPECT_EQ(stage.card.Scale(), 3);
    stage.Rotate(stage.card, 10, 0.1);
    app.Settle();
    EXPECT_FALSE(beatenCalledBack);
    EXPECT_EQ(stage.card.Alpha(), 0.5);
    EXPECT_EQ(stage.card.Scale(), 2);
    // Turning to 10 takes the short way: from around 350 it goes on through 360 to 370 instead of
    // back by some 340 degrees.
    EXPECT_EQ(stage.card.Rotation(), 370);
    ExpectNear(stage.card.Position(), {100, -40});
  });
}

TEST(Scene, PlacesAreReachedAcrossParents) {
  OnStage([](lab::Driver& app, Stage& stage) {
    const Node place = stage.Find("place");
    stage.MoveTo(stage.card, place, 0.1);
    app.Settle();
    // The place has its centre at (150, 150) from the top left corner. The world's origin is the
    // middle of a 1920 by 1080 stage with y pointing up, so that is 150 - 960 = -810 and 540 - 150
    // = 390.
    ExpectNear(stage.card.WorldPosition(), {-810, 390});
    stage.card.SetParent(stage.GetNode());
    ExpectNear(stage.card.Position(), {-810, 390});
    // Changing the parent keeps what is seen: outside the panel the card needs the panel's scale
    // of 2 for itself.
    EXPECT_EQ(stage.card.Scale(), 2);
  });
}

TEST(Scene, ControlsReportThePlayerAndTheCodeAlike) {
  OnStage([](lab::Driver& app, Stage& stage) {
    std::vector<double> values;
    const auto slider = stage.Find<Slider>("slider");
    slider.OnChanged(stage, [&](double value) { values.push_back(value); });
    slider.SetValue(3);
    app.Slide("slider", 7);
    // A value set by code is reported just like one that the player picks.
    EXPECT_THAT(values, ElementsAre(3, 7));

    app.Type("field", "Zoë <b>");
    // Typed text is no markup, so the tag comes back as plain characters.
    EXPECT_EQ(stage.Find<TextInput>("field").GetText(), "Zoë <b>");

    Vec2 released;
    stage.Find<DragArea>("pad").OnRelease(stage, [&](Vec2 point) { released = point; });
    app.Drag("pad", -50, 20);
    // The pad's centre is (740, 440) in the world. The release is expected 100 to the left and 40
    // below it, twice the distances given to Drag, whose second number points down.
    ExpectNear(released, {640, 400});

    std::vector<Node> rows;
    for (int i = 0; i < 10; ++i) {
      const Value::Map text{{"markup", "Row " + std::to_string(i)}};
      rows.push_back(stage.Find<Template>("row").Create(stage.Find("rows"), text));
    }
    // Ten rows of 100 make 1000, of which the list shows 300. With row 6 in the middle it shows
    // 500 to 800, which is rows 5 to 7.
    stage.Find<ScrollView>("list").ScrollTo(stage, rows[6], 0.2);
    app.Settle();
    EXPECT_TRUE(app.Shows("Row 5") && app.Shows("Row 7"));
    EXPECT_FALSE(app.Shows("Row 3") || app.Shows("Row 9"));
  });
}

TEST(Scene, WhatIsGoneIsHarmlessAndWhatIsMissingIsLoud) {
  OnStage([](lab::Driver& app, Stage& stage) {
    // Looking up a missing node gives a handle that can still be used without effect, and reports
    // the name once.
    stage.Find("nothing").SetActive(true);
    EXPECT_THAT(app.TakeFaults(), ElementsAre(HasSubstr("nothing")));

    const Ref<Stage> ref = &stage;
    // A copy of the handle, because the view and its members are gone by the time it is used.
    const Text caption = stage.caption;
    stage.Deal();
    // The button destroys the stage it belongs to from inside its own click, while Deal is still
    // running.
    stage.OnClick("go", [&] { stage.GetNode().Destroy(); });
    app.Play({"go"});
    EXPECT_FALSE(ref);
    EXPECT_FALSE(caption);
    // Writing to a node that is gone does nothing, and reading its position gives zero.
    caption.SetText("nobody hears this");
    EXPECT_EQ(caption.Position(), Vec2{});
  });
}

TEST(Scene, FindEachFindsWhatFindFinds) {
  RunOnStage(R"(
Item {
    Repeater { model: 3; Item { objectName: "slot" + index } }
    BoardSlot { id: board; caption: "A" }
    Item { id: plate }
})",
             [](lab::Driver& app, Node root) {
               // The outer "plate" hides the slot's own; "pill" is only inside the slot.
               const std::vector<std::string_view> names{"slot2", "plate", "pill",        "slot0",
                                                         "board", "plate", "board/plate", "slot9"};
               // Looks the names up one at a time as the measure for the joint search. The missing
               // "slot9" leaves an empty node in its place, so the positions still match.
               std::vector<Node> expected;
               for (const std::string_view name : names)
                 expected.push_back(root.FindOptional(name));
               ASSERT_TRUE(expected[2]);
               EXPECT_NE(expected[1], expected[6]);
               EXPECT_TRUE(root.FindEach(names) == expected);
               // The single fault comes from FindEach; FindOptional says nothing about a missing
               // name.
               EXPECT_THAT(app.TakeFaults(), ElementsAre(HasSubstr("slot9")));
             });
}

TEST(Scene, AStillScreenDrawsNoFrames) {
  OnStage([](lab::Driver& app, Stage& stage) {
    // Hides the regular scenes and draws what is still pending, so that afterwards the stage alone
    // can ask for a frame.
    Scenes::Root().SetActive(false);
    while (app.WantsFrame()) app.Draw();
    app.Wait(1);
    EXPECT_FALSE(app.WantsFrame());
    stage.Deal();
    app.Step();
    EXPECT_TRUE(app.WantsFrame());
  });
}

TEST(Scene, LeavingATableKeepsOnlyTheDrawingsStillShown) {
  OnStage([](lab::Driver&, Stage&) {
    const auto request = [](const char* source) {
      return PictureCache::Request{source, {41, 57}, {0, 0, 1, 1}, 0xFFFFFFFF, 360};
    };
    // Holding this image is what marks the drawing as shown. Of the next one just the key is kept,
    // so its image is free to be dropped.
    const QImage shown = PictureCache::Draw(request("Card/0"));
    const qint64 dropped = PictureCache::Draw(request("Card/1")).cacheKey();
    PictureCache::DropUnshown();
    // Copies of a QImage share their key until one is changed, so an equal key means the same
    // drawing and a new key means it was drawn again.
    EXPECT_EQ(PictureCache::Draw(request("Card/0")).cacheKey(), shown.cacheKey());
    EXPECT_NE(PictureCache::Draw(request("Card/1")).cacheKey(), dropped);
  });
}

// A felt is its cloth with the rail drawn over it, also where only part of it shows, and the
// rail's drawing kept from one cloth serves the next.
TEST(Scene, AnOverlayIsDrawnOverItsPictureWhereverThePartLies) {
  OnStage([](lab::Driver&, Stage&) {
    // Leaves out a margin on every side, with different amounts across and down, so an overlay
    // placed by the whole picture instead of the part would not line up.
    const QRectF part(0.1, 0.05, 0.8, 0.9);
    const auto request = [&](const QString& source, const QString& overlay = "") {
      return PictureCache::Request{source, {320, 200}, part, 0xFFFFFFFF, 360, overlay};
    };
    // The second cloth asks for the same rail, which by then has been drawn for the first.
    for (const QString cloth : {"Table/teal", "Table/red"}) {
      const QImage felt = PictureCache::Draw(request(cloth, "Table/rail"));
      EXPECT_EQ(felt.format(), QImage::Format_RGB32) << "a felt hides what lies under it";

      QImage expected = PictureCache::Draw(request(cloth)).convertToFormat(QImage::Format_RGB32);
      QPainter painter(&expected);
      painter.drawImage(0, 0, PictureCache::Draw(request("Table/rail")));
      // Painting has to be finished before the pixels are read.
      painter.end();
      int differing = 0;
      for (int y = 0; y < felt.height(); ++y) {
        for (int x = 0; x < felt.width(); ++x) {
          const QRgb a = felt.pixel(x, y), b = expected.pixel(x, y);
          const int distance = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                               std::abs(qBlue(a) - qBlue(b));
          // Adds up the differences of the three colours and allows 3, since blending in another
          // order may round differently.
          differing += distance > 3;
        }
      }
      EXPECT_EQ(differing, 0) << cloth.toStdString();
    }
  });
}

}  // namespace
}  // namespace quenby
