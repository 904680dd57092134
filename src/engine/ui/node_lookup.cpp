// The half of Node that works by name: descendants, properties, functions and signals.
#include <QtQml/private/qqmlcontextdata_p.h>
#include <QtQml/private/qqmldata_p.h>
#include <QtQml/private/qv4engine_p.h>
#include <QtQml/private/qv4persistent_p.h>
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

// The node must exist, as its object is used unchecked. Gives a message like: QQuickItem "panel"
// of Menu.qml has no node "title". The file is left out for an object without a QML context.
void ReportMissing(const Node& node, std::string_view kind, std::string_view name) {
  const QObject* object = NodeState::ObjectOf(node);
  const QQmlContext* context = qmlContext(object);
  Log::Fault(std::string(object->metaObject()->className()) + " \"" + node.Name() + "\"" +
             (context ? " of " + context->baseUrl().fileName().toStdString() : "") + " has no " +
             std::string(kind) + " \"" + std::string(name) + "\"");
}

// Whether objects bear one name, as their QML id or objectName; made for a search that tries many.
class NameTest {
 public:
  // Keeps raw pointers to the last context and object, so a test should not outlive the walk it
  // was made for.
  explicit NameTest(QString name) : _name(std::move(name)) {}

  bool operator()(QObject* object) {
    if (object->objectName() == _name) return true;
    const QQmlData* data = QQmlData::get(object);
    // An object made outside QML has no context and so no id.
    if (!data || !data->outerContext) return false;
    const QQmlContextData* context = data->outerContext;
    // Neighbours in a tree mostly come from one file, and most files have few ids or none.
    if (context != _lastContext) {
      _lastContext = context;
      // Cleared first, so that a file without this id answers no for all its objects. After that
      // each neighbour from the same file costs one comparison of pointers.
      _lastId = nullptr;
      if (context->isValid() && context->numIdValues() > 0) {
        const int index = context->propertyIndex(Key(*context));
        // A context numbers its ids first and other context properties after them, so a larger
        // index is no id.
        if (index >= 0 && index < context->numIdValues()) _lastId = context->idValue(index);
      }
    }
    return _lastId == object;
  }

 private:
  // The name as the script engine's identifier, made once: a context looks that up far faster
  // than it hashes a string.
  QV4::String* Key(const QQmlContextData& context) {
    // Made on first use, since the script engine is reached only through a context. The persistent
    // value keeps the identifier from being garbage collected.
    if (!_key.valueRef()) {
      QV4::ExecutionEngine* engine = context.engine()->handle();
      _key.set(engine, engine->newIdentifier(_name));
    }
    return _key.as<QV4::String>();
  }

  QString _name;
  QV4::PersistentValue _key;
  const QQmlContextData* _lastContext = nullptr;
  const QObject* _lastId = nullptr;
};

// How many QML files deep an object was declared.
int FileDepth(const QObject* object) {
  // Counts the contexts from the object's own up to the root one: a smaller number means further
  // out, and an object without a context gets 0.
  int depth = 0;
  for (auto* context = qmlContext(object); context; context = context->parentContext()) ++depth;
  return depth;
}

// Breadth first, so that among equals the nearest wins.
QObject* FindBelow(QObject* root, const QString& name) {
  // A match no deeper than the root's own file cannot be bettered and ends the search. Otherwise
  // the shallowest wins: with the root at 2, a match at 4 is kept, one at 3 replaces it, and one
  // at 2 is returned at once.
  const int outermost = FileDepth(root);
  QObject* best = nullptr;
  NameTest isNamed(name);
  std::vector<QObject*> queue{root};
  // Goes by index because the queue grows during the loop, which would invalidate iterators. The
  // root at index 0 is never a match itself.
  for (size_t i = 0; i < queue.size(); ++i) {
    QObject* object = queue[i];
    if (i > 0 && isNamed(object)) {
      if (FileDepth(object) <= outermost) return object;
      if (!best || FileDepth(object) < FileDepth(best)) best = object;
    }
    for (QObject* child : object->children()) {
      // Items are left to the visual tree below, or those that are children in both senses would
      // be visited twice.
      if (!child->isQuickItemType()) queue.push_back(child);
    }
    if (object->isQuickItemType()) {
      const auto& children = QQuickItemPrivate::get(static_cast<QQuickItem*>(object))->childItems;
      queue.insert(queue.end(), children.begin(), children.end());
    }
  }
  return best;
}

