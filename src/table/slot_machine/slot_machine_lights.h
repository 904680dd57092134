// The frame of bulbs round the reels. They blink until the first spin, and chase during each.
#pragma once

#include "engine/ui/view.h"

namespace quenby {

class SlotMachineLights : public View {
 public:
  using View::View;

  Sequence AnimIdle();
  // Four lit bulbs race round the frame, slow down, and stay where they stop.
  Sequence AnimSpin();

 private:
  void Light(int first, int count);

  int _bulbs = GetNode().Get("count").AsInt();
};

}  // namespace quenby
