#pragma once

// Building blocks of the clip synthesiser: seeded noise, oscillators, envelopes, filters and
// a track that notes are rendered into. Used by the clip recipes only.

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::synth {

inline constexpr int kRate = 44100;
inline constexpr double kTwoPi = 6.283185307179586;

inline int Samples(double seconds) {
  return static_cast<int>(std::lround(seconds * kRate));
}
inline double Seconds(int samples) {
  return static_cast<double>(samples) / kRate;
}
inline double MidiHz(double note) {
  return 440.0 * std::exp2((note - 69.0) / 12.0);
}

// White noise in [-1, 1], the same sequence for the same seed on every platform. A stream
// of its own, so making clips leaves the game's Random alone.
class Noise {
 public:
  explicit Noise(uint32_t seed) : gen_(seed) {}
  float Next() { return static_cast<float>(gen_() >> 8) * (2.0f / 16777216.0f) - 1.0f; }
  float Range(float lo, float hi) { return lo + (Next() * 0.5f + 0.5f) * (hi - lo); }

 private:
  std::mt19937 gen_;
};

// Sine of a phase given in cycles (table look-up).
float Sin(double cycles);
// Band-limited sawtooth (polyBLEP); phase in [0, 1), dt = frequency / rate.
float Saw(double phase, double dt);
// Linear attack, then exponential decay with time constant tau. Called once a sample with
// t = 0, 1/rate, 2/rate, ... (the decay is stepped, not computed).
class Pluck {
 public:
  Pluck(double attack, double tau)
      : attack_(attack), k_(static_cast<float>(std::exp(-1.0 / (tau * kRate)))) {}
  float operator()(double t) {
    const float v = decay_;
    decay_ *= k_;
    return t < attack_ ? v * static_cast<float>(t / attack_) : v;
  }

 private:
  double attack_;
  float k_;
  float decay_ = 1.0f;
};

// Linear attack, hold at 1 until release starts, linear release; 0 after.
float Gate(double t, double attack, double releaseStart, double release);

// One-pole low-pass and high-pass.
class LowPass {
 public:
  explicit LowPass(double cutoffHz) : a_(static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / kRate))) {}
  float operator()(float x) { return y_ += a_ * (x - y_); }

 private:
  float a_;
  float y_ = 0.0f;
};

class HighPass {
 public:
  explicit HighPass(double cutoffHz) : low_(cutoffHz) {}
  float operator()(float x) { return x - low_(x); }

 private:
  LowPass low_;
};

// State-variable filter with a resonance q (0.5 smooth .. 10 ringing); cutoff may move per sample.
class Svf {
 public:
  explicit Svf(double q) : damp_(static_cast<float>(1.0 / q)) {}
  // Returns the low-pass output; band() holds the band-pass of the same step.
  float operator()(float x, double cutoffHz);
  float band() const { return band_; }

 private:
  float damp_;
  float low_ = 0.0f;
  float band_ = 0.0f;
};

// A mono buffer that notes are added into. A looping track wraps what runs past its end
// onto its start, so the loop repeats without a seam.
class Track {
 public:
  Track(int length, bool loop) : data_(static_cast<size_t>(length), 0.0f), loop_(loop) {}

  int length() const { return static_cast<int>(data_.size()); }
  std::vector<float>& data() { return data_; }

  // Adds fn(t) for `count` samples from `start`; t is the time in seconds since start.
  template <class Fn>
  void Render(int start, int count, Fn&& fn) {
    const int n = length();
    if (n == 0) return;
    if (loop_) {
      start %= n;
      if (start < 0) start += n;
    }
    int i = start;
    for (int k = 0; k < count; ++k, ++i) {
      if (i >= n) {
        if (!loop_) return;
        i = 0;
      }
      const float v = fn(Seconds(k));
      if (i >= 0) data_[static_cast<size_t>(i)] += v;
    }
  }

  void Mix(const Track& other, float gain);
  // Echo of a loop: delayed copies wrap round, each `feedback` times the previous.
  void Echo(int delay, float feedback, int repeats);

 private:
  std::vector<float> data_;
  bool loop_;
};

// Loopable noise-like layer: data holds loopLength + fade samples; the extra tail is
// cross-faded (equal power) into the start. Returns loopLength samples.
std::vector<float> CrossfadeLoop(const std::vector<float>& data, int loopLength);

// Soft saturation, then scales the peak to `peak`.
void Master(std::vector<float>& data, float drive, float peak);
// Masters the track's samples and hands them over.
std::vector<float> Mastered(Track& track, float drive, float peak);
// Fades the last `samples` samples to zero (ends of one-shots).
void FadeOut(std::vector<float>& data, int samples);

std::shared_ptr<const AudioClip> MonoClip(std::string name, std::vector<float> data);
// A mono clip made from the recipe on first use.
std::shared_ptr<const AudioClip> MonoClip(std::string name, AudioClip::Recipe recipe);

}  // namespace engine::synth
