/*
 * Keeps a box as wide as its label plus a margin. Enabling the box runs ShowUp, which opens it
 * from zero width; later changes of the label's width go to Refit. Each entry point stops the
 * running sequences first, so that two glides do not pull the width different ways.
 */
#include "app/widgets/advance_text_content_size_fitter.h"

#include <cmath>

#include "app/util/panel_anim.h"

namespace quenby {
namespace {

constexpr double UNNOTICED_WIDTH = 5;

}  // namespace

AdvanceTextContentSizeFitter::AdvanceTextContentSizeFitter(Node box, Node label, double margin)
    : BaseUiController(box), _text(label), _margin(margin) {
  label.On("widthChanged", *this, [this] { AnimChangeText(); });
}

void AdvanceTextContentSizeFitter::OnStart() {
  if (GetNode().IsShown()) OnEnable();
}

void AdvanceTextContentSizeFitter::OnEnable() {
  StopSequences();
  ShowUp();
}

void AdvanceTextContentSizeFitter::AnimChangeText() {
  // The opening reads the label's width anew at each step, so it takes in a new text by itself.
  if (_runningShowUpAnim) return;
  StopSequences();
  Refit();
}

void AdvanceTextContentSizeFitter::AnimDismiss() {
  StopSequences();
  // A stopped ShowUp never reaches its last line, and a flag left set would make AnimChangeText
  // ignore later texts.
  _runningShowUpAnim = false;
  Glide(FittedWidth(), 0, 0.5);
}

Sequence AdvanceTextContentSizeFitter::ShowUp() {
  SetWidth(0);
  _runningShowUpAnim = true;
  co_await WaitRealtime(0.05 * _speed);
  co_await Glide(0, 1, 0.3);
  _runningShowUpAnim = false;
}

Sequence AdvanceTextContentSizeFitter::Refit() {
  co_await Wait(0.01);
  const double width = GetNode().Size().x;
  // A box of 120 stays put for a fitted width of 125 and glides for 126.
  if (std::abs(FittedWidth() - width) > UNNOTICED_WIDTH) co_await Glide(width, 1, 0.25);
}

Sequence AdvanceTextContentSizeFitter::Glide(double width, double fit, double seconds) {
  return Utility::AnimUpdate(*this, seconds * _speed, [=, this](double progress) {
    SetWidth(Lerp(width, fit * FittedWidth(), progress));
  });
}

void AdvanceTextContentSizeFitter::SetWidth(double width) {
  GetNode().SetSize({width, GetNode().Size().y});
}

}  // namespace quenby