// FindBelow for many names in one walk; a name that is not found leaves a null.
std::vector<QObject*> FindEachBelow(QObject* root, const std::vector<QString>& names) {
  const int outermost = FileDepth(root);
  QHash<QString, size_t> sought;
  for (size_t k = 0; k < names.size(); ++k) {
    // Maps each distinct name to its first place in `names`, so repeats are sought only once and
    // do not count as unsettled.
    if (!sought.contains(names[k])) sought.insert(names[k], k);
  }
  std::vector<QObject*> best(names.size());
  std::vector<bool> settled(names.size());
  size_t unsettled = sought.size();
  // The same choice as in FindBelow, made for each name. Considering an object twice, by
  // objectName and by id, changes nothing, as only a strictly shallower one replaces it.
  const auto consider = [&](size_t k, QObject* object) {
    if (settled[k]) return;
    if (FileDepth(object) <= outermost) {
      best[k] = object;
      settled[k] = true;
      --unsettled;
    } else if (!best[k] || FileDepth(object) < FileDepth(best[k])) {
      best[k] = object;
    }
  };
  // The ids of the last file met that are sought, and whom they name.
  const QQmlContextData* lastContext = nullptr;
  std::vector<std::pair<size_t, QObject*>> ids;
  std::vector<QObject*> queue{root};
  for (size_t i = 0; i < queue.size() && unsettled > 0; ++i) {
    QObject* object = queue[i];
    if (i > 0) {
      if (const auto found = sought.constFind(object->objectName()); found != sought.cend()) {
        consider(*found, object);
      }
      const QQmlData* data = QQmlData::get(object);
      const QQmlContextData* context = data ? data->outerContext : nullptr;
      if (context != lastContext) {
        lastContext = context;
        ids.clear();
        // With a null context the loop does not run, and the list stays empty.
        for (int id = 0; context && context->isValid() && id < context->numIdValues(); ++id) {
          const auto found = sought.constFind(context->propertyName(id));
          if (found != sought.cend()) ids.emplace_back(*found, context->idValue(id));
        }
      }
      for (const auto& [k, named] : ids) {
        if (named == object) consider(k, object);
      }
    }
    for (QObject* child : object->children()) {
      if (!child->isQuickItemType()) queue.push_back(child);
    }
    if (object->isQuickItemType()) {
      const auto& children = QQuickItemPrivate::get(static_cast<QQuickItem*>(object))->childItems;
      queue.insert(queue.end(), children.begin(), children.end());
    }
  }
  // Hands repeats their result: for "a", "b", "a" the third takes best[0]. First places map to
  // themselves, so this can be done in place.
  for (size_t k = 0; k < names.size(); ++k) best[k] = best[sought.value(names[k])];
  return best;
}

// Passes a signal of any signature to a handler, for as long as both its owner and sender live.
class SignalJob : public QObject, public Job, public std::enable_shared_from_this<SignalJob> {
 public:
  using Handler = std::function<void(const Value::List&)>;

  SignalJob(QObject* sender, QMetaMethod signal, Handler handler)
      : Job(Kind::Subscription), _signal(signal), _handler(std::move(handler)) {
    // Connects to a method number one past those of QObject, which no declared slot has; the call
    // then arrives in qt_metacall.
    QMetaObject::connect(sender, signal.methodIndex(), this, staticMetaObject.methodCount());
    connect(sender, &QObject::destroyed, this, [this] { Stop(); });
  }

