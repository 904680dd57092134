/*
 * Runs the app inside this process and moves it one frame at a time. The constructor sets up the
 * clock, event dispatcher, animation driver and window filter, and Parts holds what these share
 * with the methods. Step() passes one frame; Wait(), the public Settle() and WaitFor() loop over
 * it with different ends. Input by name finds its control through Require(), and after a tap the
 * caller steps to see the effect. Painting is separate: the gate holds back the window's requests
 * until Draw() lets one through.
 */
#include "lab/driver.h"

#include <QAnimationDriver>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "app/constants/messenger_define.h"
#include "app/start/my_scene_manager.h"
#include "app/wallet/user_controller.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/ui/controls.h"
#include "engine/ui/node_state.h"
#include "engine/ui/platform.h"
#include "engine/ui/qt_bridge.h"
#include "engine/ui/scenes.h"
#include "lab/temp_folder.h"
#include "lab/virtual_timers.h"
#include "launch/launch.h"

namespace quenby::lab {
namespace {

constexpr int64_t START_UNIX_SECONDS = 1'767'582'000;
constexpr double SETTLE_LIMIT = 120;
// Long enough for a polled condition to be seen and for a button's own fade to end.
constexpr int QUIET_FRAMES = 15;
constexpr int DRAG_STEPS = 12;

// Puts QML's own animations on the app's clock.
class VirtualAnimations : public QAnimationDriver {
 public:
  VirtualAnimations() { install(); }

  qint64 elapsed() const override { return std::llround((Clock::RealTime() - _startedAt) * 1000); }

 private:
  // The origin is taken before the driver counts as running, so elapsed() begins at 0 on each
  // start. Started at 2.0 s, it gives 500 when the clock reads 2.5 s.
  void start() override {
    _startedAt = Clock::RealTime();
    QAnimationDriver::start();
  }

  double _startedAt = 0;
};

// Keeps the window from drawing by itself: nobody is looking.
class FrameGate : public QObject {
 public:
  bool open = false;
  bool wanted = false;

