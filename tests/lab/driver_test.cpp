#include "lab/driver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include "support/app_test.h"

namespace quenby {
namespace {

// A tap processes events, and a busy machine takes longer between taps: a timer of Qt's that
// went by the wall would fire at another frame of the run.
TEST(Driver, QtTimersKeepTheAppsClock) {
  RunApp({.game = "ThreeCardHoldem"}, [](lab::Driver& app) {
    int once = 0, every = 0;
    QTimer single, repeating;
    single.setSingleShot(true);
    QObject::connect(&single, &QTimer::timeout, [&] { ++once; });
    QObject::connect(&repeating, &QTimer::timeout, [&] { ++every; });
    single.start(100);
    repeating.start(250);
    QThread::msleep(300);
    QCoreApplication::processEvents();
    EXPECT_EQ(once + every, 0);
    app.Wait(0.05);
    EXPECT_EQ(once, 0);
    app.Wait(0.1);
    EXPECT_EQ(once, 1);
    app.Wait(0.9);
    EXPECT_EQ(every, 4);
  });
}

}  // namespace
}  // namespace quenby
