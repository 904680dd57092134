#include "table/slot_machine/slot_machine_puller.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"

namespace quenby {
namespace {

constexpr double REST = 1;
// The knob's heights on its way down and back.
constexpr std::array POSES{0.41, 0.0, -0.59, -0.69, -0.79, -0.86, -0.9, -0.93, -0.62, 0.0, REST};
constexpr double TIME_PER_POSE = 0.045;

}  // namespace

SlotMachinePuller::SlotMachinePuller(Node node, std::function<void()> onPull)
    : View(node), _onPull(std::move(onPull)) {
  _grip.OnPress(*this, [this](Vec2 finger) { _startDragPosY = finger.y; });
  _grip.OnDrag(*this, [this](Vec2 finger) { OnDrag(finger); });
  _grip.OnRelease(*this, [this](Vec2 finger) { OnRelease(finger); });
}

void SlotMachinePuller::SetArmed(bool armed) {
  GetNode().SetEnabled(armed);
}

Sequence SlotMachinePuller::AnimatePull() {
  // The poses that the finger has already dragged it through are skipped.
  auto pose = std::ranges::find_if(POSES, [this](double height) { return height < _height; });
  if (pose == POSES.end()) pose = std::ranges::min_element(POSES);
  for (; pose != POSES.end(); ++pose) co_await SwingTo(*pose, TIME_PER_POSE).SetEase(Ease::Linear);
}

void SlotMachinePuller::OnDrag(Vec2 finger) {
  _swing.Stop();
  const double travel = (finger.y - _startDragPosY) / GetNode().Get("reach").AsDouble();
  SetHeight(std::clamp(REST + travel, std::ranges::min(POSES), REST));
}

void SlotMachinePuller::OnRelease(Vec2 finger) {
  Log::Info("OnEndDrag");
  SwingTo(REST, 0.25).SetEase(Ease::OutBack);
  // Only a pull down spins: a finger let go where it pressed, or higher, does nothing.
  if (finger.y < _startDragPosY && GetNode().IsEnabled()) _onPull();
}

Tween SlotMachinePuller::SwingTo(double height, double seconds) {
  _swing.Stop();
  const Tween swing = Animate(_height, height, seconds, [this](double now) { SetHeight(now); });
  _swing = swing;
  return swing;
}

void SlotMachinePuller::SetHeight(double height) {
  _height = height;
  GetNode().Set("lift", height);
}

}  // namespace quenby
