// The C++ side of a piece of a scene: a panel, a card, a whole table.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/owner.h"
#include "engine/ui/controls.h"
#include "engine/ui/node.h"

namespace quenby {

// Views nest as plain members, so a wrong name fails as the scene loads:
//
//   class Banner : public View {
//    public:
//     explicit Banner(Node node) : View(node) { OnClick("close", [this] { SetActive(false); }); }
//    private:
//     Text _title = Find<Text>("title");
//     MoneyLabel _amount{Find("amount")};
//   };
//
// The constructor and destructor are the awake and destroy hooks.
class View : public Owner {
 public:
  explicit View(Node node);

  const Node& GetNode() const { return _node; }
  void SetActive(bool active) { _node.SetActive(active); }
  bool IsActive() const { return _node.IsActive(); }

  template <class T = Node>
  T Find(std::string_view name) const {
    return _node.Find<T>(name);
  }
  template <class T = Node>
  T FindOptional(std::string_view name) const {
    return _node.FindOptional<T>(name);
  }

  // Finds a button and handles its taps.
  Button OnClick(std::string_view name, std::function<void()> handler);

  // Tweens of any node, owned by this view. They go on while it is hidden.
  Tween Move(Node node, Vec2 position, double seconds);
  Tween MoveX(Node node, double x, double seconds);
  Tween MoveY(Node node, double y, double seconds);
  // To the place, scale and rotation of another node.
  Tween MoveTo(Node node, Node place, double seconds);
  // To an offset from the node's place in the layout; {} takes it home.
  Tween Shift(Node node, Vec2 offset, double seconds);
  // Along an arc that peaks `height` above the straight way.
  Tween Jump(Node node, Vec2 position, double height, double seconds);
  Tween Scale(Node node, double scale, double seconds);
  Tween Stretch(Node node, Vec2 stretch, double seconds);
  Tween Resize(Node node, Vec2 size, double seconds);
  // Rotate takes the shortest way to an angle; Spin turns by an angle, however large.
  Tween Rotate(Node node, double degrees, double seconds);
  Tween Spin(Node node, double byDegrees, double seconds);
  Tween Fade(Node node, double alpha, double seconds);
  // An even fade that takes its first frame's share at once, in the frame of the call, rather than
  // in the next.
  Tween FadeAtOnce(Node node, double alpha, double seconds);
  Tween Tint(Node node, Color color, double seconds);

 protected:
  // Once, at the end of the frame in which the view was made, shown or not.
  virtual void OnStart() {}
  // Whenever the node becomes shown or hidden.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // The update hook: calls `update` with the frame's game time in every frame while shown.
  Task EveryFrame(std::function<void(double)> update);

 private:
  Node _node;
};

}  // namespace quenby
