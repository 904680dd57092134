/*
 * Renders sound into memory and judges it by its loudest sample. Effects and music play through a
 * mixer whose time moves on as samples are rendered, so the order and length of the Peak calls set
 * the timeline.
 */
#include "engine/ui/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quenby {
namespace {

constexpr char EFFECT[] = "Sounds/win.wav";
constexpr char MUSIC[] = "Sounds/Music/track1.wav";

// The loudest of the next samples, from 0 to 1.
double Peak(Mixer& mixer, double seconds) {
  std::vector<int16_t> samples(seconds * Mixer::RATE);
  mixer.Render(samples);
  const auto [low, high] = std::ranges::minmax(samples);
  // The signs turn the 16-bit samples into int, so both arguments have one type and -32768 can be
  // negated.
  return std::max(-low, +high) / 32767.0;
}

TEST(Mixer, EffectsAddUpWithoutClippingAndEnd) {
  Mixer mixer;
  const double length = Audio::Length(EFFECT);
  mixer.PlayEffect(EFFECT, 0.25);
  const double one = Peak(mixer, length + 0.01);
  EXPECT_GT(one, 0.05);

  for (int i = 0; i < 2; ++i) mixer.PlayEffect(EFFECT, 0.25);
  EXPECT_NEAR(Peak(mixer, length + 0.01), 2 * one, 0.001);

  for (int i = 0; i < 100; ++i) mixer.PlayEffect(EFFECT, 1);
  const double pile = Peak(mixer, length + 0.01);
  // A hundred effects at full volume must come close to the limit without reaching it.
  EXPECT_GT(pile, 0.9);
  EXPECT_LT(pile, 1);

  mixer.PlayEffect("Sounds/missing.wav", 1);
  EXPECT_EQ(Peak(mixer, 0.1), 0);
}

TEST(Mixer, MusicLoopsAtItsVolumeAndFadesAway) {
  Mixer mixer;
  const double length = Audio::Length(MUSIC);
  mixer.PlayMusic(MUSIC, 2);
  // Nothing has set a music volume yet, so the first pass is silent.
  EXPECT_EQ(Peak(mixer, length), 0);

  mixer.SetMusicVolume(1);
  for (int i = 0; i < 100; ++i) mixer.PlayEffect(EFFECT, 0);  // a crowd does not push it out
  EXPECT_GT(Peak(mixer, length - 0.05), 0.1);
  // These 0.06 seconds reach just past the end of the second pass, where the music must have
  // faded.
  EXPECT_LT(Peak(mixer, 0.06), 0.01);
  EXPECT_EQ(Peak(mixer, 1), 0);

  mixer.PlayMusic(MUSIC, 1);
  EXPECT_GT(Peak(mixer, 1), 0.1);
  mixer.StopMusic();
  Peak(mixer, 0.11);
  EXPECT_EQ(Peak(mixer, 1), 0);
}

}  // namespace
}  // namespace quenby
