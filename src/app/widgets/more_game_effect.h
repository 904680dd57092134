// Makes a label, and the bar behind it if there is one, pulse: a second down to black, a second up
// to white, a second's rest.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/ui/view.h"

namespace quenby {

class MoreGameEffect : public View {
 public:
  explicit MoreGameEffect(Node label, Node bar = {}) : View(label) {
    EveryFrame([this, bar](double seconds) {
      _time = std::fmod(_time + seconds, 3);
      const Color shade = Color::Grey(std::min(1.0, std::abs(_time - 1)));
      GetNode().SetColor(shade);
      bar.SetColor(shade);
    });
  }

 protected:
  void OnDisable() override { GetNode().SetColor(Color::White()); }

 private:
  double _time = 0;
};

}  // namespace quenby
