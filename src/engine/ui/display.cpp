#include "engine/ui/display.h"

#include <malloc.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <array>
#include <csignal>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/store.h"
#include "engine/ui/node_state.h"
#include "engine/ui/platform.h"
#include "engine/ui/qml_module.h"
#include "engine/ui/qml_types.h"
#include "engine/ui/qt_bridge.h"
#include "engine/ui/resources.h"
#include "engine/ui/scenes.h"

namespace quenby {
namespace {

constexpr QSizeF CANVAS(1920, 1080);
constexpr QSize SMALLEST_WINDOW(640, 360);
// After a longer stall the game carries on from where it was, and does not rush to catch up.
constexpr double LONGEST_CATCH_UP = 0.25;

volatile std::sig_atomic_t stopRequested = 0;

// A complaint about our QML or pictures is our fault; one about the machine is not.
void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QByteArray category(context.category);
  const bool ours = message.contains("qrc:/") || message.contains("<Unknown File>") ||
                    message.startsWith("QQ") || category.startsWith("qt.svg") ||
                    category.startsWith("qt.qml");
  const bool chatter = type == QtDebugMsg || type == QtInfoMsg ||
                       message.contains("XDG_RUNTIME_DIR") ||
                       message.startsWith("PulseAudioService");
  Log::Write(chatter ? Log::Level::Info
             : ours  ? Log::Level::Fault
                     : Log::Level::Warning,
             message.toStdString());
}

// OpenGL that is missing or itself runs on the processor loses to Qt's software renderer.
bool HasGraphicsCard() {
  QOpenGLContext context;
  QOffscreenSurface surface;
  surface.create();
  if (!context.create() || !context.makeCurrent(&surface)) return false;
  const QByteArray name(
      reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
  return !name.contains("llvmpipe") && !name.contains("softpipe");
}

// The app draws only with the fonts linked into it, so fontconfig need not read the machine's
// fonts and rules: that costs more at start-up than all the drawing of the first frame. The
// rendering settings are the usual desktop ones, so text looks as it would with them.
constexpr char FONT_CONFIGURATION[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
  <match target="font">
    <test name="slant"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign">
      <times><name>matrix</name>
        <matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix>
      </times>
    </edit>
    <edit name="slant" mode="assign"><const>oblique</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
</fontconfig>
)";

// Points fontconfig at our own configuration, unless someone has chosen another, and says whether
// it did. The file is replaced whole, as processes may start side by side.
bool UseOwnFontConfiguration() {
  if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") ||
      qEnvironmentVariableIsSet("FONTCONFIG_SYSROOT")) {
    return false;
  }
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  const QString path = folder + "/fonts.conf";
  const QByteArray wanted(FONT_CONFIGURATION);
  QFile existing(path);
  if (!existing.open(QIODevice::ReadOnly) || existing.readAll() != wanted) {
    QSaveFile file(path);
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) || file.write(wanted) < 0 ||
        !file.commit()) {
      return false;
    }
  }
  // Rooted in our own folder, fontconfig also finds none of the machine's sample rules, which it
  // would otherwise read through for their descriptions.
  qputenv("FONTCONFIG_SYSROOT", QFile::encodeName(folder));
  qputenv("FONTCONFIG_FILE", "/fonts.conf");
  return true;
}

void LoadFonts() {
  for (const std::string& path : Resources::List("fonts")) {
    const std::string_view bytes = *Resources::Bytes(path);
    QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(bytes.data(), bytes.size()));
  }
  QFont::insertSubstitution("Inter", "Noto Color Emoji");
  QGuiApplication::setFont(QFont("Inter"));
}

class Application : public QGuiApplication {
 public:
  explicit Application(bool offscreen) : QGuiApplication(Prepare(offscreen), arguments) {
    if (offscreen || (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && !HasGraphicsCard())) {
      QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    LoadFonts();
    // Fontconfig has read its configuration by now; a browser opened for a link must see the
    // machine's own.
    if (ownFontConfiguration) {
      qunsetenv("FONTCONFIG_FILE");
      qunsetenv("FONTCONFIG_SYSROOT");
    }
    RegisterQmlModule();
  }

 private:
  static int& Prepare(bool offscreen) {
    // Drawings the size of a screen come and go as panels open and close. Kept out of the heap,
    // each goes back to the system when it is let go: glibc would otherwise raise this bound to
    // the largest one freed so far, and keep the next ones in the heap, whose pages stay taken.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    qInstallMessageHandler(LogQtMessage);
    qputenv("QSG_RENDER_LOOP", "basic");  // views and pictures all stay on the main thread
    if (offscreen) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
      qputenv("QT_NO_GLIB", "1");
    }
    setApplicationName("quenby");
    setApplicationDisplayName("Quenby");
    setDesktopFileName("quenby");
    ownFontConfiguration = UseOwnFontConfiguration();
    return argumentCount;
  }

  static inline bool ownFontConfiguration = false;
  static inline int argumentCount = 1;
  static inline char programName[] = "quenby";
  static inline char* arguments[] = {programName, nullptr};
};

}  // namespace

struct Display::Parts {
  explicit Parts(Options options) : application(options.offscreen) {
    engine.addImportPath("qrc:/qml");
    window.setTitle("Quenby");
    window.setColor(QColor(0x0A1214));
    window.setMinimumSize(options.offscreen ? QSize() : SMALLEST_WINDOW);
    canvas.setParentItem(window.contentItem());
    canvas.setTransformOrigin(QQuickItem::TopLeft);
    for (QQuickItem& layer : layers) layer.setParentItem(&canvas);

    const QSize room = window.screen()->availableSize().boundedTo(CANVAS.toSize());
    window.resize(options.width > 0 ? QSize(options.width, options.height)
                                    : CANVAS.toSize().scaled(room * 0.9, Qt::KeepAspectRatio));
    for (const auto signal : {&QWindow::widthChanged, &QWindow::heightChanged}) {
      QObject::connect(&window, signal, &canvas, [this] { Fit(); });
    }
    Fit();
  }

