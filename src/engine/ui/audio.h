// Sound by resource path, such as "Sounds/win.wav". Until `Open` is called, and on a machine with
// no audio device, everything here is silent and costs nothing.
#pragma once

#include <string_view>

namespace quenby {

// Whatever is told to make sound. A path without a resource plays nothing; volumes run from 0 to 1.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Plays on top of whatever else is sounding.
  virtual void PlayEffect(std::string_view path, double volume) = 0;
  // Replaces the music with a loop, which fades out at the end of its last pass.
  virtual void PlayMusic(std::string_view path, int passes) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(double volume) = 0;
};

namespace Audio {

// Connects to the default device in the background, for as long as the application object lives.
void Open();

// Null while there is nothing to hear with.
AudioOutput* Output();
void SetOutput(AudioOutput* output);

// In seconds, whether or not there is an output.
double Length(std::string_view path);

}  // namespace Audio
}  // namespace quenby
