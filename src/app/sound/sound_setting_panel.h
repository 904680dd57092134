// The sound page of a settings panel (SoundSettingPage.qml): switches, volumes and the playlist.
#pragma once

#include <vector>

#include "app/sound/background_sound_chooser_item.h"
#include "engine/ui/view.h"

namespace quenby {

class SoundSettingPanel : public View {
 public:
  explicit SoundSettingPanel(Node node);

  // As the table opens, as its settings open, and as they close.
  void Init();
  void Show();
  void OnClose();

 private:
  struct VolumeControls {
    Slider slider;
    Text percent;
    Toggle toggle;

    void Show(double volume, bool on) const;
  };

  VolumeControls FindVolume(const std::string& name);
  void AddTrack(int index);
  // A handler for what the player does to a control. Refresh sets the controls too, and that must
  // not count as a wish.
  template <class Change>
  auto ByPlayer(Change change);
  void Refresh();

  void OnClickBackgroundSoundItemToggle(int index, bool on);
  void OnClickPlayPauseBGM(int index);

  Toggle _overallSoundItem = Find<Toggle>("overallSound");
  VolumeControls _sfx = FindVolume("effects");
  VolumeControls _bgMusic = FindVolume("music");
  std::vector<BackgroundSoundChooserItem*> _tracks;
  std::vector<int> _listCurrentBGM;
  bool _didPlayPauseBgmItem = false;
  bool _isRefreshing = false;
};

}  // namespace quenby
