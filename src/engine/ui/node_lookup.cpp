// The half of Node that works by name: descendants, properties, functions and signals.
#include <QtQuick/private/qquickitem_p.h>

#include <QJSValue>
#include <QMetaMethod>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include "engine/core/log.h"
#include "engine/ui/node.h"
#include "engine/ui/node_state.h"
#include "engine/ui/qt_bridge.h"

namespace quenby {
namespace {

void ReportMissing(const Node& node, std::string_view kind, std::string_view name) {
  const QObject* object = NodeState::ObjectOf(node);
  const QQmlContext* context = qmlContext(object);
  Log::Fault(std::string(object->metaObject()->className()) + " \"" + node.Name() + "\"" +
             (context ? " of " + context->baseUrl().fileName().toStdString() : "") + " has no " +
             std::string(kind) + " \"" + std::string(name) + "\"");
}

// How many QML files deep an object was declared.
int FileDepth(const QObject* object) {
  int depth = 0;
  for (auto* context = qmlContext(object); context; context = context->parentContext()) ++depth;
  return depth;
}

// Breadth first, so that among equals the nearest wins.
QObject* FindBelow(QObject* root, const QString& name) {
  const int outermost = FileDepth(root);
  QObject* best = nullptr;
  NodeState::NameTest isNamed(name);
  std::vector<QObject*> queue{root};
  for (size_t i = 0; i < queue.size(); ++i) {
    QObject* object = queue[i];
    if (i > 0 && isNamed(object)) {
      if (FileDepth(object) <= outermost) return object;
      if (!best || FileDepth(object) < FileDepth(best)) best = object;
    }
    for (QObject* child : object->children()) {
      if (!child->isQuickItemType()) queue.push_back(child);
    }
    if (object->isQuickItemType()) {
      const auto& children = QQuickItemPrivate::get(static_cast<QQuickItem*>(object))->childItems;
      queue.insert(queue.end(), children.begin(), children.end());
    }
  }
  return best;
}

// Passes a signal of any signature to a handler, for as long as both its owner and sender live.
class SignalJob : public QObject, public Job, public std::enable_shared_from_this<SignalJob> {
 public:
  using Handler = std::function<void(const Value::List&)>;

  SignalJob(QObject* sender, QMetaMethod signal, Handler handler)
      : Job(Kind::Subscription), _signal(signal), _handler(std::move(handler)) {
    QMetaObject::connect(sender, signal.methodIndex(), this, staticMetaObject.methodCount());
    connect(sender, &QObject::destroyed, this, [this] { Stop(); });
  }

  int qt_metacall(QMetaObject::Call call, int id, void** raw) override {
    id = QObject::qt_metacall(call, id, raw);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod || !IsRunning()) return id;
    Value::List arguments;
    for (int i = 0; i < _signal.parameterCount(); ++i) {
      const QMetaType type = _signal.parameterMetaType(i);
      arguments.push_back(ToValue(type == QMetaType::fromType<QVariant>()
                                      ? *static_cast<QVariant*>(raw[i + 1])
                                      : QVariant(type, raw[i + 1])));
    }
    const auto kept = shared_from_this();
    _handler(arguments);
    return -1;
  }

 private:
  QMetaMethod _signal;
  Handler _handler;
};

}  // namespace

Node Node::FindNode(std::string_view name, bool required) const {
  QObject* object = NodeState::ObjectOf(*this);
  if (!object) return {};
  for (const QString& part : ToQt(name).split('/')) {
    if (object) object = FindBelow(object, part);
  }
  if (!object && required) ReportMissing(*this, "node", name);
  return NodeState::Wrap(object);
}

Value Node::Get(const char* property) const {
  const QObject* object = NodeState::ObjectOf(*this);
  if (!object) return {};
  if (object->metaObject()->indexOfProperty(property) < 0) {
    ReportMissing(*this, "property", property);
  }
  return ToValue(object->property(property));
}

void Node::Set(const char* property, const Value& value) const {
  QObject* object = NodeState::ObjectOf(*this);
  if (!object) return;
  const int index = object->metaObject()->indexOfProperty(property);
  if (index < 0 || !object->metaObject()->property(index).write(object, ToVariant(value))) {
    ReportMissing(*this, "writable property of that type", property);
  }
}

void Node::Call(const char* function, const Value::List& arguments) const {
  QObject* object = NodeState::ObjectOf(*this);
  QQmlEngine* engine = object ? qmlEngine(object) : nullptr;
  if (!engine) return;
  const QJSValue self = engine->toScriptValue(object);
  const QJSValue callee = self.property(function);
  if (!callee.isCallable()) return ReportMissing(*this, "function", function);
  QJSValueList values;
  for (const Value& argument : arguments) values << engine->toScriptValue(ToVariant(argument));
  const QJSValue result = callee.callWithInstance(self, values);
  if (result.isError()) Log::Fault(function + (": " + result.toString().toStdString()));
}

Task Node::On(const char* signal, Owner& owner, std::function<void()> handler) const {
  return On(signal, owner, [handler = std::move(handler)](const Value::List&) { handler(); });
}

Task Node::On(const char* signal, Owner& owner,
              std::function<void(const Value::List&)> handler) const {
  QObject* object = NodeState::ObjectOf(*this);
  if (!object) return {};
  const QMetaObject* type = object->metaObject();
  for (int i = type->methodCount() - 1; i >= 0; --i) {
    const QMetaMethod method = type->method(i);
    if (method.methodType() == QMetaMethod::Signal && method.name() == signal &&
        !(method.attributes() & QMetaMethod::Cloned)) {
      return owner.Adopt(std::make_shared<SignalJob>(object, method, std::move(handler)));
    }
  }
  ReportMissing(*this, "signal", signal);
  return {};
}

}  // namespace quenby
