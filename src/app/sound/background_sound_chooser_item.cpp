#include "app/sound/background_sound_chooser_item.h"

#include "app/sound/music_tracks.h"
#include "app/sound/sound_manager.h"

namespace quenby {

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
  const double length = SoundManager::GetInstance().PlayBackgroundMusic(_index);
  Animate(0, 1, length, [this](double progress) { GetNode().Set("progress", progress); })
      .SetEase(Ease::Linear)
      .Realtime()
      .Idle();
}

void BackgroundSoundChooserItem::StopPlaying() {
  StopAll();
  SoundManager::GetInstance().StopBackgroundMusic();
  _isPlaying = false;
  GetNode().Set("playing", false);
}

}  // namespace quenby
