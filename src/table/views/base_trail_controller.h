// The light that circles the spot where the next chip goes (QML: Trail).
#pragma once

#include "engine/ui/view.h"

namespace quenby {

class BaseTrailController : public View {
 public:
  using View::View;

  // Shows the trail on an ellipse that fits the place.
  void MoveToPos(Node place) {
    const Vec2 path = GetNode().Size() * PATH_SHARE;
    GetNode().SetPosition(GetNode().PositionOf(place));
    GetNode().SetStretch({place.Size().x / path.x, place.Size().y / path.y});
    SetActive(true);
  }
  void Dissmiss() { SetActive(false); }

 private:
  // How much of the picture's width the light's path takes.
  static constexpr double PATH_SHARE = 0.8;
};

}  // namespace quenby
