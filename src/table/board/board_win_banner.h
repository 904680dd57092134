// The figure that a betting board's table shows over the felt for what a round paid back: it rises
// in, bounces, grows with the size of the win, and fades. Its node is a TextLabel.
#pragma once

#include "engine/core/decimal.h"
#include "engine/ui/view.h"

namespace quenby {

class BoardWinBanner : public View {
 public:
  explicit BoardWinBanner(Node node);

  // `size` is the scale that it grows to, across and up; `speed` the table's factor on its times.
  void Show(Decimal paid, Vec2 size, double speed);
  void Hide() { SetActive(false); }

 private:
  Text _text{GetNode()};
};

}  // namespace quenby
