// Adds effects and music into one stream of samples, read straight from the embedded files.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/ui/audio.h"

namespace quenby {

// A view of an embedded WAV file of the one kind that `tools/sound` writes: mono, 16 bits.
struct Clip {
  std::string_view data;
  int rate = 1;

  // Empty when the resource is missing.
  static Clip Load(std::string_view path);

  size_t Frames() const { return data.size() / sizeof(int16_t); }
  double Seconds() const { return static_cast<double>(Frames()) / rate; }
  // The signal at any point between frames, from -1 to 1. Past the end it starts over.
  double At(double frame) const;
};

// Safe to use from the main thread while the device's thread renders.
class Mixer : public AudioOutput {
 public:
  static constexpr int RATE = 48000;

  void PlayEffect(std::string_view path, double volume) override;
  void PlayMusic(std::string_view path, int passes) override;
  void StopMusic() override;
  void SetMusicVolume(double volume) override;

  // Fills `out` with the next samples.
  void Render(std::span<int16_t> out);

 private:
  struct Voice {
    Clip clip;
    double end;  // in frames of the clip, like `position`
    double position = 0;
    double gain = 0;
    bool isMusic = false, isStopped = false;
  };

  void Add(const Voice& voice);
  double NextSample(Voice& voice) const;

  std::mutex _mutex;
  std::vector<Voice> _voices;
  double _musicVolume = 0;
};

}  // namespace quenby
