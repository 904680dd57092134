// One track on the sound page (TrackRow.qml), and its preview.
#pragma once

#include "engine/ui/view.h"

namespace quenby {

// The row does not connect its own controls; SoundSettingPanel attaches the handlers, because
// starting one preview has to stop the others.
class BackgroundSoundChooserItem : public View {
 public:
  static BackgroundSoundChooserItem& Create(Node list, int index);
  BackgroundSoundChooserItem(Node node, int index) : View(node), _index(index) {}

  const Button& PreviewButton() const { return _previewButton; }
  const Toggle& PlaylistToggle() const { return _playlistToggle; }

  void OnClickPlayPause();
  void StopPlaying();

 private:
  Sequence ShowProgress(double length);

  int _index;
  // Members are initialised in the order of declaration, so _index has to stay above the two
  // controls whose names use it.
  Button _previewButton = Find<Button>("preview" + std::to_string(_index));
  Toggle _playlistToggle = Find<Toggle>("track" + std::to_string(_index));
  bool _isPlaying = false;
};

}  // namespace quenby
