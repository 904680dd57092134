/*
 * Keeps one shared record per Qt object behind the Node handles, and translates between Qt's
 * top-left, y-down geometry and centred coordinates with y up. Wrap files the record in a lasting
 * map; the object's destroyed signal takes it out and clears its pointers, so a handle still held
 * turns empty instead of dangling. Moves and stretches live in the record and are applied by a
 * transform on top of the layout, so reading a position first asks for pending layouts.
 */
#include "engine/ui/node_state.h"
#include "engine/core/scheduler.h"

#include <QPointer>

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>

#include <QMatrix4x4>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/core/lasting.h"
#include "engine/core/scheduler.h"
#include "engine/ui/scenes.h"

namespace quenby {
namespace {

using States = std::unordered_map<QObject*, std::shared_ptr<NodeState>>;

void ReleaseViews(NodeState& state) {
  // Last attached, first freed; a destructor may attach or free others.
  while (!state.kept.empty()) {
    const auto view = std::move(state.kept.back());
    // Out of the vector before `view` dies at the end of this pass, so its destructor finds the
    // vector whole and may change it.
    state.kept.pop_back();
  }
}

void ReleaseViewsBelow(QObject* object) {
  if (const auto found = Lasting<States>().find(object); found != Lasting<States>().end()) {
    // The copied pointer holds the record while its views die, even if one of them deletes the
    // object and with it the map's entry.
    ReleaseViews(*std::shared_ptr(found->second));
  }
  if (const auto* item = qobject_cast<QQuickItem*>(object)) {
    for (QQuickItem* child : item->childItems()) ReleaseViewsBelow(child);
  }
}

// Where QML puts the item's centre.
Vec2 LayoutPosition(QQuickItem* item) {
  QQuickItem* parent = item->parentItem();
  if (!parent) return {};
  NodeState::Lay(item);
  // An item of 50 by 20 at (10, 5) in a parent of 200 by 100 gives x = 10 - 75 = -65 and y = 40 -
  // 5 = 35, left of the parent's centre and above it.
  return {item->x() + (item->width() - parent->width()) / 2,
          (parent->height() - item->height()) / 2 - item->y()};
}

QPointF ToPoint(const QQuickItem* item, Vec2 centred) {
  return {item->width() / 2 + centred.x, item->height() / 2 - centred.y};
}

Vec2 ToCentred(const QQuickItem* item, QPointF point) {
  return {point.x() - item->width() / 2, item->height() / 2 - point.y()};
}

const char* ColorProperty(const QObject* object) {
  return object->metaObject()->indexOfProperty("tint") >= 0 ? "tint" : "color";
}

}  // namespace

// Shifts and stretches an item without touching its x and y, which anchors and bindings own.
class NodeState::Transform : public QQuickTransform {
 public:
  explicit Transform(QQuickItem* item) : QQuickTransform(item), _item(item) { appendToItem(item); }

  void Set(Vec2 offset, Vec2 stretch) {
    _offset = offset;
    _stretch = stretch;
    update();
  }

  void applyTo(QMatrix4x4* matrix) const override {
    matrix->translate(_offset.x, -_offset.y);
    if (_stretch == Vec2{1, 1}) return;
    // Along the item's own axes; never quite flat, which could not be inverted.
    const auto solid = [](double factor) { return std::abs(factor) < 1e-3 ? 1e-3 : factor; };
    const QVector3D centre(_item->width() / 2, _item->height() / 2, 0);
    // The last call acts on a point first: centre to the origin, rotation undone, stretch, then
    // rotation and centre restored. An item turned by 90 degrees and stretched by (2, 1) thus
    // grows along its own width, which stands upright in its parent.
    matrix->translate(centre);
    matrix->rotate(_item->rotation(), 0, 0, 1);
    matrix->scale(solid(_stretch.x), solid(_stretch.y));
    matrix->rotate(-_item->rotation(), 0, 0, 1);
    matrix->translate(-centre);
  }

