/*
 * Turns QML files into live objects: Load finds or compiles a component that the engine owns, and
 * Create builds an object from it below a parent node.
 */
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include "engine/core/log.h"
#include "engine/ui/display.h"
#include "engine/ui/node.h"
#include "engine/ui/node_state.h"
#include "engine/ui/qt_bridge.h"

namespace quenby {

Template Template::Load(std::string_view path) {
  QQmlEngine& engine = Display::Engine();
  // Only the last part of the path counts, so "Dialogs/Shop" and "Shop" share one component.
  const QString name = ToQt(path).section('/', -1);
  // The engine keeps each compiled file as a child, by name.
  auto* component = engine.findChild<QQmlComponent*>(name, Qt::FindDirectChildrenOnly);
  if (!component) {
    component = new QQmlComponent(&engine, QUrl("qrc:/qml/Quenby/" + name + ".qml"), &engine);
    component->setObjectName(name);
  }
  return Template(NodeState::Wrap(component));
}

Node Template::Create(Node parent, const Value::Map& properties) const {
  auto* component = qobject_cast<QQmlComponent*>(NodeState::ObjectOf(_component));
  QQuickItem* parentItem = NodeState::ItemOf(parent);
  if (!component || !parentItem) return {};

  QQmlContext* context = component->creationContext();
  // Creation is split in two so that the parent and the initial properties are in place before
  // completeCreate runs the bindings and Component.onCompleted.
  QObject* object =
      component->isReady()
          ? component->beginCreate(context ? context : Display::Engine().rootContext())
          : nullptr;
  if (object) {
    // The QObject parent decides when the object is deleted; the parent item decides where it is
    // drawn.
    object->setParent(parentItem);
    if (auto* item = qobject_cast<QQuickItem*>(object)) item->setParentItem(parentItem);
    component->setInitialProperties(object, ToVariant(properties).toMap());
    component->completeCreate();
  }
  if (component->isError()) Log::Fault(component->errorString().toStdString());
  return NodeState::Wrap(object);
}

}  // namespace quenby
