// A handle to one item of a QML scene. It hides Qt, is cheap to copy, and is harmless once the
// item is gone: writes do nothing and reads give defaults.
//
// A position is the node's centre, measured from its parent's centre with y up; a world position
// is measured from the centre of the screen. Moving a node shifts it from where QML lays it out,
// so anchored nodes move too. Angles are degrees, counter-clockwise.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/owner.h"
#include "engine/ui/value.h"

namespace quenby {

class NodeState;

class Node {
 public:
  Node() = default;
  explicit Node(std::shared_ptr<NodeState> state) : _state(std::move(state)) {}

  // Whether the item exists.
  explicit operator bool() const;
  friend bool operator==(const Node&, const Node&) = default;

  // The descendant with this QML id or objectName; "panel/title" looks inside `panel`. A name in
  // the outer file hides the same name inside a component. A missing name is a fault.
  template <class T = Node>
  T Find(std::string_view name) const {
    return T(FindNode(name, true));
  }
  // The same for a node that a scene may leave out: the handle is then empty.
  template <class T = Node>
  T FindOptional(std::string_view name) const {
    return T(FindNode(name, false));
  }
  // Find for each of many names, in one walk of the tree rather than one walk a name.
  std::vector<Node> FindEach(const std::vector<std::string_view>& names) const;

  // The name is what the lab's `tap` calls a control.
  std::string Name() const;
  void SetName(std::string_view name) const;

  // Active is the node's own flag (`visible` in QML); it is shown when its ancestors are active
  // too. Hiding a node ends the sequences of the views on it and below it.
  void SetActive(bool active) const;
  bool IsActive() const;
  bool IsShown() const;
  // A disabled node and its descendants take no input.
  void SetEnabled(bool enabled) const;
  bool IsEnabled() const;

  Node Parent() const;
  std::vector<Node> Children() const;
  // Keeps the node where it is on the screen, and puts it above its new siblings.
  void SetParent(Node parent) const;
  void SetSiblingIndex(int index) const;
  void BringToFront() const;
  // Siblings on a higher layer draw above, whatever their order.
  void SetLayer(double layer) const;
  // Hides the node now and frees it, with its descendants and attached views, at the frame's end.
  void Destroy() const;

  Vec2 Position() const;
  void SetPosition(Vec2 position) const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position) const;
  // The position this node would need in order to sit on `other`, wherever that is in the scene.
  Vec2 PositionOf(Node other) const;
  // How far the node stands from its place in the layout.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset) const;
  // Takes the place, scale and rotation of `other`.
  void PlaceAt(Node other) const;

  Vec2 Size() const;
  void SetSize(Vec2 size) const;
  double Scale() const;
  void SetScale(double scale) const;
  // From now on, whenever the node is scaled, it is drawn once at its full size and that drawing
  // is scaled, as a panel springs open: drawing its text afresh at every scale would cost more
  // than the rest of the frame. At a scale of 1 it is drawn as before.
  void ScaleAsPicture() const;
  // Draws the node from a picture of it as it stands now, until Thaw(): a panel that fades out
  // shows nothing new, and one picture costs less than all its text drawn again at each step.
  void Freeze() const;
  void Thaw() const;
  // A factor on each axis, on top of the scale. A card turns over as x goes from 1 to 0 and back.
  Vec2 Stretch() const;
  void SetStretch(Vec2 stretch) const;
  double Rotation() const;
  void SetRotation(double degrees) const;
  // Applies to the descendants too.
  double Alpha() const;
  void SetAlpha(double alpha) const;
  // The tint of a picture, or the `color` of anything else.
  Color GetColor() const;
  void SetColor(Color color) const;

  // Any property, function or signal that the item's QML declares. An unknown name is a fault.
  Value Get(const char* property) const;
  void Set(const char* property, const Value& value) const;
  void Call(const char* function, const Value::List& arguments = {}) const;
  Task On(const char* signal, Owner& owner, std::function<void()> handler) const;
  Task On(const char* signal, Owner& owner, std::function<void(const Value::List&)> handler) const;

  // Makes a T(*this, args...) that lives as long as this node does.
  template <class T, class... Args>
  T& Attach(Args&&... args) const {
    auto view = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& attached = *view;
    Keep(std::move(view));
    return attached;
  }
  void Keep(std::unique_ptr<Owner> owner) const;

  // For the engine; see node_state.h.
  const std::shared_ptr<NodeState>& State() const { return _state; }

 private:
  Node FindNode(std::string_view name, bool required) const;

  std::shared_ptr<NodeState> _state;
};

// Makes nodes: either a QML file or a `Component { id: ... }` inside a scene.
class Template {
 public:
  Template() = default;
  // For Find<Template>("name").
  explicit Template(Node component) : _component(std::move(component)) {}

  // By the file's name without ".qml". Folders before it are ignored, as QML names are unique.
  static Template Load(std::string_view path);

  // A new child of `parent`, above the others. `properties` are set before its bindings run.
  Node Create(Node parent, const Value::Map& properties = {}) const;

 private:
  Node _component;
};

}  // namespace quenby