 private:
  QQuickItem* _item;
  Vec2 _offset;
  Vec2 _stretch;
};

Node NodeState::Wrap(QObject* object) {
  if (!object) return {};
  auto& state = Lasting<States>()[object];
  if (!state) {
    state = std::make_shared<NodeState>();
    state->_object = object;
    state->_item = qobject_cast<QQuickItem*>(object);
    QObject::connect(object, &QObject::destroyed, [object] {
      // The entry leaves the map and the pointers are cleared before any view is freed, so a
      // view's destructor that uses the handle finds it empty. `gone` keeps the record alive until
      // the end, and a later object at the same address starts with a new one.
      const auto gone = Lasting<States>().extract(object).mapped();
      gone->_object = gone->_item = nullptr;
      ReleaseViews(*gone);
    });
  }
  return Node(state);
}

QObject* NodeState::ObjectOf(const Node& node) {
  return node.State() ? node.State()->_object : nullptr;
}

QQuickItem* NodeState::ItemOf(const Node& node) {
  return node.State() ? node.State()->_item : nullptr;
}

void NodeState::Delete(QObject* object) {
  if (!object) return;
  // Done while the object is whole: by the time `destroyed` is sent, its QQuickItem part has
  // already been torn down.
  ReleaseViewsBelow(object);
  delete object;
}

void NodeState::Retire(QObject* object) {
  if (!object) return;
  ReleaseViewsBelow(object);
  if (auto* item = qobject_cast<QQuickItem*>(object)) item->setVisible(false);
  // The guarded pointer is null if something else, such as a parent, deletes the object first.
  Scheduler::Post([object = QPointer(object)] { delete object.data(); });
}

void NodeState::Lay(QQuickItem* item) {
  if (!item || !item->window()) return;
  // A layout can set off a handler that asks for a position, and so for a layout.
  static bool laying = false;
  auto* window = QQuickWindowPrivate::get(item->window());
  // A nested call returns here and leaves the flag for the outer one to clear; its caller gets the
  // geometry as it stands so far.
  if (window->itemsToPolish.empty() || std::exchange(laying, true)) return;
  window->polishItems();
  laying = false;
}

bool NodeState::IsActive(QQuickItem* item) {
  return item && QQuickItemPrivate::get(item)->explicitVisible;
}

std::string NodeState::NameOf(QObject* object) {
  if (!object->objectName().isEmpty()) return object->objectName().toStdString();
  const QQmlContext* context = qmlContext(object);
  return context ? context->nameForObject(object).toStdString() : "";
}

double NodeState::Read(const Node& node, Property property) {
  QQuickItem* item = ItemOf(node);
  if (!item) return 0;
  const NodeState& state = *node.State();
  switch (property) {
    case Property::X:
      return LayoutPosition(item).x + state.offset.x;
    case Property::Y:
      return LayoutPosition(item).y + state.offset.y;
    case Property::Width:
      return item->width();
    case Property::Height:
      return item->height();
    case Property::Scale:
      return item->scale();
    case Property::StretchX:
      return state.stretch.x;
    case Property::StretchY:
      return state.stretch.y;
    case Property::Rotation:
      // Qt turns clockwise for positive angles, the handle counterclockwise.
      return -item->rotation();
    case Property::Alpha:
      return item->opacity();
    default:
      return 0;
  }
}

void NodeState::Write(const Node& node, Property property, double value) {
  QQuickItem* item = ItemOf(node);
  if (!item) return;
  NodeState& state = *node.State();
  switch (property) {
    case Property::X:
      // Only the difference from the layout is kept: with a layout centre of -65, writing -40
      // stores 25. If the layout later moves to -60, the item reads as -35.
      state.offset.x = value - LayoutPosition(item).x;
      return state.UpdateTransform();
    case Property::Y:
      state.offset.y = value - LayoutPosition(item).y;
      return state.UpdateTransform();
    case Property::Width:
      return item->setWidth(value);
    case Property::Height:
      return item->setHeight(value);
    case Property::Scale:
      return item->setScale(value);
    case Property::StretchX:
      state.stretch.x = value;
      return state.UpdateTransform();
    case Property::StretchY:
      state.stretch.y = value;
      return state.UpdateTransform();
    case Property::Rotation:
      return item->setRotation(-value);
    case Property::Alpha:
      return item->setOpacity(value);
    default:
      return;
  }
}

void NodeState::WriteColor(const Node& node, Color color) {
  const auto unit = [](double part) { return std::clamp(part, 0.0, 1.0); };
  if (const QObject* object = ObjectOf(node)) {
    node.Set(ColorProperty(object),
             Color{unit(color.r), unit(color.g), unit(color.b), unit(color.a)});
  }
}

Color Node::GetColor() const {
  const QObject* object = NodeState::ObjectOf(*this);
  return object ? Get(ColorProperty(object)).AsColor() : Color::White();
}

std::shared_ptr<Track> NodeState::TrackOf(const Node& node, Property property) {
  if (!node.State()) return std::make_shared<Track>();
  // Points at one track but shares ownership of the whole record, so the track stays valid after
  // the object is gone, for as long as somebody holds it.
  return {node.State(), &node.State()->_tracks[static_cast<size_t>(property)]};
}

Vec2 NodeState::ToWorld(QQuickItem* item, Vec2 local) {
  const QQuickItem* screen = ItemOf(Scenes::FunctionCanvas());
  if (!item || !screen) return local;
  Lay(item);
  return ToCentred(screen, item->mapToItem(screen, ToPoint(item, local)));
}

Vec2 NodeState::FromWorld(QQuickItem* item, Vec2 world) {
  const QQuickItem* screen = ItemOf(Scenes::FunctionCanvas());
  if (!item || !screen) return world;
  Lay(item);
  return ToCentred(item, item->mapFromItem(screen, ToPoint(screen, world)));
}

void NodeState::UpdateTransform() {
  // Made at the first move or stretch. `_item` must not be null here, which Write has checked.
  if (!_transform) _transform = new Transform(_item);
  _transform->Set(offset, stretch);
}

}  // namespace quenby
