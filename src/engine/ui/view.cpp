/*
 * Ties a view's hooks to its node and builds the tweens that it owns. A tween is a set of
 * channels, each with a step that notes the starting value as the tween begins and a step that
 * writes the value for a progress t. Most motions come from Drive, which handles one number; Shift
 * and Tint build their own channels because they work from an offset and a colour.
 */
#include "engine/ui/view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/scheduler.h"
#include "engine/ui/node_state.h"

namespace quenby {
namespace {

using Property = NodeState::Property;

// Drives one number from wherever it is when the tween begins to `target(thatStart)`, lifted in
// between by an arc of the given height.
Tween::Channel Drive(Node node, Property property, std::function<double(double)> target,
                     double arc = 0) {
  // Both lambdas copy what they capture, so the range lives behind a shared pointer: what the
  // first stores is what the second reads.
  const auto range = std::make_shared<std::pair<double, double>>();
  return {NodeState::TrackOf(node, property),
          [=] {
            const double start = NodeState::Read(node, property);
            *range = {start, target(start)};
          },
          [=](double t) {
            // The lift is 0 at both ends and equals the arc at t = 0.5; an arc of 100 gives 75 at
            // t = 0.25.
            const double lift = 4 * arc * t * (1 - t);
            NodeState::Write(node, property, Lerp(range->first, range->second, t) + lift);
          }};
}

Tween::Channel DriveTo(Node node, Property property, double target, double arc = 0) {
  return Drive(
      node, property, [target](double) { return target; }, arc);
}

// The remainder lies between -180 and 180, which makes the turn the shortest one. From 350 to 10
// degrees it is 20, so the node ends at 370, the same angle as 10.
Tween::Channel TurnTo(Node node, double degrees) {
  return Drive(node, Property::Rotation,
               [degrees](double start) { return start + std::remainder(degrees - start, 360); });
}

}  // namespace

View::View(Node node) : _node(std::move(node)) {
  if (NodeState::ItemOf(_node)) {
    _node.On("visibleChanged", *this, [this] {
      // Sequences stop before OnDisable runs, so one that OnDisable starts is not stopped here.
      // Connecting calls neither hook: a node already shown gets no OnEnable until it has been
      // hidden and shown again.
      if (_node.IsShown()) return OnEnable();
      StopSequences();
      OnDisable();
    });
  }
  // A virtual call from this constructor would not reach the derived class, whose members do not
  // exist yet. The Ref covers a view that is destroyed before the frame ends.
  Scheduler::AtEndOfFrame([self = Ref<View>(this)] {
    if (self) self->OnStart();
  });
}

Button View::OnClick(std::string_view name, std::function<void()> handler) {
  const auto button = Find<Button>(name);
  button.OnClick(*this, std::move(handler));
  return button;
}

// The task keeps running while the node is hidden and only skips the update. The time spent hidden
// is not made up afterwards, as each call gets just the current frame's time.
Task View::EveryFrame(std::function<void(double)> update) {
  return Every(0, [this, update = std::move(update)] {
    if (_node.IsShown()) update(Clock::DeltaTime());
  });
}

Tween View::Move(Node node, Vec2 position, double seconds) {
  return Tween(*this, seconds,
               {DriveTo(node, Property::X, position.x), DriveTo(node, Property::Y, position.y)});
}

Tween View::MoveX(Node node, double x, double seconds) {
  return Tween(*this, seconds, {DriveTo(node, Property::X, x)});
}

Tween View::MoveY(Node node, double y, double seconds) {
  return Tween(*this, seconds, {DriveTo(node, Property::Y, y)});
}

// The place is measured once, at the call, and is not followed if it moves later; the node's own
// starting values are read when the tween begins.
Tween View::MoveTo(Node node, Node place, double seconds) {
  const Vec2 position = node.PositionOf(place);
  return Tween(*this, seconds,
               {DriveTo(node, Property::X, position.x), DriveTo(node, Property::Y, position.y),
                DriveTo(node, Property::Scale, place.Scale()), TurnTo(node, place.Rotation())});
}

// The offset is driven rather than the position, so that a node whose layout moves it while it
// shifts ends at the offset from where the layout has put it.
Tween View::Shift(Node node, Vec2 offset, double seconds) {
  const auto from = std::make_shared<Vec2>();
  const auto along = [=](Property property, double Vec2::*axis) -> Tween::Channel {
    return {NodeState::TrackOf(node, property), [=] { (*from).*axis = node.Offset().*axis; },
            [=](double t) {
              // Home is worked out anew at each step. With the node at 110 and an offset of 10 it
              // is 100; halfway from offset 10 to 50 the node is written to 130.
              const double home = node.Position().*axis - node.Offset().*axis;
              NodeState::Write(node, property, home + Lerp((*from).*axis, offset.*axis, t));
            }};
  };
  return Tween(*this, seconds, {along(Property::X, &Vec2::x), along(Property::Y, &Vec2::y)});
}

// Only Y carries the arc. The ease is linear because the arc already shapes the motion, and
// another curve would distort its timing.
Tween View::Jump(Node node, Vec2 position, double height, double seconds) {
  return Tween(*this, seconds,
               {DriveTo(node, Property::X, position.x),
                DriveTo(node, Property::Y, position.y, height)})
      .SetEase(Ease::Linear);
}

Tween View::Scale(Node node, double scale, double seconds) {
  return Tween(*this, seconds, {DriveTo(node, Property::Scale, scale)});
}

Tween View::Stretch(Node node, Vec2 stretch, double seconds) {
  return Tween(
      *this, seconds,
      {DriveTo(node, Property::StretchX, stretch.x), DriveTo(node, Property::StretchY, stretch.y)});
}

Tween View::Resize(Node node, Vec2 size, double seconds) {
  return Tween(*this, seconds,
               {DriveTo(node, Property::Width, size.x), DriveTo(node, Property::Height, size.y)});
}

Tween View::Rotate(Node node, double degrees, double seconds) {
  return Tween(*this, seconds, {TurnTo(node, degrees)});
}

// The angle is added as it is, without the remainder that TurnTo takes, so 720 makes two whole
// turns.
Tween View::Spin(Node node, double byDegrees, double seconds) {
  const auto target = [byDegrees](double start) { return start + byDegrees; };
  return Tween(*this, seconds, {Drive(node, Property::Rotation, target)});
}

Tween View::Fade(Node node, double alpha, double seconds) {
  return Tween(*this, seconds, {DriveTo(node, Property::Alpha, alpha)});
}

Tween View::FadeAtOnce(Node node, double alpha, double seconds) {
  const double frame = Clock::DeltaTime();
  const double from = node.Alpha();
  // Fading from 1 to 0 in 0.5 seconds with a frame of 0.1 sets 0.8 now and leaves 0.4 seconds for
  // the rest, at the same even pace. A fade no longer than a frame goes straight to its end, which
  // also keeps zero seconds out of the division.
  node.SetAlpha(seconds > frame ? from + (alpha - from) * frame / seconds : alpha);
  return Fade(node, alpha, std::max(seconds - frame, 0.0)).SetEase(Ease::Linear);
}

// A colour is not a single number, so Drive cannot carry it; the channel blends from the colour
// that the node has when the tween begins.
Tween View::Tint(Node node, Color color, double seconds) {
  const auto start = std::make_shared<Color>();
  return Tween(*this, seconds,
               {{NodeState::TrackOf(node, Property::Color), [=] { *start = node.GetColor(); },
                 [=](double t) { NodeState::WriteColor(node, Lerp(*start, color, t)); }}});
}

}  // namespace quenby
