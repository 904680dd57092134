// Plays every sound of the app: effects by name, and the music as a random playlist.
// What is heard is the volume of a slider, gated by that slider's switch and by the master switch.
// The music of a player who has never moved a slider plays at a fixed level, or not at all when
// the older music switch is off.
// The switches, the volumes and the playlist live in the store.
#pragma once

#include <string_view>
#include <vector>

#include "app/sound/audio_name.h"
#include "app/widgets/win_tier.h"
#include "engine/core/owner.h"

namespace quenby {

class SoundManager : public Owner {
 public:
  static SoundManager& GetInstance();

  // `amplifier` scales the effects volume; WIN and COIN ignore it and play at 0.75.
  void PlaySoundEffect(std::string_view audioName, double amplifier = 1);
  // Silent during the first `quietSeconds` of a run, while the controls are being set up.
  void PlaySoundTap(double quietSeconds = 10);
  void PlayChipMove();

  static void PlayButtonTapSound();
  static void PlayWinSoundEffect(WinTier tier = WinTier::Ordinary);
  static void PlayLostSound();
  static void PlayDrawSound();
  static void PlayDingSound();
  static void PlayStartGameSound();
  static void PlayKachingSound();
  static void PlayMyTurnSound();
  // A burst of chips that arrives in one frame sounds once.
  static void PlayCashSound();

  // The switches change only at the player's wish, and are stored at once. Opening a table has
  // nothing to re-apply.
  bool IsSoundPlaying() const;
  bool IsBackgroundSoundPlaying() const;
  bool IsOverallSoundPlaying() const;
  // A sound switched on is heard: with the master off, the master comes on for it alone.
  void SetSoundPlaying(bool on);
  void SetBackgroundSoundPlaying(bool on);
  // Sets the master switch, and the other two with it.
  void UpdateOverallSoundStatus(bool on);

  // Where the sliders stand, from 0 to 1. Raising one turns its switch on.
  double SFXVolume() const;
  double BgMusicVolume() const;
  void UpdateSFXVolume(double value);
  void UpdateBgMusicVolume(double value);

  // The playlist, as track numbers. It is never empty.
  std::vector<int> ListBackgroundMusic() const;
  void SetListBackgroundMusic(const std::vector<int>& list);

  // For every table as it opens: the first of a run starts the playlist, five seconds later.
  void StartBackgroundMusic();
  // Goes on to a new random track of the playlist, and keeps going.
  void ChangeBackgroundTrack();
  // Plays one track once through in place of the playlist, and returns its length in seconds.
  double PlayBackgroundMusic(int index);
  void StopBackgroundMusic();

 private:
  Sequence LoopBackgroundSound(double delay);
  // Plays a track so many times through, and returns how long that takes.
  double PlayTrack(int index, int passes);
  void SetSwitch(std::string_view key, bool on);
  void ApplyVolumes();
  void HearAgain();
  double HeardSFXVolume() const;
  bool DidUseSlider() const;
  double HeardMusicVolume() const;

  double _lastTimePlayCash = -1;
  bool _didStartMusic = false;
};

}  // namespace quenby
