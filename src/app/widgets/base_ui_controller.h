// The base of the views whose animations follow the table's speed.
#pragma once

#include "engine/ui/view.h"

namespace quenby {

class BaseUiController : public View {
 public:
  using View::View;

  // The factor on every duration; one that is unset (near 0) counts as 1. An override passes it on
  // to the views it owns.
  virtual void SetSpeed(double speed) { _speed = speed < 0.01 ? 1 : speed; }
  double Speed() const { return _speed; }

 protected:
  double _speed = 1;
};

}  // namespace quenby
