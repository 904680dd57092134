/*
 * Carries out the part of the handle that needs no lookup by name: visibility, the order and
 * parentage of nodes, geometry, and drawing from pictures. Each method asks NodeState for the item
 * behind the handle at the moment of the call, and those that touch Qt directly check for null
 * first. Geometry goes through Read and Assign, so setting a value also takes it away from a
 * running tween. The compound moves, such as SetParent and PlaceAt, are built from these same
 * setters and so claim tweens too.
 */
#include "engine/ui/node.h"

#include <QtQuick/private/qquickshadereffectsource_p.h>

#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/ui/node_state.h"
#include "engine/ui/qml_types.h"
#include "engine/ui/qt_bridge.h"
#include "engine/ui/scenes.h"

namespace quenby {
namespace {

using Property = NodeState::Property;
constexpr auto ItemOf = NodeState::ItemOf;
constexpr auto Read = NodeState::Read;

// Writes a property and ends the say of the tweens that were driving it.
void Assign(const Node& node, Property property, double value) {
  NodeState::TrackOf(node, property)->Claim();
  NodeState::Write(node, property, value);
}

// The scale and rotation that an item's ancestors and the item itself add up to.
struct Pose {
  double scale = 1;
  double rotation = 0;

  // Walks from the item up to the root; a null item leaves scale 1 and rotation 0. Qt's angles run
  // clockwise and a node's counter-clockwise, hence the minus: Qt rotations of 10 on the item and
  // 30 on its parent add up to -40.
  explicit Pose(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
      scale *= item->scale();
      rotation -= item->rotation();
    }
  }
};

}  // namespace

Node::operator bool() const {
  return NodeState::ObjectOf(*this) != nullptr;
}

std::string Node::Name() const {
  return *this ? NodeState::NameOf(NodeState::ObjectOf(*this)) : "";
}

void Node::SetName(std::string_view name) const {
  if (auto* object = NodeState::ObjectOf(*this)) object->setObjectName(ToQt(name));
}

void Node::SetActive(bool active) const {
  if (auto* item = ItemOf(*this)) item->setVisible(active);
}

bool Node::IsActive() const {
  return NodeState::IsActive(ItemOf(*this));
}

bool Node::IsShown() const {
  const auto* item = ItemOf(*this);
  // Qt's isVisible already takes the ancestors into account, so the node's own flag has to come
  // from NodeState, as in IsActive.
  return item && item->isVisible();
}

void Node::SetEnabled(bool enabled) const {
  if (auto* item = ItemOf(*this)) item->setEnabled(enabled);
}

bool Node::IsEnabled() const {
  const auto* item = ItemOf(*this);
  return item && item->isEnabled();
}

Node Node::Parent() const {
  const auto* item = ItemOf(*this);
  return NodeState::Wrap(item ? item->parentItem() : nullptr);
}

std::vector<Node> Node::Children() const {
  std::vector<Node> children;
  if (const auto* item = ItemOf(*this)) {
    for (auto* child : item->childItems()) {
      // A Repeater is itself an item among the children it makes, but draws nothing.
      if (!child->inherits("QQuickRepeater")) children.push_back(NodeState::Wrap(child));
    }
  }
  return children;
}

void Node::SetParent(Node parent) const {
  auto* item = ItemOf(*this);
  auto* parentItem = ItemOf(parent);
  if (!item || !parentItem) return;
  if (item->parentItem() == parentItem) return BringToFront();
  // Position and poses must be read before the move, as they depend on the old ancestors. A node
  // with a total scale of 1, put under a parent whose total is 4, gets a scale of 0.25 and looks
  // the same size.
  const Vec2 position = WorldPosition();
  const Pose pose(item), parentPose(parentItem);
  item->setParentItem(parentItem);
  // The visual parent and the QObject parent are separate. Without this line the old parent would
  // still own the item and delete it along with itself.
  item->setParent(parentItem);
  // Under a parent scaled to 0 no scale could keep the size, so the node keeps its own.
  if (parentPose.scale != 0) SetScale(pose.scale / parentPose.scale);
  SetRotation(pose.rotation - parentPose.rotation);
  SetWorldPosition(position);
}

void Node::SetSiblingIndex(int index) const {
  auto* item = ItemOf(*this);
  if (!item || !item->parentItem()) return;
  auto others = item->parentItem()->childItems();
  // The index counts among the other siblings. With A, B, C, moving A to 1 leaves B, C and stacks
  // A before C: B, A, C. A negative index means the bottom, and one past the end means the top.
  others.removeOne(item);
  if (others.empty()) return;
  if (index < others.size()) {
    item->stackBefore(others[std::max(index, 0)]);
  } else {
    item->stackAfter(others.back());
  }
}

void Node::BringToFront() const {
  SetSiblingIndex(INT_MAX);
}

void Node::SetLayer(double layer) const {
  if (auto* item = ItemOf(*this)) item->setZ(layer);
}

void Node::Destroy() const {
  SetActive(false);
  // Captures the handle and not the raw object, so the object is looked up only when the job runs.
  Scheduler::AtEndOfFrame([node = *this] { NodeState::Delete(NodeState::ObjectOf(node)); });
}

Vec2 Node::Position() const {
  return {Read(*this, Property::X), Read(*this, Property::Y)};
}

void Node::SetPosition(Vec2 position) const {
  Assign(*this, Property::X, position.x);
  Assign(*this, Property::Y, position.y);
}

Vec2 Node::WorldPosition() const {
  return NodeState::ToWorld(ItemOf(*this), {});
}

