#include <gmock/gmock.h>

#include <algorithm>
#include <string_view>

#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

#include "app/util/panel_anim.h"
#include "engine/ui/display.h"
#include "engine/ui/node_state.h"
#include "support/stage.h"

namespace quenby {
namespace {

// A bright felt under a dark panel, so that a frame without the panel is easy to tell.
constexpr char STAGE[] = R"(
Item {
    anchors.fill: parent
    Picture { anchors.fill: parent; fillMode: Picture.Crop; source: "Table/green" }
    Backdrop {
        id: panel
        visible: false
        Plate {
            id: box
            anchors.centerIn: parent
            width: 1200; height: 700
            color: Theme.panel
            TextLabel { anchors.centerIn: parent; text: "How to play" }
        }
    }
})";

// The green of the middle of the screen, where the panel's box lies.
int GreenInTheMiddle() {
  const QImage shown = Display::Window().grabWindow();
  return qGreen(shown.pixel(shown.width() / 2, shown.height() / 3));
}

struct Watched {
  View* stage;
  Node panel;
  QQuickItem* box;
};

void OnStage(const std::function<void(lab::Driver&, const Watched&)>& body) {
  RunOnStage(STAGE, [&](lab::Driver& app, Node root) {
    View& stage = root.Attach<View>();
    const Node panel = stage.Find("panel");
    body(app, {&stage, panel, NodeState::ItemOf(stage.Find("panel/box"))});
  });
}

// Steps one frame at a time, and gives each frame's green where the box lies.
std::vector<int> Frames(lab::Driver& app, int count) {
  std::vector<int> greens;
  for (int frame = 0; frame < count; ++frame) {
    app.Step();
    app.Draw();
    greens.push_back(GreenInTheMiddle());
  }
  return greens;
}

bool IsDrawnAsPicture(const QQuickItem& box) {
  const QList<QObject*> siblings = box.parentItem()->findChildren<QObject*>();
  return QQmlProperty::read(&box, "layer.enabled").toBool() ||
         std::ranges::any_of(siblings, [](const QObject* sibling) {
           return std::string_view(sibling->metaObject()->className()) ==
                  "QQuickShaderEffectSource";
         });
}

// A panel is drawn from a picture of itself while it springs open and while it fades out. Taking
// that picture must never leave a frame without the panel, nor leave the picture behind.
TEST(PanelAnim, APanelDrawnAsAPictureIsNeverMissingFromAFrame) {
  OnStage([](lab::Driver& app, const Watched& watched) {
    app.Draw();
    const int felt = GreenInTheMiddle();
    const auto isDark = [felt](int green) { return green < felt * 0.7; };

    Utility::AnimShow(*watched.stage, watched.panel);
    const std::vector<int> opening = Frames(app, 40);
    // Once the box has grown past half its size, a frame or so in, it covers the middle.
    for (size_t frame = 8; frame < opening.size(); ++frame) {
      EXPECT_TRUE(isDark(opening[frame])) << "opening frame " << frame;
    }
    app.Settle();
    EXPECT_FALSE(IsDrawnAsPicture(*watched.box));

    Utility::AnimHide(*watched.stage, watched.panel);
    const std::vector<int> closing = Frames(app, 15);
    for (size_t frame = 0; frame < closing.size(); ++frame) {
      EXPECT_TRUE(isDark(closing[frame])) << "closing frame " << frame;
    }
    app.Settle();
    EXPECT_FALSE(watched.panel.IsActive());
    EXPECT_FALSE(IsDrawnAsPicture(*watched.box));

    // Shown again halfway through its fade, it is drawn as itself once it has sprung open.
    Utility::AnimShow(*watched.stage, watched.panel);
    app.Settle();
    Utility::AnimHide(*watched.stage, watched.panel);
    Frames(app, 10);
    Utility::AnimShow(*watched.stage, watched.panel);
    app.Settle();
    EXPECT_FALSE(IsDrawnAsPicture(*watched.box));
    EXPECT_TRUE(isDark(Frames(app, 1).front()));
  });
}

// Closed while it still fades in, a panel fades out from full sight over the whole half second.
TEST(PanelAnim, AHideFadesFromFullSightEvenDuringTheFadeIn) {
  OnStage([](lab::Driver& app, const Watched& watched) {
    Utility::AnimShow(*watched.stage, watched.panel);
    app.Wait(0.05);
    ASSERT_LT(watched.panel.Alpha(), 0.5);
    Utility::AnimHide(*watched.stage, watched.panel);
    EXPECT_DOUBLE_EQ(watched.panel.Alpha(), 1);
    // Halfway on the eased fade: a quarter of the way from full sight is left.
    app.Wait(0.25);
    EXPECT_NEAR(watched.panel.Alpha(), 0.25, 0.05);
    app.Wait(0.3);
    EXPECT_FALSE(watched.panel.IsActive());
  });
}

// A panel fading out is drawn once in each frame, from its first: the picture it fades as and the
// panel itself are never drawn over each other, which would hold it at full sight a frame longer.
TEST(PanelAnim, APanelFadesOutFromItsFirstFrame) {
  OnStage([](lab::Driver& app, const Watched& watched) {
    Utility::AnimShow(*watched.stage, watched.panel);
    app.Settle();
    GreenInTheMiddle();
    Utility::AnimHide(*watched.stage, watched.panel);
    std::vector<std::pair<double, int>> fading;
    // One drawing a frame, as the screen has.
    for (int frame = 0; frame < 4; ++frame) {
      app.Step();
      fading.emplace_back(watched.panel.Alpha(), GreenInTheMiddle());
    }
    app.Settle();
    // The same sights, drawn from the panel itself.
    watched.panel.SetActive(true);
    for (const auto& [alpha, green] : fading) {
      watched.panel.SetAlpha(alpha);
      EXPECT_NEAR(green, GreenInTheMiddle(), 1) << alpha;
    }
  });
}

}  // namespace
}  // namespace quenby
