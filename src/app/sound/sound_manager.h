// Plays every sound of the app: effects by name, and the music as a random playlist.
// What is heard is the volume of a slider, gated by that slider's switch and by the master switch.
#pragma once

#include <string_view>
#include <vector>

#include "app/sound/audio_name.h"

namespace quenby {

class SoundManager {
 public:
  static SoundManager& GetInstance();

  // `amplifier` scales the effects volume; WIN and COIN ignore it and play at 0.75.
  void PlaySoundEffect(std::string_view audioName, double amplifier = 1);
  // Silent during the first ten seconds of a run, while the controls are being set up.
  void PlaySoundTap();
  void PlayChipMove();

  static void PlayButtonTapSound();
  static void PlayWinSoundEffect();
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
  void SetSoundPlaying(bool on);
  void SetBackgroundSoundPlaying(bool on);
  // Sets the master switch, and the other two with it.
  void UpdateOverallSoundStatus(bool on);

  // The player moved a slider to `value`, from 0 to 1. Raising one turns its switch on.
  void UpdateSFXVolume(double value);
  void UpdateBgMusicVolume(double value);

  // The playlist, as track numbers.
  void SetListBackgroundMusic(const std::vector<int>& list);
  // Plays random tracks of the playlist until stopped.
  void LoopBackgroundSound();
  void ChangeBackgroundTrack();
  // Plays one track once, and returns its length in seconds.
  double PlayBackgroundMusic(int index);
  void StopBackgroundMusic();
};

}  // namespace quenby
