#include "engine/ui/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ui/resources.h"

namespace quenby {
namespace {

// Also bounds the queue when no device takes the samples away.
constexpr size_t MOST_VOICES = 32;
constexpr double MUSIC_FADE_OUT_SECONDS = 3;
// The music's gain crosses its whole range in a tenth of a second: any faster would click.
constexpr double MUSIC_GLIDE = 10.0 / Mixer::RATE;

template <class T>
T Read(std::string_view bytes, size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// Leaves ordinary levels alone, and rounds off a pile of sounds that would clip.
double Limit(double sample) {
  constexpr double KNEE = 0.8;
  const double excess = std::abs(sample) - KNEE;
  if (excess <= 0) return sample;
  return std::copysign(KNEE + (1 - KNEE) * excess / (excess + 1 - KNEE), sample);
}

}  // namespace

Clip Clip::Load(std::string_view path) {
  constexpr size_t RATE_OFFSET = 24, HEADER_SIZE = 44;
  const std::string_view file = Resources::Bytes(path).value_or("");
  if (file.size() <= HEADER_SIZE) return {};
  return {file.substr(HEADER_SIZE), Read<int32_t>(file, RATE_OFFSET)};
}

// A cubic through four frames. A straight line through two would add a hiss to the music, which is
// stored at half the rate.
double Clip::At(double frame) const {
  const size_t index = frame;
  const auto near = [&](size_t step) -> double {
    return Read<int16_t>(data, (index + Frames() + step - 1) % Frames() * sizeof(int16_t));
  };
  const double a = near(0), b = near(1), c = near(2), d = near(3), t = frame - index;
  return (b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))) /
         32768;
}

void Mixer::PlayEffect(std::string_view path, double volume) {
  const Clip clip = Clip::Load(path);
  Add({.clip = clip, .end = static_cast<double>(clip.Frames()), .gain = volume});
}

void Mixer::PlayMusic(std::string_view path, int passes) {
  StopMusic();
  const Clip clip = Clip::Load(path);
  Add({.clip = clip, .end = static_cast<double>(clip.Frames()) * passes, .isMusic = true});
}

void Mixer::StopMusic() {
  const std::lock_guard lock(_mutex);
  for (Voice& voice : _voices) voice.isStopped = voice.isMusic;
}

void Mixer::SetMusicVolume(double volume) {
  const std::lock_guard lock(_mutex);
  _musicVolume = volume;
}

void Mixer::Add(const Voice& voice) {
  const std::lock_guard lock(_mutex);
  if (_voices.size() == MOST_VOICES) {
    // The oldest gives way, unless it is the music.
    _voices.erase(_voices.begin() + (_voices[0].isMusic && !_voices[0].isStopped ? 1 : 0));
  }
  _voices.push_back(voice);
}

double Mixer::NextSample(Voice& voice) const {
  if (voice.position >= voice.end) return 0;
  if (voice.isMusic) {
    const double fade = (voice.end - voice.position) / voice.clip.rate / MUSIC_FADE_OUT_SECONDS;
    const double target = voice.isStopped ? 0 : _musicVolume * std::min(fade, 1.0);
    voice.gain += std::clamp(target - voice.gain, -MUSIC_GLIDE, MUSIC_GLIDE);
  }
  const double sample = voice.gain > 0 ? voice.gain * voice.clip.At(voice.position) : 0;
  voice.position += static_cast<double>(voice.clip.rate) / RATE;
  return sample;
}

void Mixer::Render(std::span<int16_t> out) {
  const std::lock_guard lock(_mutex);
  for (int16_t& sample : out) {
    double sum = 0;
    for (Voice& voice : _voices) sum += NextSample(voice);
    sample = static_cast<int16_t>(Limit(sum) * 32767);
  }
  std::erase_if(_voices, [](const Voice& voice) {
    return voice.position >= voice.end || (voice.isStopped && voice.gain <= 0);
  });
}

}  // namespace quenby
