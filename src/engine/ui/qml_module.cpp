#include "engine/ui/qml_module.h"

#include <QtQml/qqmlprivate.h>

#include <QUrl>
#include <cstring>
#include <map>
#include <vector>

#include "engine/core/lasting.h"
#include "engine/ui/resources.h"

// Written by Qt's type registrar from qml_types.h.
void qml_register_types_Quenby();

namespace quenby {
namespace {

struct Bytecode {
  std::vector<std::max_align_t> aligned;
  QQmlPrivate::CachedQmlUnit unit;
};

// Spares the app from parsing QML as it starts, and from keeping a cache in the user's home.
const QQmlPrivate::CachedQmlUnit* FindBytecode(const QUrl& url) {
  if (url.scheme() != "qrc") return nullptr;
  const std::string path = url.path().mid(1).toStdString() + "c";
  const auto bytes = Resources::Bytes(path);
  if (!bytes) return nullptr;
  Bytecode& code = Lasting<std::map<std::string, Bytecode>>()[path];
  if (code.aligned.empty()) {
    code.aligned.resize(bytes->size() / sizeof(std::max_align_t) + 1);
    std::memcpy(code.aligned.data(), bytes->data(), bytes->size());
    code.unit = {reinterpret_cast<const QV4::CompiledData::Unit*>(code.aligned.data()), nullptr,
                 nullptr};
  }
  return &code.unit;
}

}  // namespace

void RegisterQmlModule() {
  Resources::Mount();
  qml_register_types_Quenby();
  QQmlPrivate::RegisterQmlUnitCacheHook hook{0, FindBytecode};
  QQmlPrivate::qmlregister(QQmlPrivate::QmlUnitCacheHookRegistration, &hook);
}

}  // namespace quenby
