// A value on its way to another:
//
//   Move(chip, spot, 0.3).SetEase(Ease::OutBack).Then([this] { Restack(); });
//   co_await Fade(banner, 0, 0.2);
//
// The last tween started on a property wins, and setting the property outright beats them all.
// A tween that has lost skips its Then. A sequence that awaits a tween waits out its time,
// whatever becomes of the tween.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/job.h"
#include "engine/core/sequence.h"

namespace quenby {

class Owner;
class TweenJob;

// Remembers who last claimed one property.
struct Track {
  uint64_t writer = 0;

  // Ends the say of every tween made so far.
  void Claim();
};

class Tween : public Task {
 public:
  static constexpr int FOREVER = -1;

  // One property that a tween drives.
  struct Channel {
    std::shared_ptr<Track> track;                // absent: nothing competes for it
    std::function<void()> begin;                 // notes the starting value, after the delay
    std::function<void(double progress)> apply;  // progress is eased, 0 to 1
  };

  Tween() = default;
  Tween(Owner& owner, double seconds, std::vector<Channel> channels);

  // OutQuad unless set.
  Tween SetEase(Ease ease) const;
  Tween Delay(double seconds) const;
  // Plays `times` times from the start, or there and back `times` times.
  Tween Loop(int times = FOREVER) const;
  Tween PingPong(int times = FOREVER) const;
  // Ignores the time scale.
  Tween Realtime() const;
  // Marks decoration that the player is not waiting for, as every endless tween is.
  Tween Idle() const;
  Tween Then(std::function<void()> call) const;

  Pause operator co_await() const;

 private:
  TweenJob& GetJob() const;
};

}  // namespace quenby
