// A box whose width follows its label's, in short animations.
#pragma once

#include "app/widgets/base_ui_controller.h"

namespace quenby {

class AdvanceTextContentSizeFitter : public BaseUiController {
 public:
  // `margin` is how much wider than the label the box is.
  AdvanceTextContentSizeFitter(Node box, Node label, double margin);

  void AnimDismiss();

 protected:
  void OnStart() override;
  void OnEnable() override;

 private:
  void AnimChangeText();
  Sequence ShowUp();
  Sequence Refit();
  // From `width` to the share `fit` of the label's width with its margin.
  Sequence Glide(double width, double fit, double seconds);
  double FittedWidth() const { return _text.Size().x + _margin; }
  void SetWidth(double width);

  Node _text;
  double _margin;
  bool _runningShowUpAnim = false;
};

}  // namespace quenby
