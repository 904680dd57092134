/*
 * Builds a track's row and runs its preview: the first tap plays the track through SoundManager
 * and moves the bar, the next one stops both.
 */
#include "app/sound/background_sound_chooser_item.h"

#include "app/sound/music_tracks.h"
#include "app/sound/sound_manager.h"
#include "engine/core/clock.h"

namespace quenby {

// `index` is not checked here and has to be a valid place in MUSIC_TRACKS.
BackgroundSoundChooserItem& BackgroundSoundChooserItem::Create(Node list, int index) {
  const MusicTrack& track = MUSIC_TRACKS[index];
  return Template::Load("TrackRow")
      .Create(list, {{"number", index}, {"text", track.title}, {"note", track.style}})
      .Attach<BackgroundSoundChooserItem>(index);
}

void BackgroundSoundChooserItem::OnClickPlayPause() {
  if (_isPlaying) return StopPlaying();
  _isPlaying = true;
  GetNode().Set("playing", true);
  ShowProgress(SoundManager::GetInstance().PlayBackgroundMusic(_index));
}

// The bar moves on in steps, as the preview's clock ticks.
Sequence BackgroundSoundChooserItem::ShowProgress(double length) {
  constexpr double STEP_SECONDS = 0.05;
  const double start = Clock::RealTime();
  // Elapsed time comes from the clock and not from adding up steps, so late wake-ups do not make
  // the bar lag. A length of 0 skips the loop, and with it the division.
  for (double elapsed = 0; elapsed < length; elapsed = Clock::RealTime() - start) {
    GetNode().Set("progress", elapsed / length);
    co_await WaitIdle(STEP_SECONDS);
  }
  GetNode().Set("progress", 1.0);
}

void BackgroundSoundChooserItem::StopPlaying() {
  StopAll();
  SoundManager::GetInstance().StopBackgroundMusic();
  _isPlaying = false;
  GetNode().Set("playing", false);
}

}  // namespace quenby
