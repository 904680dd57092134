/*
 * Moves properties over time, with one TweenJob behind each started Tween. The constructor gives
 * the job to the scheduler and the owner; the chained setters then change that shared job, and so
 * can be const. Each frame Step advances the time, drops channels that a higher serial has
 * claimed, and applies eased progress to the rest.
 */
#include "engine/core/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/owner.h"
#include "engine/core/scheduler.h"

namespace quenby {
namespace {

// Summed frame times seldom land exactly on the end; this slack avoids an extra frame.
constexpr double TOLERANCE = 1e-6;

uint64_t lastSerial = 0;

}  // namespace

void Track::Claim() {
  writer = ++lastSerial;
}

class TweenJob : public Job {
 public:
  Ease ease = Ease::OutQuad;
  int legs = 1;  // negative: endless
  bool turnsBack = false;
  Timing timing = Timing::Game;
  std::function<void()> then;

  TweenJob(double seconds, std::vector<Tween::Channel> channels)
      : Job(Kind::Tween), _seconds(std::max(0.0, seconds)), _channels(std::move(channels)) {
    for (const auto& channel : _channels) {
      // Claims each track at construction, so older tweens lose it at once, and notes the former
      // writer for Delay.
      _formerWriters.push_back(channel.track ? std::exchange(channel.track->writer, _serial) : 0);
    }
  }

  // Hands the properties back until the delay is over, so that tweens can be queued.
  void Delay(double seconds) {
    // A delay is negative elapsed time: 0.5 on a 0.3 second tween starts at -0.5 and leaves 0.8 to
    // go.
    _elapsed -= seconds;
    if (seconds <= 0) return;
    for (size_t i = 0; i < _channels.size(); ++i) {
      const auto& track = _channels[i].track;
      // Only a claim still held is handed back; a later tween's stays.
      if (track && track->writer == _serial) track->writer = _formerWriters[i];
    }
  }

  // An endless tween counts as one leg, so awaiting it lasts a single pass.
  double SecondsLeft() const { return _seconds * std::max(legs, 1) - _elapsed; }

  bool IsBusy() const override { return legs >= 0 && timing != Timing::Idle; }

  void Step() override {
    _elapsed += timing == Timing::Game ? Clock::DeltaTime() : Clock::FRAME_TIME;
    // Still in the delay. The second test lets a zero-length tween without one finish even when
    // game time stands still.
    if (_elapsed < TOLERANCE && SecondsLeft() > TOLERANCE) return;

    std::erase_if(_channels, [this](const auto& channel) {
      return channel.track && channel.track->writer > _serial;
    });
    // Stopped rather than finished, so `then` is not called.
    if (_channels.empty()) return Stop();
    if (!std::exchange(_begun, true)) Begin();

    const bool over = legs >= 0 && SecondsLeft() <= TOLERANCE;
    // Ends on exactly 1, or on 0 for a tween that turns back.
    const double progress = over ? !turnsBack : Progress();
    for (const auto& channel : _channels) {
      // Applying one channel may stop the tween, and the rest are then skipped.
      if (IsRunning()) channel.apply(progress);
    }
    if (!over || !IsRunning()) return;
    Finish();
    if (then) std::exchange(then, {})();
  }

 private:
  void Begin() {
    for (const auto& channel : _channels) {
      if (channel.track) channel.track->writer = _serial;
      if (channel.begin) channel.begin();
    }
  }

  double Progress() const {
    if (_seconds == 0) return 1;
    double leg;
    // At 3.5 seconds of a 2 second tween, 1.75 splits into leg 1 and time 0.75; turning back, that
    // odd leg eases 0.25.
    const double time = std::modf(_elapsed / _seconds, &leg);
    return Eased(ease, turnsBack && std::fmod(leg, 2) == 1 ? 1 - time : time);
  }

  double _seconds;
  double _elapsed = 0;
  bool _begun = false;
  uint64_t _serial = ++lastSerial;
  std::vector<Tween::Channel> _channels;
  std::vector<uint64_t> _formerWriters;
};

Tween::Tween(Owner& owner, double seconds, std::vector<Channel> channels)
    : Task(std::make_shared<TweenJob>(seconds, std::move(channels))) {
  Scheduler::Add(_job);
  owner.Adopt(_job);
}

Tween Tween::SetEase(Ease ease) const {
  GetJob().ease = ease;
  return *this;
}

Tween Tween::Delay(double seconds) const {
  GetJob().Delay(seconds);
  return *this;
}

Tween Tween::Loop(int times) const {
  GetJob().legs = times;
  return *this;
}

Tween Tween::PingPong(int times) const {
  GetJob().turnsBack = true;
  // There and back is two legs. FOREVER becomes -2, still negative and so endless.
  return Loop(2 * times);
}

Tween Tween::Realtime() const {
  GetJob().timing = Timing::Real;
  return *this;
}

Tween Tween::Idle() const {
  GetJob().timing = Timing::Idle;
  return *this;
}

Tween Tween::Then(std::function<void()> call) const {
  GetJob().then = std::move(call);
  return *this;
}

Pause Tween::operator co_await() const {
  if (!IsRunning()) return NextFrame();
  return {Pause::Kind::Time, GetJob().SecondsLeft(), GetJob().timing};
}

TweenJob& Tween::GetJob() const {
  return static_cast<TweenJob&>(*_job);
}

}  // namespace quenby
