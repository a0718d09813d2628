/*
 * Supplies the arithmetic behind the clip recipes: oscillators and envelopes that give one sample
 * per call, a filter that carries state between samples, and passes over whole buffers. Notes are
 * added into a Track, layers are mixed or echoed, and Mastered then limits the level and moves the
 * samples out. MonoClip wraps the result as a one-channel clip at kRate.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace engine::synth {
namespace {

constexpr int kTableSize = 4096;

// The extra last entry repeats the start of the cycle, so interpolation from index 4095 has a
// right-hand neighbour. The local static is built once, even when several threads make the first
// call.
const std::array<float, kTableSize + 1>& SineTable() {
  static const auto table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i)
      t[static_cast<size_t>(i)] = static_cast<float>(std::sin(kTwoPi * i / kTableSize));
    return t;
  }();
  return table;
}

}  // namespace

float Sin(double cycles) {
  // The cast truncates toward zero, so a negative phase leaves a negative remainder, which is
  // shifted up by one table length. For -0.25 cycles x goes from -1024 to 3072, where the sine is
  // -1.
  const double whole = static_cast<double>(static_cast<int64_t>(cycles));
  double x = (cycles - whole) * kTableSize;
  if (x < 0.0) x += kTableSize;
  const int i = static_cast<int>(x);
  const float frac = static_cast<float>(x - i);
  const auto& t = SineTable();
  return t[static_cast<size_t>(i)] + (t[static_cast<size_t>(i) + 1] - t[static_cast<size_t>(i)]) * frac;
}

// The plain ramp jumps from 1 to -1 at the wrap. Within one sample step either side, a parabola
// bends it so that both ends meet at 0: at phase 0, v is -1 and the correction adds 1.
float Saw(double phase, double dt) {
  double v = 2.0 * phase - 1.0;
  if (phase < dt) {
    const double t = phase / dt;
    v -= t + t - t * t - 1.0;
  } else if (phase > 1.0 - dt) {
    const double t = (phase - 1.0) / dt;
    v -= t * t + t + t + 1.0;
  }
  return static_cast<float>(v);
}

float Gate(double t, double attack, double releaseStart, double release) {
  if (t < 0.0) return 0.0f;
  // An attack of 0 takes the second branch, so it never divides by zero.
  double v = t < attack ? t / attack : 1.0;
  // With releaseStart 1.0 and release 0.1, t = 1.05 halves the level; past 1.1 the max holds it at
  // 0.
  if (t > releaseStart) v *= std::max(0.0, 1.0 - (t - releaseStart) / release);
  return static_cast<float>(v);
}

float Svf::operator()(float x, double cutoffHz) {
  // The cap at kRate / 8 (5512.5 Hz) keeps f at about 0.77 or less, as this form of filter loses
  // stability when f grows.
  const float f = static_cast<float>(2.0 * std::sin(kTwoPi * 0.5 * std::min(cutoffHz, kRate / 8.0) / kRate));
  // The order matters: low_ uses the band of the previous step, and high uses the low_ just
  // updated.
  low_ += f * band_;
  const float high = x - low_ - damp_ * band_;
  band_ += f * high;
  return low_;
}

void Track::Mix(const Track& other, float gain) {
  const size_t n = std::min(data_.size(), other.data_.size());
  for (size_t i = 0; i < n; ++i) data_[i] += other.data_[i] * gain;
}

void Track::Echo(int delay, float feedback, int repeats) {
  // Repeats are taken from this copy; reading data_ would echo the echoes already added.
  const std::vector<float> dry = data_;
  const size_t n = dry.size();
  float gain = 1.0f;
  for (int r = 1; r <= repeats; ++r) {
    gain *= feedback;
    // The copies wrap whether or not the track was made as a loop. With 8 samples and a delay of
    // 3, the third repeat lands at 9 % 8 = 1.
    const size_t shift = (static_cast<size_t>(delay) * static_cast<size_t>(r)) % n;
    for (size_t i = 0; i < n; ++i) data_[(i + shift) % n] += dry[i] * gain;
  }
}

// The data must hold at least loopLength samples, and its tail may not be longer than loopLength.
// The start of the result is almost purely the tail, which continues the last sample of the loop,
// so the repeat joins up.
std::vector<float> CrossfadeLoop(const std::vector<float>& data, int loopLength) {
  std::vector<float> out(data.begin(), data.begin() + loopLength);
  const int fade = static_cast<int>(data.size()) - loopLength;
  for (int i = 0; i < fade; ++i) {
    // The squares of the two weights add up to 1. With a fade of 4, w runs 0.125, 0.375, 0.625,
    // 0.875.
    const double w = (i + 0.5) / fade;
    out[static_cast<size_t>(i)] =
        static_cast<float>(data[static_cast<size_t>(i)] * std::sqrt(w) +
                           data[static_cast<size_t>(loopLength + i)] * std::sqrt(1.0 - w));
  }
  return out;
}

void Master(std::vector<float>& data, float drive, float peak) {
  float top = 0.0f;
  for (float& s : data) {
    s = std::tanh(s * drive);
    top = std::max(top, std::abs(s));
  }
  // Silence stays as it is; the gain below would divide by zero.
  if (top <= 0.0f) return;
  const float gain = peak / top;
  for (float& s : data) s *= gain;
}

std::vector<float> Mastered(Track& track, float drive, float peak) {
  Master(track.data(), drive, peak);
  // The samples are moved out, so the track must not be used as a buffer afterwards.
  return std::move(track.data());
}

void FadeOut(std::vector<float>& data, int samples) {
  const int n = static_cast<int>(data.size());
  samples = std::min(samples, n);
  for (int i = 0; i < samples; ++i) {
    // With 4 samples the factors toward the end are 0.75, 0.5, 0.25 and 0.
    data[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / static_cast<float>(samples);
  }
}

std::shared_ptr<const AudioClip> MonoClip(std::string name, std::vector<float> data) {
  return std::make_shared<const AudioClip>(std::move(name), std::move(data), kRate, 1);
}

std::shared_ptr<const AudioClip> MonoClip(std::string name, AudioClip::Recipe recipe) {
  return std::make_shared<const AudioClip>(std::move(name), std::move(recipe), kRate, 1);
}

}  // namespace engine::synth
