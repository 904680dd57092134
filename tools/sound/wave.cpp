/*
 * Filters, echoes, loops, levels and writes out a single channel of float samples. The shaping
 * steps change the samples in place, so each works on what the one before left. Reverberate
 * lengthens the wave, and FoldIntoLoop or TrimTail can then deal with the ringing end. Level
 * leaves the samples within the ±1 that Save needs, which a later step that adds sound could
 * break.
 */
#include "wave.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace quenby::soundgen {

void Filter::Tune(double hertz) {
  // The tangent runs to infinity at half the rate, so the ratio stops at 0.45, where the gain is
  // about 6.3.
  _gain = std::tan(TAU / 2 * std::min(hertz / _rate, 0.45));
}

Filter::Bands Filter::Step(double input) {
  // Low and band both depend on high within the same sample, so high is solved for first. The
  // three returned bands add up to the input.
  const double high =
      (input - (_damping + _gain) * _first - _second) / (1 + _gain * (_damping + _gain));
  const double band = _gain * high + _first;
  const double low = _gain * band + _second;
  _first = _gain * high + band;
  _second = _gain * band + low;
  return {low, band * _damping, high};
}

size_t Wave::Index(double seconds) const {
  return std::lround(std::max(seconds, 0.0) * rate);
}

float* Wave::Reach(double at, size_t count) {
  samples.resize(std::max(samples.size(), Index(at) + count));
  return samples.data() + Index(at);
}

void Wave::Mix(const Wave& other, double gain) {
  float* out = Reach(0, other.samples.size());
  for (float sample : other.samples) *out++ += sample * gain;
}

// Eight delay lines that feed each other through a Householder reflection.
void Wave::Reverberate(double decay, double wet) {
  constexpr std::array DELAYS{0.0233, 0.0297, 0.0371, 0.0411, 0.0487, 0.0571, 0.0673, 0.0797};
  struct Line {
    std::vector<double> memory;
    double feedback, dulled = 0;
  };
  std::vector<Line> lines;
  for (double delay : DELAYS) {
    // A line loses 60 dB over the whole decay: at 1 second, the 0.0371 line keeps 0.001^0.0371,
    // about 0.77, on each trip.
    lines.push_back({std::vector<double>(Index(delay)), std::pow(0.001, delay / decay)});
  }
  const double dulling = 1 - std::exp(-TAU * 4000 / rate);
  samples.resize(samples.size() + Index(decay));
  for (size_t i = 0; i < samples.size(); ++i) {
    double sum = 0;
    for (Line& line : lines) {
      // The slot still holds what went in one full delay ago, until the second loop overwrites it.
      line.dulled += dulling * (line.memory[i % line.memory.size()] * line.feedback - line.dulled);
      sum += line.dulled;
    }
    double echo = 0, sign = 1;
    for (Line& line : lines) {
      // Taking a quarter of the sum from each line keeps the energy: a lone 1 becomes 0.75 and
      // seven times -0.25, whose squares again add up to 1.
      line.memory[i % line.memory.size()] = samples[i] + line.dulled - sum * 2 / lines.size();
      echo += sign * line.dulled;
      sign = -sign;
    }
    samples[i] += echo * wet / std::sqrt(lines.size());
  }
}

void Wave::CutRumble() {
  Filter filter(rate, 38, 0.7);
  for (float& sample : samples) sample = filter.Step(sample).high;
}

void Wave::FoldIntoLoop(double seconds) {
  const size_t length = Index(seconds);
  // A tail longer than the loop wraps more than once: with a length of 100, sample 250 lands on
  // 50.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Wave::TrimTail() {
  while (!samples.empty() && std::abs(samples.back()) < 0.003) samples.pop_back();
  const size_t fade = samples.size() / 6;
  for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

double Wave::Loudness(double window) const {
  const size_t width = Index(window);
  double energy = 0, most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // Drops the sample that leaves the window. A wave shorter than the window is still divided by
    // the full width, so it measures quieter.
    if (i >= width) energy -= samples[i - width] * samples[i - width];
    most = std::max(most, energy);
  }
  return std::sqrt(most / width);
}

void Wave::Level(double window, double decibels) {
  constexpr double KNEE = 0.5, HEADROOM = 0.3;
  const double gain = std::pow(10, decibels / 20) / Loudness(window);
  for (float& sample : samples) {
    double size = std::abs(sample * gain);
    // The curve leaves the knee at the same slope and never passes 0.8: a size of 0.8 becomes
    // about 0.73.
    if (size > KNEE) size = KNEE + HEADROOM * std::tanh((size - KNEE) / HEADROOM);
    sample = std::copysign(size, sample);
  }
}

void Wave::Save(const std::filesystem::path& file) const {
  std::string bytes;
  const auto put = [&](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
  };
  const uint32_t dataSize = samples.size() * 2;
  bytes += "RIFF";
  put(36 + dataSize, 4);
  bytes += "WAVEfmt ";
  put(16, 4);        // size of the format
  put(1, 2);         // PCM
  put(1, 2);         // channels
  put(rate, 4);      // frames a second
  put(rate * 2, 4);  // bytes a second
  put(2, 2);         // bytes a frame
  put(16, 2);        // bits a sample
  bytes += "data";
  put(dataSize, 4);
  // Only the low 16 bits are written, so a sample well beyond ±1 would wrap round to the other
  // sign.
  for (float sample : samples) put(std::lround(sample * 32767), 2);

  std::ofstream out(file, std::ios::binary);
  if (!out.write(bytes.data(), bytes.size()).flush()) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace quenby::soundgen
