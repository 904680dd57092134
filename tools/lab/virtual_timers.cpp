/*
 * Keeps Qt's timers in a map and fires them by a clock that moves only when Fire is called, while
 * all other event work is handed to the platform's dispatcher. Fire and FireNow both collect timer
 * ids first and then pass them to Send, which sets the next due time and delivers the event.
 */
#include "lab/virtual_timers.h"

#include <QtGui/private/qunixeventdispatcher_qpa_p.h>
#include <QCoreApplication>
#include <QTimerEvent>
#include <cmath>
#include <vector>

namespace quenby::lab {

VirtualTimers::VirtualTimers() : _platform(std::make_unique<QUnixEventDispatcherQPA>()) {}

VirtualTimers::~VirtualTimers() = default;

void VirtualTimers::Fire(double milliseconds) {
  _now = milliseconds;
  // In the order they fall due, and a timer started meanwhile waits for the next frame.
  std::vector<std::pair<double, int>> due;
  for (const auto& [id, timer] : _timers) {
    if (timer.due <= _now) due.emplace_back(timer.due, id);
  }
  std::ranges::sort(due);
  for (const auto& [when, id] : due) Send(id);
}

void VirtualTimers::FireNow(const QObject* object) {
  std::vector<int> ids;
  for (const auto& [id, timer] : _timers) {
    if (timer.object == object) ids.push_back(id);
  }
  // Handlers may start or stop timers, which changes the map, so the ids were copied first. Send
  // skips an id that an earlier handler has removed.
  for (const int id : ids) Send(id);
}

void VirtualTimers::Send(int timerId) {
  const auto found = _timers.find(timerId);
  if (found == _timers.end()) return;
  // With an interval of 100 and a due time of 250, firing at 260 sets 350, and firing at 600 sets
  // 600, so the next Fire sends it again.
  Timer& timer = found->second;
  // A timer that has fallen behind fires once and starts again from now, as Qt's own do.
  timer.due = std::max(timer.due + static_cast<double>(timer.interval), _now);
  QTimerEvent event(timerId);
  // The handler may unregister this very timer, so the due time is set before this call and
  // `timer` must not be used after it.
  QCoreApplication::sendEvent(timer.object, &event);
}

bool VirtualTimers::processEvents(QEventLoop::ProcessEventsFlags flags) {
  return _platform->processEvents(flags);
}

void VirtualTimers::registerSocketNotifier(QSocketNotifier* notifier) {
  _platform->registerSocketNotifier(notifier);
}

void VirtualTimers::unregisterSocketNotifier(QSocketNotifier* notifier) {
  _platform->unregisterSocketNotifier(notifier);
}

void VirtualTimers::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType,
                                  QObject* object) {
  // Counted from the last Fire: an interval of 50 registered at 1000 falls due at 1050.
  _timers[timerId] = {object, interval, timerType, _now + static_cast<double>(interval)};
}

bool VirtualTimers::unregisterTimer(int timerId) {
  return _timers.erase(timerId) > 0;
}

bool VirtualTimers::unregisterTimers(QObject* object) {
  return std::erase_if(_timers, [&](const auto& entry) { return entry.second.object == object; }) >
         0;
}

QList<QAbstractEventDispatcher::TimerInfo> VirtualTimers::registeredTimers(QObject* object) const {
  QList<TimerInfo> found;
  for (const auto& [id, timer] : _timers) {
    if (timer.object == object) found.emplace_back(id, timer.interval, timer.type);
  }
  return found;
}

int VirtualTimers::remainingTime(int timerId) {
  const auto found = _timers.find(timerId);
  if (found == _timers.end()) return -1;
  // Rounded up, so 0.2 ms left reads as 1, and 0 means due. An unknown id gave -1 above.
  return static_cast<int>(std::max(0.0, std::ceil(found->second.due - _now)));
}

void VirtualTimers::wakeUp() {
  _platform->wakeUp();
}

void VirtualTimers::interrupt() {
  _platform->interrupt();
}

void VirtualTimers::startingUp() {
  _platform->startingUp();
}

void VirtualTimers::closingDown() {
  _platform->closingDown();
}

}  // namespace quenby::lab
