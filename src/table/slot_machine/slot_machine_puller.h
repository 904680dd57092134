// The lever. A finger drawn down it and let go pulls it; the lever moves only as it swings.
#pragma once

#include <functional>

#include "engine/ui/view.h"

namespace quenby {

class SlotMachinePuller : public View {
 public:
  SlotMachinePuller(Node node, std::function<void()> onPull);

  // A lever that is not armed takes no pulls.
  void SetArmed(bool armed);
  // Swings the lever right down and back.
  Sequence AnimatePull();

 private:
  void OnRelease(Vec2 finger);
  Tween SwingTo(double height, double seconds);
  void SetHeight(double height);

  std::function<void()> _onPull;
  DragArea _grip = Find<DragArea>("lever");
  Task _swing;
  double _height = 1;  // of the knob: 1 at rest, 0 level with the hub
  double _startDragPosY = 0;
};

}  // namespace quenby