  // Scales the canvas so that 1920 x 1080 units always show, and the rest of the window is more.
  void Fit() {
    const QSizeF pixels = window.size().expandedTo({1, 1});
    const double scale =
        std::min(pixels.width() / CANVAS.width(), pixels.height() / CANVAS.height());
    canvas.setScale(scale);
    canvas.setSize(pixels / scale);
    for (QQuickItem& layer : layers) layer.setSize(canvas.size());

    // Only a window that fills the screen can lie under the system's bars.
    const QRect whole = window.screen()->geometry();
    const QRect safe = window.size() == whole.size() ? window.screen()->availableGeometry() : whole;
    Device& device = Device::GetInstance();
    device.scale = scale * window.devicePixelRatio();
    device.portrait = pixels.height() > pixels.width();
    device.safeLeft = (safe.left() - whole.left()) / scale;
    device.safeRight = (whole.right() - safe.right()) / scale;
    device.safeTop = (safe.top() - whole.top()) / scale;
    device.safeBottom = (whole.bottom() - safe.bottom()) / scale;
    emit device.changed();
  }

  Application application;
  QQmlEngine engine;
  QQuickWindow window;
  QQuickItem canvas;
  std::array<QQuickItem, 3> layers;
};

Display::Parts* Display::current = nullptr;

bool Display::IsAvailable() {
  return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                             [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

void Display::ShowAlone(const std::string& name, const std::string& text) {
  if (current) return;
  Application application(false);
  const QString platform = QGuiApplication::platformName();
  if (platform == "offscreen" || platform == "minimal") return;
  QQmlEngine engine;
  engine.addImportPath("qrc:/qml");
  QQmlComponent component(&engine, QUrl("qrc:/qml/Quenby/" + ToQt(name) + ".qml"));
  const std::unique_ptr<QObject> made(
      component.createWithInitialProperties({{"text", ToQt(text)}}));
  auto* item = qobject_cast<QQuickItem*>(made.get());
  if (!item) return Log::Fault(component.errorString().toStdString());

  QQuickWindow window;
  window.setTitle("Quenby");
  window.setColor(QColor(0x0A1214));
  item->setParentItem(window.contentItem());
  item->setTransformOrigin(QQuickItem::TopLeft);
  const auto fit = [&] {
    const double scale = std::min(window.width() / item->width(), window.height() / item->height());
    item->setScale(scale);
    item->setPosition({(window.width() - item->width() * scale) / 2,
                       (window.height() - item->height() * scale) / 2});
  };
  for (const auto signal : {&QWindow::widthChanged, &QWindow::heightChanged}) {
    QObject::connect(&window, signal, item, fit);
  }
  QObject::connect(item, SIGNAL(answered()), &application, SLOT(quit()));
  const QSize room = window.screen()->availableSize();
  window.resize(CANVAS.toSize().scaled(room * 0.5, Qt::KeepAspectRatio));
  fit();
  window.show();
  QGuiApplication::exec();
}

std::string Display::StandardDataFolder() {
  const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return shared.toStdString() + "/quenby";
}

Node Display::GetLayer(Layer layer) {
  return NodeState::Wrap(current ? &current->layers[static_cast<size_t>(layer)] : nullptr);
}

QQmlEngine& Display::Engine() {
  return current->engine;
}

QQuickWindow& Display::Window() {
  return current->window;
}

Display::Display(Options options) : _parts(std::make_unique<Parts>(options)) {
  current = _parts.get();
  Messenger::MarkAsPermanent(Platform::Suspending.name);
}

Display::~Display() {
  Suspend();
  Scenes::Unload();
  for (const Node& node : Scenes::LastingCanvas().Children()) {
    NodeState::Delete(NodeState::ObjectOf(node));
  }
  Scenes::LastingCanvas().State()->kept.clear();
  Store::GetInstance().Flush();
  current = nullptr;
}

void Display::Run() {
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    std::signal(number, [](int) { stopRequested = 1; });
  }
  QObject::connect(&_parts->application, &QGuiApplication::applicationStateChanged, &_parts->canvas,
                   [](Qt::ApplicationState state) {
                     if (state != Qt::ApplicationActive) Suspend();
                   });

  QElapsedTimer realClock;
  double stepped = 0;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setSingleShot(true);
  timer.callOnTimeout([&] {
    if (stopRequested) return QCoreApplication::exit();
    const auto now = [&] { return static_cast<double>(realClock.nsecsElapsed()) / 1e9; };
    stepped = std::max(stepped, now() - LONGEST_CATCH_UP);
    for (const double due = now(); stepped <= due; stepped += Clock::FRAME_TIME) Scheduler::Step();
    timer.start(std::max(1, qCeil((stepped - now()) * 1000)));
  });

  const QImage icon = PictureCache::Draw({"AppIcon", {128, 128}, {0, 0, 1, 1}, 0xFFFFFFFF, 360});
  _parts->window.setIcon(QPixmap::fromImage(icon));
  _parts->window.show();
  realClock.start();
  timer.start(0);
  QGuiApplication::exec();
}

void Display::Suspend() {
  Messenger::Broadcast(Platform::Suspending);
  Store::GetInstance().Flush();
}

}  // namespace quenby