  int qt_metacall(QMetaObject::Call call, int id, void** raw) override {
    // QObject handles its own methods and subtracts their count from the rest, so the number
    // connected above comes out as 0.
    id = QObject::qt_metacall(call, id, raw);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod || !IsRunning()) return id;
    Value::List arguments;
    for (int i = 0; i < _signal.parameterCount(); ++i) {
      const QMetaType type = _signal.parameterMetaType(i);
      // raw[0] is for the return value, so parameter 0 is at raw[1]. A parameter that is a
      // QVariant already is taken as it is, not wrapped in another.
      arguments.push_back(ToValue(type == QMetaType::fromType<QVariant>()
                                      ? *static_cast<QVariant*>(raw[i + 1])
                                      : QVariant(type, raw[i + 1])));
    }
    // The handler may end this job or free its owner; this reference keeps the job and its handler
    // alive until the call returns.
    const auto kept = shared_from_this();
    _handler(arguments);
    return -1;
  }

 private:
  QMetaMethod _signal;
  Handler _handler;
};

}  // namespace

bool NodeState::HasName(QObject* object, const QString& name) {
  return NameTest(name)(object);
}

Node Node::FindNode(std::string_view name, bool required) const {
  QObject* object = NodeState::ObjectOf(*this);
  if (!object) return {};
  // Each part is sought below the match for the part before it. Only that one match is followed:
  // if "panel" has no "title" below it, another "panel" is not tried.
  for (const QString& part : ToQt(name).split('/')) {
    if (object) object = FindBelow(object, part);
  }
  if (!object && required) ReportMissing(*this, "node", name);
  return NodeState::Wrap(object);
}

std::vector<Node> Node::FindEach(const std::vector<std::string_view>& names) const {
  QObject* object = NodeState::ObjectOf(*this);
  std::vector<Node> nodes;
  // Even an empty handle gives one node for each name, so callers can go by index.
  if (!object) return std::vector<Node>(names.size());
  std::vector<QString> plain;
  for (const std::string_view name : names) {
    if (name.find('/') == name.npos) plain.push_back(ToQt(name));
  }
  const std::vector<QObject*> found = FindEachBelow(object, plain);
  // Moves on only for names without a slash, in the order they were collected. For "a", "b/c", "d"
  // the walk finds "a" and "d", and "b/c" gets its own search in between.
  auto next = found.begin();
  for (const std::string_view name : names) {
    if (name.find('/') != name.npos) {
      nodes.push_back(FindNode(name, true));
      continue;
    }
    if (!*next) ReportMissing(*this, "node", name);
    nodes.push_back(NodeState::Wrap(*next++));
  }
  return nodes;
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
  // The write also fails for a read-only property or a value that cannot be converted, and all
  // these cases share one report.
  if (index < 0 || !object->metaObject()->property(index).write(object, ToVariant(value))) {
    ReportMissing(*this, "writable property of that type", property);
  }
}

void Node::Call(const char* function, const Value::List& arguments) const {
  QObject* object = NodeState::ObjectOf(*this);
  // An object that no QML engine knows cannot be called, and the call is dropped without a fault.
  QQmlEngine* engine = object ? qmlEngine(object) : nullptr;
  if (!engine) return;
  const QJSValue self = engine->toScriptValue(object);
  const QJSValue callee = self.property(function);
  if (!callee.isCallable()) return ReportMissing(*this, "function", function);
  QJSValueList values;
  for (const Value& argument : arguments) values << engine->toScriptValue(ToVariant(argument));
  // Passes the object as `this`. An exception thrown in the script comes back as an error value,
  // and any other result is dropped.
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
  // Goes from the last method back, so a signal declared in the most derived type is found before
  // one of the same name in a base.
  for (int i = type->methodCount() - 1; i >= 0; --i) {
    const QMetaMethod method = type->method(i);
    // A signal with default arguments also has clones with fewer parameters, as
    // destroyed(QObject*) has destroyed(). Skipping them gives the handler the full list of
    // arguments.
    if (method.methodType() == QMetaMethod::Signal && method.name() == signal &&
        !(method.attributes() & QMetaMethod::Cloned)) {
      // The job has to be held by a shared pointer, as it takes a reference to itself while it
      // calls the handler.
      return owner.Adopt(std::make_shared<SignalJob>(object, method, std::move(handler)));
    }
  }
  ReportMissing(*this, "signal", signal);
  return {};
}

}  // namespace quenby
