// A button that can be lit, or pulse to draw the eye. Its node is a GlowButton.qml.
#pragma once

#include "engine/ui/view.h"

namespace quenby {

class HIghtLightButton : public View {
 public:
  explicit HIghtLightButton(Node node) : View(node) {}

  bool IsHightlighting() const { return _hightLightImage.IsActive(); }

  void ToggleHiglLight(bool isHighLight, bool keepNormalSpriteActive = false) {
    _normalImage.SetActive(!isHighLight || keepNormalSpriteActive);
    _hightLightImage.SetActive(isHighLight);
    _hightLightImage.SetAlpha(1);
  }

  // Pulses the lit look until the next toggle.
  void StartHightLight() {
    _hightLightImage.SetAlpha(1);
    Fade(_hightLightImage, 0.6, 0.5).SetEase(Ease::InOutSine).PingPong();
  }

 private:
  Node _normalImage = Find("normalLook");
  Node _hightLightImage = Find("litLook");
};

}  // namespace quenby
