/*
 * Draws a plain Qt Quick scene offscreen with the software renderer, as a base for comparing
 * times. BareWindow sets up the application, engine, window and scene and draws one frame, all in
 * its constructor. DrawBareFirstFrame reports back right after that, while MeasureBareFrame starts
 * its timer only then and redraws the scene at advancing times.
 */
#include "lab/bare_window.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/ui/qml_module.h"

namespace quenby::lab {
namespace {

constexpr int FRAMES = 300;

// The cards are the size that they have on a table in a 1280 x 720 window.
constexpr char SCENE[] = R"(
import QtQuick
import Quenby
Picture {
    id: felt
    property int cards
    property real time
    source: "Table/green"
    overlay: "Table/rail"
    Repeater {
        model: felt.cards
        Picture {
            source: "Card/" + index % 52
            width: 93; height: 131
            x: 30 + index % 12 * 102 + (index % 2 ? 40 * Math.sin(felt.time + index) : 0)
            y: 20 + Math.floor(index / 12) * 136 + (index % 2 ? 20 * Math.cos(felt.time + index) : 0)
        }
    }
})";

class BareWindow {
 public:
  BareWindow(int width, int height, int cards) {
    RegisterQmlModule();
    _engine.addImportPath("qrc:/qml");
    QQmlComponent component(&_engine);
    component.setData(SCENE, {});
    _root.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{"cards", cards}, {"width", width}, {"height", height}})));
    _root->setParentItem(_window.contentItem());
    _window.resize(width, height);
    _window.show();
    // Lets the events from showing the window through before the first frame is asked for.
    QCoreApplication::processEvents();
    Draw(0);
  }

  void Draw(double time) {
    _root->setProperty("time", time);
    // sendEvent handles the request before it returns; a posted one would wait for the event loop,
    // and the timer would miss the drawing.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&_window, &request);
  }

 private:
  // Called while the application's arguments are evaluated, because Qt picks its platform during
  // that construction and the variables must be set by then. The count is static since
  // QGuiApplication keeps a reference to it.
  static int& Prepare() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argumentCount = 1;
    return argumentCount;
  }

  // The order of these members matters: they are built from the top, so the argument texts exist
  // before the application, and destroyed from the bottom, so the scene goes before the window,
  // the engine and the application.
  char _name[5] = "bare";
  char* _arguments[2] = {_name, nullptr};
  QGuiApplication _application{Prepare(), _arguments};
  QQmlEngine _engine;
  QQuickWindow _window;
  std::unique_ptr<QQuickItem> _root;
};

}  // namespace

void DrawBareFirstFrame(int width, int height, void (*onDrawn)()) {
  const BareWindow window(width, height, 0);
  // Runs while the window still exists, so that closing it is not part of the time.
  onDrawn();
}

double MeasureBareFrame(int width, int height) {
  BareWindow window(width, height, 60);
  QElapsedTimer timer;
  timer.start();
  // Starts at 1 because the constructor has already drawn time 0.
  for (int frame = 1; frame <= FRAMES; ++frame) window.Draw(frame * 0.05);
  return static_cast<double>(timer.nsecsElapsed()) / 1e6 / FRAMES;
}

}  // namespace quenby::lab
