// The frame loop's logic half: steps the clock and every running job, 60 times a second.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/job.h"

namespace quenby::Scheduler {

// One frame: the clock, posted calls, tweens, sequences and timers, then the end-of-frame calls.
void Step();
// Steps as many frames as fit in `seconds`.
void Advance(double seconds);

// False when nothing is under way that will end without the player.
bool IsBusy();

// Runs `call` on the main thread at the start of the next frame. Any thread may post.
void Post(std::function<void()> call);
void AtEndOfFrame(std::function<void()> call);

// Steps `job` from the next frame until it ends.
void Add(std::shared_ptr<Job> job);

}  // namespace quenby::Scheduler
