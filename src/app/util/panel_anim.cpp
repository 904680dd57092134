#include "app/util/panel_anim.h"

#include <algorithm>

#include "app/ports/ports.h"
#include "engine/core/clock.h"

namespace quenby::Utility {
namespace {

// The panel without its backdrop.
Node BoxOf(const Node& panel) {
  for (const Node& child : panel.Children()) {
    if (child.Name() == "box") return child;
  }
  return panel;
}

}  // namespace

void AnimShow(View& owner, Node panel, std::function<void()> callBack) {
  AnimShowSimpleFade(owner, panel);
  const Node box = BoxOf(panel);
  box.ScaleAsPicture();
  box.SetScale(0);
  const Tween spring = owner.Scale(box, 1, 0.6).SetEase(Ease::OutBack);
  if (callBack) spring.Then(std::move(callBack));
}

void AnimShowSimpleFade(View& owner, Node panel, double seconds) {
  BoxOf(panel).Thaw();
  BoxOf(panel).SetEnabled(true);
  panel.SetAlpha(0);
  panel.SetActive(true);
  owner.Fade(panel, 1, seconds);
}

void AnimHide(View& owner, Node panel, std::function<void()> callback, double seconds) {
  const Node box = BoxOf(panel);
  box.SetEnabled(false);
  // A box that has sprung open fades out as a picture; one still springing is drawn as one already.
  if (box != panel && box.Scale() == 1) box.Freeze();
  // From full sight, even when the panel was still fading in.
  panel.SetAlpha(1);
  owner.Fade(panel, 0, seconds).Then([panel, callback = std::move(callback)] {
    BoxOf(panel).Thaw();
    BoxOf(panel).SetEnabled(true);
    callback ? callback() : panel.SetActive(false);
  });
}

void AnimShowFromHalf(View& owner, Node panel, double seconds) {
  AnimShowSimpleFade(owner, panel, seconds);
  const Node box = BoxOf(panel);
  box.ScaleAsPicture();
  box.SetScale(0.5);
  owner.Scale(box, 1, seconds);
}

void AnimHideToHalf(View& owner, Node panel, double seconds) {
  const Node box = BoxOf(panel);
  box.SetEnabled(false);
  // Drawn as a picture as it shrinks, and so it fades as one.
  box.Thaw();
  box.ScaleAsPicture();
  box.SetScale(1);
  panel.SetAlpha(1);
  owner.Scale(box, 0.5, seconds);
  owner.Fade(panel, 0, seconds).Then([panel, box] {
    box.SetEnabled(true);
    panel.SetActive(false);
  });
}

Sequence AnimUpdate(Owner&, double duration, std::function<void(double)> updateCallBack,
                    std::function<void()> finalCallBack, double delay) {
  if (delay > 0) co_await Wait(delay);
  const double run = duration * TablePort::Get().GetGameSpeed();
  const double interval = std::min(run, std::max(run / 30, 0.02));
  const double start = Clock::RealTime();
  for (double progress = 0; run > 0 && progress < 1;) {
    progress = std::min((Clock::RealTime() - start) / run, 1.0);
    updateCallBack(progress);
    co_await Wait(interval);
  }
  if (finalCallBack) finalCallBack();
}

}  // namespace quenby::Utility
