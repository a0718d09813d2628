// Sound effects: the engine, weapons, impacts, the warning and the interface sounds.

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/Synth.h"
#include "foundation/ClipRecipes.h"

namespace ClipRecipes {

using namespace engine::synth;
namespace {

// Sin takes its phase in cycles, not radians, so hz * t is the whole argument.
double Sine(double hz, double t) {
  return Sin(hz * t);
}

// One overtone: its frequency as a multiple of the base pitch, and its level.
struct Partial {
  double ratio;
  double gain;
};
constexpr Partial kBell[] = {{1.0, 1.0}, {2.0, 0.45}, {3.0, 0.22}, {4.2, 0.12}};
constexpr Partial kSoftSquare[] = {{1.0, 1.0}, {3.0, 0.3}, {5.0, 0.12}};
constexpr Partial kPure[] = {{1.0, 1.0}, {2.0, 0.15}};

// A struck tone; higher partials die sooner.
void Strike(Track& track, double at, double hz, double tau, float gain, std::span<const Partial> partials,
            double attack = 0.001) {
  // Each partial gets its own decay, tau / sqrt(ratio): with tau 0.12 the 4.2 partial of kBell
  // decays in about 0.059 s.
  std::vector<Pluck> envs;
  for (const Partial& p : partials) envs.emplace_back(attack, tau / std::sqrt(p.ratio));
  // Seven time constants bring an exponential decay down to about 0.001, so stopping there makes
  // no audible click.
  track.Render(Samples(at), Samples(attack + tau * 7.0), [&](double t) {
    double s = 0.0;
    for (size_t i = 0; i < partials.size(); ++i)
      s += partials[i].gain * Sine(hz * partials[i].ratio, t) * envs[i](t);
    return static_cast<float>(s) * gain;
  });
}

// A sine sliding from hz0 to hz1 over `slide` seconds.
void Sweep(Track& track, double at, double hz0, double hz1, double slide, double attack, double tau,
           float gain) {
  // The phase is summed sample by sample because the pitch moves; multiplying a changing pitch by
  // t would give wrong frequencies.
  double phase = 0.0;
  Pluck env(attack, tau);
  track.Render(Samples(at), Samples(attack + tau * 7.0), [&](double t) {
    // The slide is geometric, so equal times give equal musical steps: 380 to 1250 Hz over 0.07 s
    // passes 689 Hz at 0.035 s. The min holds the pitch at hz1 afterwards.
    phase += hz0 * std::pow(hz1 / hz0, std::min(1.0, t / slide)) / kRate;
    return Sin(phase) * env(t) * gain;
  });
}

// A burst of high-passed noise.
void Burst(Track& track, Noise& noise, double at, double cutoffHz, double attack, double tau, float gain) {
  // The noise source belongs to the caller and moves on with each sample, so the order of the
  // calls changes the sound.
  HighPass hp(cutoffHz);
  Pluck env(attack, tau);
  track.Render(Samples(at), Samples(attack + tau * 7.0),
               [&](double t) { return hp(noise.Next()) * env(t) * gain; });
}

// A brassy note: band-limited saw through a filter that opens with the note.
void Brass(Track& track, double at, double hz, double duration, float gain) {
  Svf lp(1.2);
  double phase = 0.0;
  const double dt = hz / kRate;
  // The extra 0.12 s leaves room for the 0.1 s release after the note.
  track.Render(Samples(at), Samples(duration + 0.12), [&](double t) {
    phase += dt;
    // One subtraction is enough to keep the phase below 1, as long as hz stays below kRate.
    if (phase >= 1.0) phase -= 1.0;
    const float env = Gate(t, 0.02, duration, 0.1);
    // The cutoff follows the envelope from 1.5 to 5.5 times the pitch: about 785 to 2878 Hz for a
    // 523 Hz note.
    return lp(Saw(phase, dt), hz * (1.5 + 4.0 * env)) * env * gain;
  });
}

// The common end of the one-shot clips other than the blasts. The last 10 ms fade out so that a
// tone still sounding does not click; a loop must not use it, as the fade would be heard at each
// repeat.
std::vector<float> Finish(Track& track, float drive, float peak) {
  FadeOut(track.data(), Samples(0.01));
  return Mastered(track, drive, peak);
}

// The recipe of one explosion, with times in seconds and frequencies in Hz. A pair ending in 0 and
// 1 gives the start of a fall and the value it settles towards. The callers fill it by position,
// so the field order must match their lists.
struct Blast {
  double length;
  double rumbleTau;
  double crackTau;
  double boomHz0;
  double boomHz1;
  double boomTau;
  double cutoff0;
  double cutoff1;
  double cutoffTau;
  int debris;
  float ring;
  double ringHz;
};

// Mixes a noise rumble, a sharp crack, a falling boom and an optional metallic ring, then scatters
// debris over them.
std::vector<float> RenderBlast(uint32_t seed, const Blast& b) {
  Track track(Samples(b.length), false);
  Noise noise(seed);
  Svf rumbleLp(0.7);
  HighPass crackHp(900.0);
  double phase = 0.0;
  Pluck rumbleEnv(0.004, b.rumbleTau), crackEnv(0.0008, b.crackTau), boomEnv(0.003, b.boomTau),
      ringEnv(0.001, 0.09);
  track.Render(0, track.length(), [&](double t) {
    // Rumble and crack filter the same noise sample, so they sound like one event.
    const float w = noise.Next();
    // The rumble grows duller with time: for Explosion the cutoff falls from 3000 Hz to about 1217
    // Hz after 0.35 s.
    const double cutoff = b.cutoff1 + (b.cutoff0 - b.cutoff1) * std::exp(-t / b.cutoffTau);
    const float rumble = rumbleLp(w, cutoff) * rumbleEnv(t) * 1.6f;
    const float crack = crackHp(w) * crackEnv(t);
    phase += (b.boomHz1 + (b.boomHz0 - b.boomHz1) * std::exp(-t / 0.15)) / kRate;
    const float boom = Sin(phase) * boomEnv(t);
    // The overtone at 2.31 is no whole multiple, which makes the ring metallic; a ring of 0
    // silences it.
    const float ring =
        b.ring * static_cast<float>(Sine(b.ringHz, t) + 0.6 * Sine(b.ringHz * 2.31, t)) * ringEnv(t);
    return 0.9f * rumble + 0.6f * crack + boom + ring;
  });
  // Crackle of debris, thinning out.
  for (int d = 0; d < b.debris; ++d) {
    // Debris starts within the first 60 % of the clip, and later pieces are quieter: with a length
    // of 2.2 a piece at 0.66 s is scaled by about 0.37.
    const double at = noise.Range(0.05f, static_cast<float>(b.length * 0.6));
    const float gain = noise.Range(0.1f, 0.35f) * static_cast<float>(std::exp(-at / (b.length * 0.3)));
    Burst(track, noise, at, 2000.0, 0.0003, 0.004, gain);
  }
  FadeOut(track.data(), Samples(0.1));
  return Mastered(track, 1.6f, 0.95f);
}

}  // namespace

std::vector<float> EngineHum(uint32_t seed) {
  // Every tone completes whole cycles in the loop; the noise is cross-faded into itself.
  const int n = Samples(2.0);
  const int fade = Samples(0.25);
  Noise noise(seed);
  // The extra fade samples are the overlap that CrossfadeLoop needs to return n samples without a
  // seam.
  std::vector<float> roar(static_cast<size_t>(n + fade));
  std::vector<float> hiss(roar.size());
  LowPass roarLp1(350.0), roarLp2(350.0), hissLp(7000.0);
  HighPass hissHp(2500.0);
  for (size_t i = 0; i < roar.size(); ++i) {
    const float w = noise.Next();
    roar[i] = roarLp2(roarLp1(w));
    hiss[i] = hissLp(hissHp(w));
  }
  roar = CrossfadeLoop(roar, n);
  hiss = CrossfadeLoop(hiss, n);

  std::vector<float> out(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = Seconds(i);
    double body = 0.0;
    // 55 Hz makes 110 cycles in the 2 s loop and its harmonics whole multiples of that. The offset
    // 0.11 * k is constant, so it does not disturb the loop.
    for (int k = 1; k <= 10; ++k) body += Sin(55.0 * k * t + 0.11 * k) / k;
    double beat = 0.0;
    // Half a hertz above the body, so the two fundamentals beat once per loop; 55.5 Hz still
    // completes 111 cycles. Changing the loop length means checking these pitches again.
    for (int k = 1; k <= 4; ++k) beat += Sin(55.5 * k * t) / k;
    const double whine = Sine(1760.0, t) + 0.5 * Sine(2640.0, t);
    const double tremolo = 1.0 + 0.15 * Sine(4.0, t);
    out[static_cast<size_t>(i)] = static_cast<float>(0.3 * body * tremolo + 0.15 * beat + 0.03 * whine) +
                                  3.0f * roar[static_cast<size_t>(i)] + 0.3f * hiss[static_cast<size_t>(i)];
  }
  Master(out, 1.2f, 0.7f);
  return out;
}

std::vector<float> GunLoop(uint32_t seed) {
  constexpr int kInterval = 3300;  // about 13 rounds a second
  constexpr int kShots = 8;
  Track track(kInterval * kShots, true);
  Noise noise(seed);
  for (int s = 0; s < kShots; ++s) {
    // Small changes of level and pitch keep the eight shots from sounding like copies.
    const float gain = noise.Range(0.85f, 1.0f);
    const double thumpHz = 140.0 * noise.Range(0.9f, 1.1f);
    // Filters, phase and envelopes are new for each shot, so each starts from rest.
    HighPass crackHp(1200.0);
    LowPass bodyLp(1800.0);
    double phase = 0.0;
    Pluck crackEnv(0.0005, 0.010), bodyEnv(0.001, 0.035), thumpEnv(0.001, 0.04);
    // A shot lasts 0.2 s but the next starts after 3300 samples, so the tails overlap.
    track.Render(s * kInterval, Samples(0.2), [&](double t) {
      const float w = noise.Next();
      const float crack = crackHp(w) * crackEnv(t);
      const float body = bodyLp(w) * bodyEnv(t) * 2.0f;
      phase += (55.0 + (thumpHz - 55.0) * std::exp(-t / 0.025)) / kRate;
      const float thump = Sin(phase) * thumpEnv(t);
      return gain * (0.8f * crack + 0.9f * body + 0.9f * thump);
    });
  }
  // Mastered directly, without the end fade of Finish, which would leave a dip in the loop.
  return Mastered(track, 1.5f, 0.8f);
}

std::vector<float> MissileLaunch(uint32_t seed) {
  Track track(Samples(2.0), false);
  Noise noise(seed);
  Svf band(4.0);
  LowPass roarLp(700.0);
  double phase = 0.0;
  Pluck thumpEnv(0.002, 0.12);
  track.Render(0, track.length(), [&](double t) {
    const float w = noise.Next();
    // Called to advance the filter; its band output is read below. The centre rises from 350 to
    // 2500 Hz in 1.1 s, passing about 935 Hz halfway.
    band(w, 350.0 * std::pow(2500.0 / 350.0, std::min(1.0, t / 1.1)));
    const float roar = roarLp(w) * 2.5f;
    // The second factor sinks from 1 towards 0.6, so the ignition is louder than the burn.
    const float env = Gate(t, 0.04, 0.9, 1.05) * static_cast<float>(0.6 + 0.4 * std::exp(-t / 0.3));
    phase += (40.0 + 60.0 * std::exp(-t / 0.08)) / kRate;
    const float thump = Sin(phase) * thumpEnv(t);
    // The thump stays outside env, whose 40 ms attack would soften its start.
    return env * (0.8f * band.band() + 0.7f * roar) + 0.9f * thump;
  });
  return Finish(track, 1.3f, 0.85f);
}

std::vector<float> Explosion(uint32_t seed) {
  return RenderBlast(seed, {2.2, 0.45, 0.02, 70.0, 32.0, 0.35, 3000.0, 180.0, 0.35, 25, 0.0f, 0.0});
}

// Longer, lower and slower than Explosion: the boom falls from 55 to 25 Hz instead of 70 to 32,
// with 40 pieces of debris instead of 25.
std::vector<float> ExplosionLarge(uint32_t seed) {
  return RenderBlast(seed, {3.5, 0.8, 0.03, 55.0, 25.0, 0.6, 2200.0, 120.0, 0.6, 40, 0.0f, 0.0});
}

std::vector<float> MissileHit(uint32_t seed) {
  return RenderBlast(seed, {1.2, 0.22, 0.015, 90.0, 40.0, 0.2, 4000.0, 300.0, 0.2, 12, 0.25f, 620.0});
}

std::vector<float> Hit(uint32_t seed, int variant) {
  constexpr double kBase[3] = {1150.0, 1420.0, 980.0};
  Track track(Samples(0.35), false);
  Noise noise(seed);
  // A variant outside 0 to 2 takes the nearest pitch, so 5 gives 980 Hz; the seed then detunes it
  // by up to 3 %.
  const double f0 = kBase[std::clamp(variant, 0, 2)] * noise.Range(0.97f, 1.03f);
  HighPass tickHp(1500.0);
  LowPass gritLp(2500.0);
  Pluck tickEnv(0.0003, 0.004), gritEnv(0.0005, 0.02), thudEnv(0.001, 0.025), ringEnv(0.0005, 0.05);
  track.Render(0, track.length(), [&](double t) {
    const float w = noise.Next();
    const float tick = tickHp(w) * tickEnv(t);
    const float grit = gritLp(w) * gritEnv(t) * 0.8f;
    // 2.76 and 5.4 are close to the overtones of a struck metal bar.
    const double ring = (Sine(f0, t) + 0.6 * Sine(f0 * 2.76, t) + 0.35 * Sine(f0 * 5.4, t)) * 0.35;
    const double thud = Sine(180.0, t) * 0.7 * thudEnv(t);
    return tick + grit + static_cast<float>(ring) * ringEnv(t) + static_cast<float>(thud);
  });
  return Finish(track, 1.3f, 0.85f);
}

std::vector<float> WarningLoop(uint32_t) {
  // Four beeps a second, high and low in turn; silent at the loop point.
  const int n = Samples(1.0);
  Track track(n, true);
  for (int b = 0; b < 4; ++b) {
    const double hz = b % 2 == 0 ? 988.0 : 784.0;
    // Multiplying before dividing keeps the beeps on the quarters of the track. Each is over
    // before the next begins 0.25 s later.
    track.Render(b * n / 4, Samples(0.2), [&](double t) {
      const double s = Sine(hz, t) + 0.2 * Sine(3.0 * hz, t) + 0.08 * Sine(5.0 * hz, t);
      return static_cast<float>(s * 0.5) * Gate(t, 0.005, 0.18, 0.015);
    });
  }
  return Mastered(track, 1.0f, 0.5f);
}

std::vector<float> UiClick(uint32_t seed) {
  Track track(Samples(0.07), false);
  Noise noise(seed);
  Strike(track, 0.0, 1500.0, 0.008, 0.6f, kPure, 0.0005);
  Burst(track, noise, 0.0, 3000.0, 0.0002, 0.0015, 0.5f);
  return Finish(track, 1.0f, 0.8f);
}

std::vector<float> UiClickSoft(uint32_t seed) {
  Track track(Samples(0.1), false);
  Noise noise(seed);
  Sweep(track, 0.0, 950.0, 700.0, 0.03, 0.001, 0.018, 0.8f);
  Burst(track, noise, 0.0, 2500.0, 0.0002, 0.002, 0.2f);
  return Finish(track, 1.0f, 0.75f);
}

std::vector<float> UiPop(uint32_t) {
  Track track(Samples(0.2), false);
  Sweep(track, 0.0, 380.0, 1250.0, 0.07, 0.002, 0.045, 0.8f);
  return Finish(track, 1.0f, 0.8f);
}

std::vector<float> UiBuy(uint32_t seed) {
  Track track(Samples(0.6), false);
  Noise noise(seed);
  Burst(track, noise, 0.0, 2500.0, 0.0005, 0.03, 0.4f);
  Strike(track, 0.0, 1318.5, 0.12, 0.6f, kBell);
  // A fourth higher, while the first tone still sounds. Its decay outlasts the 0.6 s track, so the
  // fade in Finish ends it.
  Strike(track, 0.09, 1760.0, 0.25, 0.6f, kBell);
  return Finish(track, 1.0f, 0.8f);
}

std::vector<float> UiCoin(uint32_t) {
  Track track(Samples(0.6), false);
  Strike(track, 0.0, 987.77, 0.05, 0.6f, kSoftSquare);
  Strike(track, 0.075, 1318.51, 0.22, 0.6f, kSoftSquare);
  return Finish(track, 1.0f, 0.75f);
}

std::vector<float> UiDiamond(uint32_t seed) {
  Track track(Samples(0.9), false);
  Noise noise(seed);
  constexpr double kNotes[] = {88.0, 92.0, 95.0, 100.0};
  // An E major chord played upwards, 50 ms between notes.
  for (int i = 0; i < 4; ++i) Strike(track, 0.05 * i, MidiHz(kNotes[i]), 0.3, 0.5f, kBell);
  for (int i = 0; i < 8; ++i)
    Strike(track, noise.Range(0.1f, 0.45f), noise.Range(4000.0f, 7000.0f), 0.03, 0.08f, kPure);
  return Finish(track, 1.0f, 0.8f);
}

std::vector<float> UiEquip(uint32_t seed) {
  Track track(Samples(0.4), false);
  Noise noise(seed);
  // Two clicks 45 ms apart, like a part snapping into place.
  for (const double at : {0.0, 0.045}) {
    LowPass lp(3000.0);
    Pluck env(0.0003, 0.006);
    track.Render(Samples(at), Samples(0.05), [&](double t) { return lp(noise.Next()) * env(t) * 2.0f; });
  }
  Strike(track, 0.03, 523.25, 0.12, 0.4f, kBell);
  Strike(track, 0.03, 783.99, 0.12, 0.3f, kBell);
  return Finish(track, 1.0f, 0.8f);
}

std::vector<float> UiStar(uint32_t seed, int variant) {
  constexpr double kNotes[3] = {84.0, 88.0, 91.0};  // C6, E6, G6: three stars climb a chord
  Track track(Samples(1.0), false);
  Noise noise(seed);
  const double hz = MidiHz(kNotes[std::clamp(variant, 0, 2)]);
  Strike(track, 0.0, hz, 0.35, 0.8f, kBell);
  // A shorter, fainter octave brightens the attack.
  Strike(track, 0.0, hz * 2.0, 0.15, 0.25f, kPure);
  for (int i = 0; i < 6; ++i)
    Strike(track, noise.Range(0.02f, 0.3f), noise.Range(3000.0f, 6000.0f), 0.03, 0.08f, kPure);
  return Finish(track, 1.0f, 0.8f);
}

std::vector<float> UiWin(uint32_t) {
  Track track(Samples(1.8), false);
  constexpr double kNotes[] = {72.0, 76.0, 79.0, 84.0};
  // The last note starts at 0.39 s and is held for 1 s; the three before it are short.
  for (int i = 0; i < 4; ++i) Brass(track, 0.13 * i, MidiHz(kNotes[i]), i == 3 ? 1.0 : 0.12, 0.5f);
  // 0.39 is 3 * 0.13, so this chord lands with the last brass note; change both together.
  for (const double note : {60.0, 64.0, 67.0}) Strike(track, 0.39, MidiHz(note), 0.5, 0.3f, kBell);
  return Finish(track, 1.2f, 0.8f);
}

std::vector<float> UiLose(uint32_t) {
  Track track(Samples(1.9), false);
  constexpr double kNotes[] = {67.0, 66.0, 65.0, 64.0};
  // Falls by semitones from G4 to E4, holding the last note longest.
  for (int i = 0; i < 4; ++i) Brass(track, 0.3 * i, MidiHz(kNotes[i]), i == 3 ? 0.7 : 0.25, 0.5f);
  // Lands with the last note at 3 * 0.3 s, an octave below it.
  Strike(track, 0.9, MidiHz(52.0), 0.5, 0.3f, kBell);
  return Finish(track, 1.2f, 0.8f);
}

std::vector<float> UiOpenBox(uint32_t seed) {
  Track track(Samples(1.0), false);
  Noise noise(seed);
  Svf band(3.0);
  track.Render(0, Samples(0.4), [&](double t) {
    // Rises tenfold, from 300 to 3000 Hz, in 0.3 s.
    band(noise.Next(), 300.0 * std::pow(10.0, std::min(1.0, t / 0.3)));
    return band.band() * Gate(t, 0.02, 0.25, 0.12) * 0.6f;
  });
  constexpr double kNotes[] = {84.0, 88.0, 91.0, 96.0};
  // The chimes begin at 0.22 s, before the rush of noise fades, so the two parts join.
  for (int i = 0; i < 4; ++i) Strike(track, 0.22 + 0.06 * i, MidiHz(kNotes[i]), 0.25, 0.45f, kBell);
  return Finish(track, 1.0f, 0.8f);
}

}  // namespace ClipRecipes
