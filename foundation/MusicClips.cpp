// The music loops: a chord progression on a pad, a bass line, an arpeggio and drums.
// Everything that rings past the end of the loop wraps round onto its start, so the
// loop repeats without a seam.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/Synth.h"
#include "foundation/ClipRecipes.h"

namespace ClipRecipes {

using namespace engine::synth;
namespace {

constexpr int kSteps = 16;  // sixteenth notes per bar
constexpr int kBars = 8;

struct Chord {
  int bass;                  // semitones above the key's root
  std::array<int, 4> tones;  // pad voicing, semitones above the key's root
};

struct Song {
  int bpm;  // one beat is a whole number of samples
  int root;
  std::array<Chord, 4> chords;  // one a bar, played twice
  const char* kick;
  const char* snare;
  const char* snareFill;  // snare of the last bar
  const char* hat;
  const char* bass;  // x root, o octave up
  const char* arpA;  // first half; digits pick a chord tone
  const char* arpB;  // second half
  bool crash;
  double padCutoff;
  float padGain;
  float bassGain;
  float arpGain;
  float drumGain;
};

bool OnStep(const char* pattern, int step) {
  return pattern[step] != '.';
}

void Pad(Track& track, int start, double duration, const Chord& chord, const Song& song) {
  // Two detuned saws a chord tone, through one filter and one envelope.
  std::array<double, 8> phase{}, dt{};
  for (size_t i = 0; i < 8; ++i) {
    dt[i] = MidiHz(song.root + chord.tones[i / 2]) * (i % 2 == 0 ? 0.9965 : 1.0035) / kRate;
    phase[i] = i % 2 == 0 ? 0.0 : 0.5;
  }
  LowPass lp1(song.padCutoff), lp2(song.padCutoff);
  track.Render(start, Samples(duration + 0.6), [&](double t) {
    float s = 0.0f;
    for (size_t i = 0; i < 8; ++i) {
      phase[i] += dt[i];
      if (phase[i] >= 1.0) phase[i] -= 1.0;
      s += Saw(phase[i], dt[i]);
    }
    return lp2(lp1(s)) * Gate(t, 0.3, duration, 0.6) * 0.125f;
  });
}

void Bass(Track& track, int start, double duration, double hz) {
  Pluck env(0.004, 0.35);
  track.Render(start, Samples(duration + 0.03), [&](double t) {
    const double s = Sin(hz * t) + 0.35 * Sin(2.0 * hz * t) + 0.15 * Sin(3.0 * hz * t);
    return std::tanh(static_cast<float>(s) * 1.5f) * env(t) * Gate(t, 0.0, duration, 0.03);
  });
}

void Arp(Track& track, int start, double hz) {
  Pluck env(0.003, 0.16);
  track.Render(start, Samples(0.8), [&](double t) {
    const double s = Sin(hz * t) + 0.3 * Sin(2.0 * hz * t) + 0.12 * Sin(3.0 * hz * t);
    return static_cast<float>(s) * env(t) * Gate(t, 0.0, 0.75, 0.05);
  });
}

void Kick(Track& track, Noise& noise, int start) {
  double phase = 0.0;
  LowPass clickLp(3000.0);
  Pluck bodyEnv(0.001, 0.18), clickEnv(0.001, 0.002), drop(0.0, 0.03);
  track.Render(start, Samples(0.4), [&](double t) {
    phase += (45.0 + 85.0 * drop(t)) / kRate;
    const float body = Sin(phase) * bodyEnv(t);
    return body + clickLp(noise.Next()) * clickEnv(t) * 0.3f;
  });
}

void Snare(Track& track, Noise& noise, int start, float gain) {
  HighPass hp(800.0);
  Pluck rattleEnv(0.001, 0.09), toneEnv(0.001, 0.05);
  track.Render(start, Samples(0.3), [&](double t) {
    const float rattle = hp(noise.Next()) * rattleEnv(t);
    const float tone = Sin(185.0 * t) * toneEnv(t) * 0.5f;
    return (rattle + tone) * gain;
  });
}

void Cymbal(Track& track, Noise& noise, int start, double cutoffHz, double tau, float gain) {
  HighPass hp1(cutoffHz), hp2(cutoffHz);
  Pluck env(0.001, tau);
  track.Render(start, Samples(tau * 7.0), [&](double t) { return hp2(hp1(noise.Next())) * env(t) * gain; });
}

std::vector<float> RenderSong(const Song& song, uint32_t seed) {
  const int beat = kRate * 60 / song.bpm;
  const int step = beat / 4;
  const int bar = step * kSteps;
  const double barSeconds = Seconds(bar);
  const double stepSeconds = Seconds(step);
  Noise noise(seed);
  Track pad(bar * kBars, true), bass(pad.length(), true), arp(pad.length(), true), drums(pad.length(), true);

  for (int b = 0; b < kBars; ++b) {
    const Chord& chord = song.chords[static_cast<size_t>(b % 4)];
    const int barStart = b * bar;
    Pad(pad, barStart, barSeconds, chord, song);

    const char* arpPattern = b < kBars / 2 ? song.arpA : song.arpB;
    const char* snarePattern = b == kBars - 1 ? song.snareFill : song.snare;
    for (int s = 0; s < kSteps; ++s) {
      const int at = barStart + s * step;
      if (OnStep(song.bass, s)) {
        int length = 1;
        while (length < 4 && s + length < kSteps && !OnStep(song.bass, s + length)) ++length;
        const int octave = song.bass[s] == 'o' ? 12 : 0;
        Bass(bass, at, stepSeconds * length * 0.9, MidiHz(song.root - 24 + chord.bass + octave));
      }
      if (OnStep(arpPattern, s)) {
        const int tone = chord.tones[static_cast<size_t>(std::clamp(arpPattern[s] - '0', 0, 3))];
        Arp(arp, at, MidiHz(song.root + 12 + tone));
      }
      if (OnStep(song.kick, s)) Kick(drums, noise, at);
      if (OnStep(snarePattern, s)) Snare(drums, noise, at, s % 4 == 0 ? 1.0f : 0.6f);
      if (OnStep(song.hat, s))
        Cymbal(drums, noise, at, 7000.0, 0.025, (s % 4 == 0 ? 0.45f : 0.3f) * noise.Range(0.8f, 1.0f));
    }
  }
  if (song.crash) Cymbal(drums, noise, 0, 4000.0, 0.6, 0.35f);
  arp.Echo(step * 3, 0.35f, 3);

  Track mix(pad.length(), true);
  mix.Mix(pad, song.padGain);
  mix.Mix(bass, song.bassGain);
  mix.Mix(arp, song.arpGain);
  mix.Mix(drums, song.drumGain);
  return Mastered(mix, 1.1f, 0.8f);
}

}  // namespace

std::vector<float> MusicMenu(uint32_t seed) {
  // D major, I - vi - IV - V, unhurried.
  static const Song song{
      100,
      62,
      {{{0, {0, 4, 7, 12}}, {-3, {-3, 0, 4, 9}}, {-7, {-3, 0, 5, 9}}, {-5, {-1, 2, 7, 11}}}},
      "x.......x.......",
      "....x.......x...",
      "....x.......x.x.",
      "..x...x...x...x.",
      "x.....x...x.....",
      "0.1.2.3.1.2.3.2.",
      "3.2.1.2.0.1.2.1.",
      false,
      1400.0,
      0.35f,
      0.5f,
      0.3f,
      0.4f};
  return RenderSong(song, seed);
}

std::vector<float> MusicBattle(uint32_t seed) {
  // A minor, i - VI - III - VII, driving.
  static const Song song{
      126,
      57,
      {{{0, {0, 3, 7, 12}}, {-4, {0, 3, 8, 12}}, {3, {-2, 3, 7, 10}}, {-2, {-2, 2, 5, 10}}}},
      "x.....x.x.....x.",
      "....x.......x...",
      "....x.....x.xxxx",
      "x.x.x.x.x.x.x.x.",
      "x.x.x.x.x.x.x.o.",
      "0.1.2.3.0.1.2.3.",
      "3.2.1.0.3.2.1.2.",
      true,
      1800.0,
      0.28f,
      0.55f,
      0.25f,
      0.6f};
  return RenderSong(song, seed);
}

std::vector<float> MusicChallenge(uint32_t seed) {
  // E minor with a major dominant, i - VI - iv - V, tense.
  static const Song song{
      140,
      64,
      {{{0, {-5, 0, 3, 7}}, {-4, {-4, 0, 3, 8}}, {-7, {-4, 0, 5, 8}}, {-5, {-5, -1, 2, 7}}}},
      "x.....x...x.....",
      "....x.......x...",
      "....x.....x.xxxx",
      "xxxxxxxxxxxxxxxx",
      "x.xxx.xxx.xxx.xx",
      "0.1.2.1.0.1.2.1.",
      "2.3.2.1.2.3.2.1.",
      true,
      1600.0,
      0.25f,
      0.5f,
      0.28f,
      0.6f};
  return RenderSong(song, seed);
}

}  // namespace ClipRecipes
