// What stands behind a Node handle: the Qt item, and what we keep about it. For the engine only.
#pragma once

#include <QString>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/owner.h"
#include "engine/ui/node.h"

class QObject;
class QQuickItem;
class QString;

namespace quenby {

class NodeState {
 public:
  // The numbers that tweens compete for.
  enum class Property {
    X,
    Y,
    Width,
    Height,
    Scale,
    StretchX,
    StretchY,
    Rotation,
    Alpha,
    Color,
    Scroll,
    COUNT
  };

  // The handle of an object; the same one every time. Null gives an empty handle.
  static Node Wrap(QObject* object);
  // Null when the handle is empty or its object is gone.
  static QObject* ObjectOf(const Node& node);
  static QQuickItem* ItemOf(const Node& node);
  // Frees the views attached at and below `object`, then the object.
  static void Delete(QObject* object);
  // Frees the views at once and hides the item, which is deleted at the start of the next frame.
  static void Retire(QObject* object);
  // Works out the layouts of the item's window, which Qt leaves until a frame is drawn.
  static void Lay(QQuickItem* item);
  // The item's own `visible` flag, which Qt shows only combined with its ancestors'.
  static bool IsActive(QQuickItem* item);
  // The QML id or objectName.
  static std::string NameOf(QObject* object);
  // Whether an object bears a name, as its QML id or objectName.
  static bool HasName(QObject* object, const QString& name);

  // Reading and writing take no claim on the property. Color and Scroll have no single number.
  static double Read(const Node& node, Property property);
  static void Write(const Node& node, Property property, double value);
  static void WriteColor(const Node& node, Color color);
  static std::shared_ptr<Track> TrackOf(const Node& node, Property property);

  // From and to a point in the item's own coordinates, centred with y up.
  static Vec2 ToWorld(QQuickItem* item, Vec2 local);
  static Vec2 FromWorld(QQuickItem* item, Vec2 world);

  Vec2 offset;
  Vec2 stretch{1, 1};
  std::vector<std::unique_ptr<Owner>> kept;

 private:
  class Transform;

  void UpdateTransform();

  QObject* _object = nullptr;
  QQuickItem* _item = nullptr;
  Transform* _transform = nullptr;  // a child of the item
  std::array<Track, static_cast<size_t>(Property::COUNT)> _tracks;
};

}  // namespace quenby