 private:
  // Returning true stops the event: a closed gate swallows the request and remembers it in
  // `wanted`, and the assignment doubles as the return value.
  bool eventFilter(QObject*, QEvent* event) override {
    if (open || event->type() != QEvent::UpdateRequest) return false;
    return wanted = true;
  }
};

QPoint TouchPoint(const Control& control) {
  return {control.touchX, control.touchY};
}

void RequireKind(const Control& control, Control::Kind kind, const char* what) {
  if (control.kind != kind) throw Failure(control.name + " is not " + what);
}

}  // namespace

// Members are destroyed in reverse order, so the gate and the animations go before the launch, and
// the launch before the listener, the faults and the temporary folder that it may still use. Keep
// that order when adding one.
struct Driver::Parts {
  std::optional<TempFolder> folder;
  std::mutex faultsMutex;
  std::vector<std::string> faults;
  Log::Listener listener{[this](Log::Level level, const std::string& line) {
    const std::lock_guard lock(faultsMutex);
    if (level == Log::Level::Fault) faults.push_back(line);
  }};
  std::vector<std::string> openedUrls;
  bool usesNetwork = false;
  qint64 lastStepNanoseconds = 0;
  std::optional<Launch> launch;
  std::optional<VirtualAnimations> animations;
  std::optional<FrameGate> gate;
  VirtualTimers* timers = nullptr;  // the application's
};

Driver::Driver(const DriveOptions& options) : _parts(std::make_unique<Parts>()) {
  if (!options.table.empty()) RequireTable(options.table);
  Random::Seed(options.seed);
  Clock::SetUtcTicks(Clock::UNIX_EPOCH_TICKS + START_UNIX_SECONDS * Clock::TICKS_PER_SECOND);
  // A Driver can be neither copied nor moved, so the captured pointer holds for its whole life.
  Platform::SetUrlOpener([this](const std::string& url) { _parts->openedUrls.push_back(url); });
  _parts->usesNetwork = !options.cloudUrl.empty();
  // Qt accepts a dispatcher for the main thread only while none is in place, so this must come
  // before the launch.
  QCoreApplication::setEventDispatcher(_parts->timers = new VirtualTimers);
  _parts->launch.emplace(LaunchOptions{
      .dataFolder =
          options.dataFolder.empty() ? _parts->folder.emplace().Path() : options.dataFolder,
      .game = options.game,
      .cloudUrl = options.cloudUrl,
      .dev = options.dev,
      .display = {.width = options.width, .height = options.height, .offscreen = true}});
  _parts->animations.emplace();
  // The filter goes in before show(), so that even the first update request meets a closed gate.
  Display::Window().installEventFilter(&_parts->gate.emplace());
  Display::Window().show();
  QCoreApplication::processEvents();

  while (std::ranges::count(TableNames(), Scene()) == 0 && Clock::RealTime() < 2) Step();
  // The loop above ends once a listed table is the current scene or the clock reaches 2 s. A table
  // that is already current is not loaded again.
  if (!options.table.empty() && options.table != Scene()) Open(options.table);
}

// Defined here because unique_ptr needs the complete Parts to delete it, and the header only
// declares it.
Driver::~Driver() = default;

double Driver::LastStepMilliseconds() const {
  return static_cast<double>(_parts->lastStepNanoseconds) / 1e6;
}

// The order counts: animations and timers read the clock after the scheduler has run, posted
// events follow what those have queued, and the layout comes last to take in all of it.
void Driver::Step() {
  QElapsedTimer timer;
  timer.start();
  Scheduler::Step();
  if (_parts->animations->isRunning()) _parts->animations->advance();
  _parts->timers->Fire(Clock::RealTime() * 1000);
  QCoreApplication::sendPostedEvents();
  // No event loop runs here, and outside one Qt keeps objects given to deleteLater() until this
  // event type is asked for by name.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  NodeState::Lay(Display::Window().contentItem());
  // Measured before the network pause, which would otherwise count as the app's own work.
  _parts->lastStepNanoseconds = timer.nsecsElapsed();
  if (_parts->usesNetwork) {
    QThread::usleep(500);  // a real server needs some real time
    QCoreApplication::processEvents();
  }
}

void Driver::Wait(double seconds) {
  // Rounds to whole frames: less than half a frame, or a negative time, takes no step.
  for (auto frames = std::llround(seconds / Clock::FRAME_TIME); frames > 0; --frames) Step();
}

void Driver::Settle() {
  Settle([this] { Step(); }, [] { return false; });
}

// Needs QUIET_FRAMES idle steps in a row: one busy step after 14 quiet ones starts the count
// again. Even an idle app is stepped 15 times, unless `enough` holds, which is asked before the
// first step too. The limit is in virtual seconds.
void Driver::Settle(const std::function<void()>& step, const std::function<bool()>& enough) {
  const double limit = Clock::RealTime() + SETTLE_LIMIT;
  for (int quiet = 0; quiet < QUIET_FRAMES && !enough();
       quiet = Scheduler::IsBusy() ? 0 : quiet + 1) {
    if (Clock::RealTime() > limit) throw Failure("the app is still busy after 120 s");
    step();
  }
}

void Driver::WaitFor(const std::function<bool()>& holds, double realSeconds) {
  // The deadline runs on the wall clock, unlike that of Settle(). The condition is tested before
  // it, so one that came true in the last step still counts.
  for (const QDeadlineTimer deadline(std::llround(realSeconds * 1000)); !holds(); Step()) {
    if (deadline.hasExpired()) throw Failure("waited in vain");
    QThread::msleep(2);
    QCoreApplication::processEvents();
  }
}

bool Driver::CanTap(const std::string& name) const {
  return std::ranges::any_of(Controls(), [&](const Control& control) {
    return control.name == name || control.caption == name;
  });
}

bool Driver::Shows(const std::string& part) const {
  return std::ranges::any_of(Texts(),
                             [&](const auto& text) { return text.find(part) != text.npos; });
}

Control Driver::Require(const std::string& name) const {
  const auto controls = Controls();
  // All names are tried before any caption, so a control named "Deal" wins over an earlier one
  // that merely shows "Deal". Among equals the first wins.
  for (const auto field : {&Control::name, &Control::caption}) {
    if (const auto found = std::ranges::find(controls, name, field); found != controls.end()) {
      return *found;
    }
  }
  std::string message = "\"" + name + "\" is hidden, covered or unknown; within reach:";
  for (const Control& control : controls) message += " " + control.name;
  throw Failure(message);
}

void Driver::Tap(const std::string& name) {
  Tap(Require(name));
}

void Driver::Tap(const Control& control) {
  // The click goes to the window, not to the control, so Qt's own hit test decides which item gets
  // it.
  QTest::mouseClick(&Display::Window(), Qt::LeftButton, {}, TouchPoint(control));
}

void Driver::Play(std::initializer_list<std::string> names) {
  // Each name is looked up only after the app has settled from the tap before, so it may belong to
  // a control which that tap brings up.
  for (const std::string& name : names) {
    Tap(name);
    Settle();
  }
}

void Driver::Slide(const std::string& name, double value) {
  const Control control = Require(name);
  RequireKind(control, Control::Kind::Slider, "a slider");
  const double from = control.node.Get("from").AsDouble();
  const double step = control.node.Get("stepSize").AsDouble();
  // Steps count from `from`, not from 0: with from 10 and stepSize 25, a value of 50 is 1.6 steps,
  // rounds to 2 and becomes 60. A stepSize of 0 leaves the value as it is.
  Slider(control.node).SetValue(step > 0 ? from + std::round((value - from) / step) * step : value);
  // Qt Quick's sliders emit this only for a user's move, not for a value set from code, so it is
  // raised by hand.
  control.node.Call("moved");
}

void Driver::Scroll(const std::string& name, double fraction) {
  const Control control = Require(name);
  RequireKind(control, Control::Kind::Scroller, "a scroll view");
  ScrollView(control.node).SetFraction(fraction);
}

void Driver::Drag(const std::string& name, int dx, int dy) {
  QQuickWindow* window = &Display::Window();
  const QPoint start = TouchPoint(Require(name)), way(dx, dy);
  QTest::mousePress(window, Qt::LeftButton, {}, start);
  for (int i = 1; i <= DRAG_STEPS; ++i) {
    // Multiplying before dividing keeps rounding from adding up: for dx = 100 the first move is at
    // 8, the sixth at 50 and the last at exactly 100.
    QTest::mouseMove(window, start + way * i / DRAG_STEPS, 16);
    Step();
  }
  QTest::mouseRelease(window, Qt::LeftButton, {}, start + way, 16);
}

void Driver::Type(const std::string& name, const std::string& text) {
  const Control control = Require(name);
  RequireKind(control, Control::Kind::Field, "a text field");
  Tap(control);
  control.node.Call("clear");
  // The text arrives as one committed string, as from an input method, not key by key.
  QInputMethodEvent typing;
  typing.setCommitString(ToQt(text));
  QCoreApplication::sendEvent(NodeState::ItemOf(control.node), &typing);
}

void Driver::Cards(std::vector<int> ids) {
  Random::ForceCards(std::move(ids));
}

Decimal Driver::Money() const {
  return UserController::GetInstance().Money();
}

Decimal Driver::Bankroll() const {
  return UserController::GetInstance().BankRoll();
}

void Driver::SetBankroll(Decimal amount) {
  UserController::GetInstance().SetBankRoll(amount);
  // Sent after the change, so that listeners who read the bankroll find the new amount.
  Messenger::Broadcast(MessengerDefine::OnChangeBankroll);
}

void Driver::AdvanceDate(double hours) {
  Clock::SetUtcTicks(Clock::UtcTicks() + std::llround(hours * 3600 * Clock::TICKS_PER_SECOND));
}

const std::string& Driver::Scene() const {
  return Scenes::CurrentName();
}

void Driver::Open(const std::string& scene) {
  MySceneManager::LoadSceneFromName(scene);
  Step();
}

bool Driver::WantsFrame() {
  // The request waits on a short timer of the window's.
  _parts->timers->FireNow(&Display::Window());
  // Stays true, however often it is asked, until Draw() clears it.
  return _parts->gate->wanted;
}

void Driver::Draw() {
  FrameGate& gate = *_parts->gate;
  gate.wanted = false;
  // sendEvent() passes through the filter too, so with the gate shut this request would be
  // swallowed like the window's own.
  gate.open = true;
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&Display::Window(), &request);
  gate.open = false;
}

void Driver::Shot(const std::string& file) {
  // PNG loses nothing, so 80 affects only the compression. The grab renders by itself and leaves
  // `wanted` alone.
  if (!Display::Window().grabWindow().save(ToQt(file), "PNG", 80)) {
    throw Failure("cannot write " + file);
  }
}

std::vector<std::string> Driver::TakeFaults() {
  const std::lock_guard lock(_parts->faultsMutex);
  // Taken and emptied under one lock, so a fault logged meanwhile turns up in this call or the
  // next, not in both.
  return std::exchange(_parts->faults, {});
}

const std::vector<std::string>& Driver::OpenedUrls() const {
  return _parts->openedUrls;
}

}  // namespace quenby::lab
