// Points and colours.
#pragma once

#include <cstdint>

namespace quenby {

// In canvas units, with y up.
struct Vec2 {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
};

// Each part is 0 to 1.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;
  // The defaults make an opaque white, which White returns and whose alpha Grey keeps.
  double a = 1;

  static constexpr Color White() { return {}; }
  static constexpr Color Grey(double level) { return {level, level, level}; }

  friend constexpr bool operator==(Color, Color) = default;
};

// Returns `to` itself at 1, where rounding could miss it: from 1e17 to 1 the sum gives 0. Other
// values of t are not clamped, so overshooting curves work: from 0 to 10 at 1.1 gives 11.
constexpr double Lerp(double from, double to, double t) {
  return t == 1 ? to : from + (to - from) * t;
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, double t) {
  return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

// Alpha is blended like the other parts; they stay within 0 to 1 as long as t does.
constexpr Color Lerp(Color from, Color to, double t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

}  // namespace quenby
