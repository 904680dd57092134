/*
 * Connects the master switch, the two volume rows and the track list to SoundManager. A player's
 * change runs through ByPlayer, which applies it and then calls Refresh to copy the resulting
 * state back to the controls, since one switch can move others. Playlist edits are different: they
 * gather in _listCurrentBGM from Show on and are stored only by OnClose, which also brings the
 * playlist back after a preview.
 */
#include "app/sound/sound_setting_panel.h"

#include <algorithm>
#include <cmath>

#include "app/sound/music_tracks.h"
#include "app/sound/sound_manager.h"

namespace quenby {
namespace {

constexpr double STEP_PERCENT = 5;
// The effects slider is heard a little sooner than the other controls.
constexpr double SLIDER_QUIET_SECONDS = 9;
constexpr double MASTER_AGAIN_SECONDS = 3.05;

SoundManager& Sound() {
  return SoundManager::GetInstance();
}

}  // namespace

template <class Change>
auto SoundSettingPanel::ByPlayer(Change change) {
  // Refresh sets the same controls that these handlers listen to. Without the check on
  // _isRefreshing, its own updates would be taken for the player's and written back, calling
  // Refresh again from within itself.
  return [this, change](auto value) {
    if (_isRefreshing) return;
    change(value);
    Refresh();
  };
}

SoundSettingPanel::SoundSettingPanel(Node node) : View(node) {
  _overallSoundItem.OnChanged(*this,
                              ByPlayer([](bool on) { Sound().UpdateOverallSoundStatus(on); }));
  _sfx.toggle.OnChanged(*this, ByPlayer([](bool on) { Sound().SetSoundPlaying(on); }));
  _bgMusic.toggle.OnChanged(*this,
                            ByPlayer([](bool on) { Sound().SetBackgroundSoundPlaying(on); }));
  // The tap sounds at the volume that was set before, so the next move is heard at this one.
  _sfx.slider.OnChanged(*this, ByPlayer([](double percent) {
    Sound().PlaySoundTap(SLIDER_QUIET_SECONDS);
    Sound().UpdateSFXVolume(percent / 100);
  }));
  _bgMusic.slider.OnChanged(
      *this, ByPlayer([](double percent) { Sound().UpdateBgMusicVolume(percent / 100); }));
  // Once the table has settled, the master switch sets the effects and the music again.
  AfterIdle(MASTER_AGAIN_SECONDS, [this] {
    Sound().UpdateOverallSoundStatus(Sound().IsOverallSoundPlaying());
    Refresh();
  });
}

void SoundSettingPanel::Init() {
  Sound().StartBackgroundMusic();
}

void SoundSettingPanel::Show() {
  // The rows wait for the first look at them, so that a table opens sooner.
  while (_tracks.size() < MUSIC_TRACKS.size()) AddTrack(_tracks.size());
  _listCurrentBGM = Sound().ListBackgroundMusic();
  Refresh();
}

void SoundSettingPanel::OnClose() {
  if (_listCurrentBGM.empty()) return;  // never shown
  // Order does not count: 0,3 against 3,0 is no change, so switching a track off and on again
  // leaves the music playing undisturbed.
  const bool didChange =
      !std::ranges::is_permutation(_listCurrentBGM, Sound().ListBackgroundMusic());
  if (didChange) Sound().SetListBackgroundMusic(_listCurrentBGM);
  if (didChange || _didPlayPauseBgmItem) {
    // Each StopPlaying also stops the music in SoundManager, so the rows have to be stopped before
    // the playlist starts again.
    for (BackgroundSoundChooserItem* track : _tracks) track->StopPlaying();
    Sound().ChangeBackgroundTrack();
  }
  _didPlayPauseBgmItem = false;
}

SoundSettingPanel::VolumeControls SoundSettingPanel::FindVolume(const std::string& name) {
  const auto slider = Find<Slider>(name + "Volume");
  // Only the slider is moved; its change handler then stores the volume, as if it had been
  // dragged. From 50, a press gives 45.
  OnClick(name + "Down", [slider] { slider.SetValue(slider.GetValue() - STEP_PERCENT); });
  OnClick(name + "Up", [slider] { slider.SetValue(slider.GetValue() + STEP_PERCENT); });
  return {slider, Find<Text>(name + "Percent"), Find<Toggle>(name + "Switch")};
}

void SoundSettingPanel::VolumeControls::Show(double volume, bool on) const {
  // The store's fraction becomes the slider's percent, 0.35 giving 35 and "35%"; the slider
  // handlers divide by 100 on the way back.
  const long value = std::lround(volume * 100);
  slider.SetValue(value);
  percent.SetText(std::to_string(value) + "%");
  toggle.SetOn(on);
}

void SoundSettingPanel::AddTrack(int index) {
  auto& track = BackgroundSoundChooserItem::Create(Find("tracks"), index);
  track.PreviewButton().OnClick(*this, [this, index] { OnClickPlayPauseBGM(index); });
  track.PlaylistToggle().OnChanged(
      *this, ByPlayer([this, index](bool on) { OnClickBackgroundSoundItemToggle(index, on); }));
  // Rows are added in track order, so a row's place in _tracks equals its index in MUSIC_TRACKS.
  // Refresh and OnClickPlayPauseBGM rely on that.
  _tracks.push_back(&track);
}

void SoundSettingPanel::Refresh() {
  _isRefreshing = true;
  _overallSoundItem.SetOn(Sound().IsOverallSoundPlaying());
  _sfx.Show(Sound().SFXVolume(), Sound().IsSoundPlaying());
  _bgMusic.Show(Sound().BgMusicVolume(), Sound().IsBackgroundSoundPlaying());
  for (int i = 0; i < std::ssize(_tracks); ++i) {
    _tracks[i]->PlaylistToggle().SetOn(std::ranges::count(_listCurrentBGM, i) > 0);
  }
  _isRefreshing = false;
}

void SoundSettingPanel::OnClickBackgroundSoundItemToggle(int index, bool on) {
  Sound().PlaySoundTap();
  // Erasing first keeps a track from being listed twice when it is switched on.
  std::erase(_listCurrentBGM, index);
  if (on) _listCurrentBGM.push_back(index);
  // The list never stays empty: switching off track 4 as the last one leaves track 0, and the
  // Refresh that follows shows its toggle on.
  if (_listCurrentBGM.empty()) _listCurrentBGM.push_back(0);
}

void SoundSettingPanel::OnClickPlayPauseBGM(int index) {
  _didPlayPauseBgmItem = true;
  // The other rows are stopped before the chosen one is started, because stopping any row silences
  // the shared music and would cut off the new preview.
  for (BackgroundSoundChooserItem* track : _tracks) {
    if (track != _tracks[index]) track->StopPlaying();
  }
  _tracks[index]->OnClickPlayPause();
}

}  // namespace quenby
