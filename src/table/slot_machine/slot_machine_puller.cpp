#include "table/slot_machine/slot_machine_puller.h"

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
  // The lever stays at rest under the finger: only the release counts.
  _grip.OnPress(*this, [this](Vec2 finger) { _startDragPosY = finger.y; });
  _grip.OnRelease(*this, [this](Vec2 finger) { OnRelease(finger); });
}

void SlotMachinePuller::SetArmed(bool armed) {
  GetNode().SetEnabled(armed);
}

// From rest, right down and back up through every pose.
Sequence SlotMachinePuller::AnimatePull() {
  SetHeight(REST);
  for (const double height : POSES) co_await SwingTo(height, TIME_PER_POSE).SetEase(Ease::Linear);
}

void SlotMachinePuller::OnRelease(Vec2 finger) {
  Log::Info("OnEndDrag");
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
