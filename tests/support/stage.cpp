#include "support/stage.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include "engine/ui/display.h"
#include "engine/ui/node_state.h"
#include "engine/ui/scenes.h"

namespace quenby {

void RunOnStage(const std::string& qml, const std::function<void(lab::Driver&, Node)>& body) {
  RunApp({.width = 960, .height = 540}, [&](lab::Driver& app) {
    // The open scene would hear the stage's events, and its controls would take the stage's names.
    Scenes::Unload();
    QQmlComponent source(&Display::Engine());
    source.setData(QByteArray::fromStdString("import QtQuick\nimport Quenby\n" + qml),
                   QUrl("qrc:/Stage.qml"));
    body(app, Template(NodeState::Wrap(&source)).Create(Scenes::FunctionCanvas()));
  });
}

}  // namespace quenby
