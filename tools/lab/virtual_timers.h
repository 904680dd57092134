// Qt's own timers on the app's clock. Left to the system, a timer of Qt's (a press held, a smoothed
// animation's stop, a pause between animations) fires whenever events are processed after enough
// real time, as a tap does, so a busy machine would play another run than an idle one.
#pragma once

#include <QAbstractEventDispatcher>
#include <map>
#include <memory>

namespace quenby::lab {

// The main thread's event dispatcher, from before the application is made. Sockets and posted
// events go to the platform's own; timers wait for Fire.
class VirtualTimers : public QAbstractEventDispatcher {
 public:
  VirtualTimers();
  ~VirtualTimers() override;

  // Fires the timers that are due by `milliseconds` of the clock, each at most once.
  void Fire(double milliseconds);
  // Fires those of `object` at once, whenever they are due.
  void FireNow(const QObject* object);

  bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
  void registerSocketNotifier(QSocketNotifier* notifier) override;
  void unregisterSocketNotifier(QSocketNotifier* notifier) override;
  void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType,
                     QObject* object) override;
  bool unregisterTimer(int timerId) override;
  bool unregisterTimers(QObject* object) override;
  QList<TimerInfo> registeredTimers(QObject* object) const override;
  int remainingTime(int timerId) override;
  void wakeUp() override;
  void interrupt() override;
  void startingUp() override;
  void closingDown() override;

 private:
  struct Timer {
    QObject* object;
    qint64 interval;
    Qt::TimerType type;
    double due;
  };

  void Send(int timerId);

  std::unique_ptr<QAbstractEventDispatcher> _platform;
  std::map<int, Timer> _timers;
  double _now = 0;
};

}  // namespace quenby::lab
