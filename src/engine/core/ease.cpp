/*
 * Turns linear progress into eased progress. Each family stores just its In curve, and Eased finds
 * it by arithmetic on the enumeration and mirrors it for the other two variants.
 */
#include "engine/core/ease.h"

#include <cmath>
#include <numbers>

namespace quenby {
namespace {

using std::numbers::pi;

double InBounce(double t) {
  const double x = (1 - t) * 2.75;
  if (x < 1) return 1 - x * x;
  if (x < 2) return 0.25 - std::pow(x - 1.5, 2);
  if (x < 2.5) return 0.0625 - std::pow(x - 2.25, 2);
  return 0.015625 - std::pow(x - 2.625, 2);
}

// The In curve of each family, in the enumeration's order. Out and InOut are its mirror images.
constexpr double (*IN_CURVES[])(double) = {
    [](double t) { return t * t; },
    [](double t) { return t * t * t; },
    [](double t) { return t * t * t * t; },
    [](double t) { return 1 - std::cos(t * pi / 2); },
    [](double t) { return 1 - std::sqrt(1 - t * t); },
    [](double t) { return std::exp2(10 * t - 10); },
    [](double t) { return t * t * (2.70158 * t - 1.70158); },
    [](double t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75) * 2 * pi / 3); },
    InBounce,
};

}  // namespace

double Eased(Ease ease, double time) {
  // The exponential In curve gives 2^-10 rather than 0 at time 0, so the ends are answered here.
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  if (ease == Ease::Linear) return time;
  // Past Linear the values run in threes, in table order: InOutCubic is 6, so index is 5, family 5
  // / 3 = 1 and variant 5 % 3 = 2.
  const int index = static_cast<int>(ease) - 1;
  const auto in = IN_CURVES[index / 3];
  switch (index % 3) {
    case 0:
      return in(time);
    case 1:
      return 1 - in(1 - time);
    default:
      return time < 0.5 ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
  }
}

}  // namespace quenby
