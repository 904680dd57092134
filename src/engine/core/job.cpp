/*
 * Tracks how each job ends and when its waits are over. Every change of state goes through Leave,
 * which keeps the counts per kind right.
 */
#include "engine/core/job.h"

#include "engine/core/clock.h"

namespace quenby {
namespace {

// Keeps a wait of a whole number of frames from slipping by one through rounding.
constexpr double TOLERANCE = 1e-6;

int running[4];

double Now(Timing timing) {
  return timing == Timing::Game ? Clock::Time() : Clock::RealTime();
}

}  // namespace

Deadline::Deadline(double seconds, Timing timing)
    : _setAt(Clock::RealTime()), _due(Now(timing) + seconds), _timing(timing) {}

bool Deadline::IsDue() const {
  // A wait of 0 seconds has already reached `_due`, so the first test holds it back until real
  // time moves on.
  return Clock::RealTime() > _setAt && Now(_timing) >= _due - TOLERANCE;
}

void Deadline::Postpone() {
  _due += _timing == Timing::Game ? Clock::DeltaTime() : Clock::FRAME_TIME;
}

Job::Job(Kind kind) : _kind(kind) {
  ++running[static_cast<int>(kind)];
}

Job::~Job() {
  Leave(State::Stopped);
}

int Job::Count(Kind kind) {
  return running[static_cast<int>(kind)];
}

void Job::Stop() {
  if (!IsRunning()) return;
  // Leaves first, so a Stop from within OnStopped returns at once.
  Leave(State::Stopped);
  OnStopped();
}

void Job::Leave(State state) {
  if (IsRunning()) --running[static_cast<int>(_kind)];
  _state = state;
}

}  // namespace quenby
