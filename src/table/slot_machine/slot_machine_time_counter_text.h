// A label that counts down to the daily reward while it is shown, and claims it at zero.
#pragma once

#include "engine/ui/view.h"

namespace quenby {

class SlotMachineTimeCounterText : public View {
 public:
  using View::View;

 protected:
  void OnStart() override { Init(); }
  void OnEnable() override { Init(); }

 private:
  void Init();
  Sequence CountDown();
};

}  // namespace quenby
