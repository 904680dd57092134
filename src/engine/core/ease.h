// The curves that a tween can follow.
#pragma once

namespace quenby {

// clang-format off
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InSine, OutSine, InOutSine,
  InCirc, OutCirc, InOutCirc,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Progress at `time`, from exactly 0 at 0 to exactly 1 at 1. Back and elastic overshoot between.
double Eased(Ease ease, double time);

}  // namespace quenby