void Node::SetWorldPosition(Vec2 position) const {
  SetPosition(NodeState::FromWorld(ItemOf(Parent()), position));
}

Vec2 Node::PositionOf(Node other) const {
  return NodeState::FromWorld(ItemOf(Parent()), other.WorldPosition());
}

Vec2 Node::Offset() const {
  return _state ? _state->offset : Vec2{};
}

void Node::SetOffset(Vec2 offset) const {
  // Position minus offset is the place in the layout: at 30 with an offset of 10, a new offset of
  // 4 moves the node to 24.
  SetPosition(Position() - Offset() + offset);
}

void Node::PlaceAt(Node other) const {
  SetPosition(PositionOf(other));
  // The place is converted through world coordinates, but scale and rotation are copied as they
  // stand, relative to the parent of `other`.
  SetScale(other.Scale());
  SetRotation(other.Rotation());
}

Vec2 Node::Size() const {
  return {Read(*this, Property::Width), Read(*this, Property::Height)};
}

void Node::SetSize(Vec2 size) const {
  Assign(*this, Property::Width, size.x);
  Assign(*this, Property::Height, size.y);
}

double Node::Scale() const {
  return Read(*this, Property::Scale);
}

void Node::SetScale(double scale) const {
  Assign(*this, Property::Scale, scale);
}

namespace {

constexpr char STILL[] = "still";

// The pixels that an item covers on the screen at a scale of 1.
QSize ScreenPixels(const QQuickItem& item) {
  // The item must be in a window; both callers check that. A width of 100.5 at a device scale of 2
  // and a pixel ratio of 1.5 gives 301.5, rounded up to 302.
  const double pixels = Device::GetInstance().scale * item.window()->effectiveDevicePixelRatio();
  return {int(std::ceil(item.width() * pixels)), int(std::ceil(item.height() * pixels))};
}

}  // namespace

void Node::Freeze() const {
  QQuickItem* item = ItemOf(*this);
  // A valid property means that the node is frozen already; a second picture would leave the first
  // with nobody to delete it.
  if (!item || !item->parentItem() || !item->window() || item->property(STILL).isValid()) return;
  auto* still = new QQuickShaderEffectSource(item->parentItem());
  still->setSourceItem(item);
  // Not live: the source is drawn into the texture once instead of at every change.
  still->setLive(false);
  still->setSmooth(true);
  still->setTextureSize(ScreenPixels(*item));
  still->setPosition(item->position());
  still->setSize(item->size());
  still->setTransformOrigin(item->transformOrigin());
  still->setScale(item->scale());
  still->setZ(item->z());
  still->stackAfter(item);
  item->setProperty(STILL, QVariant::fromValue<QObject*>(still));
  // Forgets the picture if something else deletes it, such as the parent they share, so Thaw never
  // deletes it twice. With the item as context, the connection ends when the item goes.
  QObject::connect(still, &QObject::destroyed, item, [item] { item->setProperty(STILL, {}); });
  // The node itself is drawn until the picture has been taken, which the next drawn frame does,
  // and not a frame longer: drawn over its own picture, a fading panel would stand at full sight.
  QObject::connect(
      item->window(), &QQuickWindow::afterRendering, still, [still] { still->setHideSource(true); },
      Qt::SingleShotConnection);
}

void Node::Thaw() const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return;
  // If the node is not frozen the property yields null, and deleting null does nothing. Deleting
  // the picture also ends the hiding of its source.
  delete item->property(STILL).value<QObject*>();
  item->setProperty(STILL, QVariant());
}

void Node::ScaleAsPicture() const {
  static constexpr char FOLLOWED[] = "scalesAsPicture";
  QQuickItem* item = ItemOf(*this);
  if (!item || item->property(FOLLOWED).toBool()) return;
  item->setProperty(FOLLOWED, true);
  const auto follow = [item] {
    const bool isScaled = item->scale() != 1 && item->window();
    if (isScaled) {
      QQmlProperty::write(item, "layer.textureSize", ScreenPixels(*item));
      QQmlProperty::write(item, "layer.smooth", true);
    }
    // Comes after the size and smoothing, so that the layer has them when it is switched on.
    QQmlProperty::write(item, "layer.enabled", isScaled);
  };
  QObject::connect(item, &QQuickItem::scaleChanged, item, follow);
  // The node may be scaled already, before any change is signalled.
  follow();
}

Vec2 Node::Stretch() const {
  return {Read(*this, Property::StretchX), Read(*this, Property::StretchY)};
}

void Node::SetStretch(Vec2 stretch) const {
  Assign(*this, Property::StretchX, stretch.x);
  Assign(*this, Property::StretchY, stretch.y);
}

double Node::Rotation() const {
  return Read(*this, Property::Rotation);
}

void Node::SetRotation(double degrees) const {
  Assign(*this, Property::Rotation, degrees);
}

double Node::Alpha() const {
  return Read(*this, Property::Alpha);
}

void Node::SetAlpha(double alpha) const {
  Assign(*this, Property::Alpha, alpha);
}

void Node::SetColor(Color color) const {
  NodeState::TrackOf(*this, Property::Color)->Claim();
  NodeState::WriteColor(*this, color);
}

void Node::Keep(std::unique_ptr<Owner> owner) const {
  // Without a node the view is still handed out, so it must not be freed under its caller.
  const Node keeper =
      Expect(bool(*this), "a view is attached to no node") ? *this : Scenes::LastingCanvas();
  // Moving the pointer leaves the view at its address, so the reference that Attach returns holds
  // even when the list grows.
  keeper._state->kept.push_back(std::move(owner));
}

}  // namespace quenby
