/*
 * Checks how voices turn clips into interleaved stereo output. Play gives a voice a clip, Set
 * fixes its volume, pitch and looping, and then either Mix or Advance moves the voice along: Mix
 * writes samples, Advance only lets time pass. At one frame a millisecond, positions and times can
 * be worked out by hand. The last test runs Mix on a second thread while voices change.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {

constexpr int kRate = 1000;  // mixer and clips alike: one frame a millisecond

std::shared_ptr<const AudioClip> Constant(float value, int frames, int rate = kRate) {
  return std::make_shared<const AudioClip>("constant", std::vector<float>(static_cast<size_t>(frames), value),
                                           rate, 1);
}

// Sample i holds i / 1000.
std::shared_ptr<const AudioClip> Ramp(int frames) {
  std::vector<float> data(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) data[static_cast<size_t>(i)] = static_cast<float>(i) / 1000.0f;
  return std::make_shared<const AudioClip>("ramp", std::move(data), kRate, 1);
}

// Fills the buffer with 7, far outside the mixer's range of -1 to 1, so a sample that Mix failed
// to write stands out. Frame f has its left side at 2 * f and its right side at 2 * f + 1.
std::vector<float> MixFrames(AudioMixer& mixer, int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2, 7.0f);
  mixer.Mix(out);
  return out;
}

// The clip lasts exactly one second. A one-shot that reaches 1.0 is already stopped and its time
// is back at 0, while a loop keeps the remainder: 3.25 seconds give 0.25.
TEST(AudioMixerTest, OneShotStopsAtItsEndAndALoopWraps) {
  struct Case {
    bool loop;
    double advance;
    VoiceState state;
    float time;
  };
  const Case cases[] = {
      {false, 0.4, VoiceState::Playing, 0.4f}, {false, 1.0, VoiceState::Stopped, 0.0f},
      {false, 1.5, VoiceState::Stopped, 0.0f}, {true, 1.0, VoiceState::Playing, 0.0f},
      {true, 1.5, VoiceState::Playing, 0.5f},  {true, 3.25, VoiceState::Playing, 0.25f},
  };
  for (const Case& c : cases) {
    AudioMixer mixer(kRate);
    const auto id = mixer.CreateVoice();
    mixer.Set(id, 1.0f, 1.0f, c.loop);
    mixer.Play(id, Constant(0.5f, kRate));
    mixer.Advance(c.advance);
    EXPECT_EQ(mixer.state(id), c.state) << c.loop << " " << c.advance;
    EXPECT_NEAR(mixer.time(id), c.time, 1e-3f) << c.loop << " " << c.advance;
  }
}

// Each step is 1000 / 1200, about 0.83 of a frame. Rounding down every time would leave the voice
// at 0 instead of at 600 / 1200 = 0.5 seconds.
TEST(AudioMixerTest, AdvanceKeepsFractionsOfFrames) {
  AudioMixer mixer(kRate);
  const auto id = mixer.CreateVoice();
  mixer.Play(id, Constant(0.5f, kRate));
  for (int i = 0; i < 600; ++i) mixer.Advance(1.0 / 1200.0);  // under a frame each time
  EXPECT_NEAR(mixer.time(id), 0.5f, 1e-3f);
}

TEST(AudioMixerTest, PitchTwoEndsInHalfTheTime) {
  AudioMixer mixer(kRate);
  const auto id = mixer.CreateVoice();
  mixer.Set(id, 1.0f, 2.0f, false);
  mixer.Play(id, Constant(0.5f, kRate));
  const auto out = MixFrames(mixer, 600);
  EXPECT_EQ(mixer.state(id), VoiceState::Stopped);
  // 1000 clip frames at two per output frame last 500 output frames, so 499 is the final audible
  // one.
  EXPECT_FLOAT_EQ(out[2 * 499], 0.5f);
  EXPECT_FLOAT_EQ(out[2 * 500], 0.0f);

  mixer.Play(id, Constant(0.5f, kRate));
  // 0.499 seconds at pitch 2 reach 0.998 of the one-second clip, and the next 0.002 carry it past
  // the end.
  mixer.Advance(0.499);
  EXPECT_EQ(mixer.state(id), VoiceState::Playing);
  mixer.Advance(0.002);
  EXPECT_EQ(mixer.state(id), VoiceState::Stopped);
}

TEST(AudioMixerTest, PitchResamplesTheClip) {
  struct Case {
    float pitch;
    int clipRate;
    double step;  // clip frames per output frame
  };
  // The step is pitch * clip rate / mixer rate, as in 1.5 * 2000 / 1000 = 3. The largest step uses
  // 300 of the 400 clip frames, so no case runs into the end.
  for (const Case c : {Case{1.0f, kRate, 1.0}, Case{2.0f, kRate, 2.0}, Case{0.5f, kRate, 0.5},
                       Case{1.0f, kRate / 2, 0.5}, Case{1.5f, kRate * 2, 3.0}}) {
    AudioMixer mixer(kRate);
    const auto id = mixer.CreateVoice();
    mixer.Set(id, 1.0f, c.pitch, false);
    std::vector<float> data(400);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<float>(i) / 1000.0f;
    mixer.Play(id, std::make_shared<const AudioClip>("ramp", std::move(data), c.clipRate, 1));
    const auto out = MixFrames(mixer, 100);
    for (int f = 0; f < 100; ++f) {
      // A position between two clip frames is interpolated linearly: at step 0.5, output frame 3
      // reads position 1.5 and gives 0.0015.
      ASSERT_NEAR(out[static_cast<size_t>(2 * f)], f * c.step / 1000.0, 1e-5) << c.pitch << " frame " << f;
      ASSERT_EQ(out[static_cast<size_t>(2 * f)], out[static_cast<size_t>(2 * f + 1)]);
    }
    EXPECT_NEAR(mixer.time(id), 100 * c.step / c.clipRate, 1e-5);
  }
}

// Between the last frame and the next, a loop leads into its first frame; a one-shot holds.
TEST(AudioMixerTest, InterpolationAtTheLoopPoint) {
  struct Case {
    bool loop;
    std::vector<float> expected;
  };
  // Pitch 0.5 reads positions 0, 0.5, 1 and 1.5. At 1.5 the loop blends 1 with the first sample 0
  // into 0.5, while the one-shot stays at 1 and ends at position 2.
  const Case cases[] = {
      {true, {0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f}},
      {false, {0.0f, 0.5f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    AudioMixer mixer(kRate);
    const auto id = mixer.CreateVoice();
    mixer.Set(id, 1.0f, 0.5f, c.loop);
    mixer.Play(id, std::make_shared<const AudioClip>("two", std::vector<float>{0.0f, 1.0f}, kRate, 1));
    const auto out = MixFrames(mixer, 8);
    for (size_t f = 0; f < 8; ++f) EXPECT_FLOAT_EQ(out[2 * f], c.expected[f]) << c.loop << " frame " << f;
    EXPECT_EQ(mixer.state(id), c.loop ? VoiceState::Playing : VoiceState::Stopped);
  }
}

TEST(AudioMixerTest, VolumeScalesAndTheSumIsClamped) {
  struct Case {
    int voices;
    float value;
    float volume;
    float expected;
  };
  // Volume 2 with value 0.5 gives 0.5, so the volume itself is limited to 1; a limit on the sum
  // alone would let 1.0 through. Four voices of 0.5 add up to 2 and are cut to 1.
  for (const Case c : {Case{1, 0.5f, 0.5f, 0.25f}, Case{1, 0.5f, 0.0f, 0.0f}, Case{1, 0.5f, 2.0f, 0.5f},
                       Case{3, 0.25f, 1.0f, 0.75f}, Case{4, 0.5f, 1.0f, 1.0f}, Case{4, -0.5f, 1.0f, -1.0f}}) {
    AudioMixer mixer(kRate);
    for (int v = 0; v < c.voices; ++v) {
      const auto id = mixer.CreateVoice();
      mixer.Set(id, c.volume, 1.0f, true);
      mixer.Play(id, Constant(c.value, 50));
    }
    const auto out = MixFrames(mixer, 120);
    for (const float s : out)
      ASSERT_FLOAT_EQ(s, c.expected) << c.voices << " x " << c.value << " at " << c.volume;
  }
}

TEST(AudioMixerTest, StereoClipKeepsItsSides) {
  AudioMixer mixer(kRate);
  const auto id = mixer.CreateVoice();
  mixer.Play(
      id, std::make_shared<const AudioClip>("lr", std::vector<float>{0.25f, -0.5f, 0.25f, -0.5f}, kRate, 2));
  const auto out = MixFrames(mixer, 3);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_FLOAT_EQ(out[1], -0.5f);
  EXPECT_FLOAT_EQ(out[2], 0.25f);
  EXPECT_FLOAT_EQ(out[3], -0.5f);
  EXPECT_FLOAT_EQ(out[4], 0.0f);  // ended after two frames
  EXPECT_EQ(mixer.state(id), VoiceState::Stopped);
}

TEST(AudioMixerTest, PauseHoldsThePlaceAndStopRewinds) {
  AudioMixer mixer(kRate);
  const auto id = mixer.CreateVoice();
  // The ramp's value tells the position, so 0.1 after UnPause means frame 100, moved neither by
  // the silent mix nor by Advance.
  mixer.Play(id, Ramp(1000));
  MixFrames(mixer, 100);
  mixer.Pause(id);
  EXPECT_EQ(mixer.state(id), VoiceState::Paused);
  const auto silent = MixFrames(mixer, 50);
  EXPECT_FLOAT_EQ(silent[0], 0.0f);
  mixer.Advance(0.2);
  EXPECT_NEAR(mixer.time(id), 0.1f, 1e-6f);
  mixer.UnPause(id);
  EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.1f);  // carries on at frame 100
  mixer.Stop(id);
  EXPECT_EQ(mixer.state(id), VoiceState::Stopped);
  EXPECT_FLOAT_EQ(mixer.time(id), 0.0f);
  mixer.UnPause(id);  // a stopped voice stays stopped
  EXPECT_EQ(mixer.state(id), VoiceState::Stopped);
}

// At pitch 0 the voice counts as playing but never moves, so even a clip of 10 milliseconds does
// not end in a second. It gives silence and not its first sample held.
TEST(AudioMixerTest, PitchZeroHoldsSilent) {
  AudioMixer mixer(kRate);
  const auto id = mixer.CreateVoice();
  mixer.Set(id, 1.0f, 0.0f, false);
  mixer.Play(id, Constant(0.5f, 10));
  EXPECT_FLOAT_EQ(MixFrames(mixer, 20)[0], 0.0f);
  mixer.Advance(1.0);
  EXPECT_EQ(mixer.state(id), VoiceState::Playing);
  EXPECT_FLOAT_EQ(mixer.time(id), 0.0f);
}

TEST(AudioMixerTest, NullOrEmptyClipDoesNotPlay) {
  AudioMixer mixer(kRate);
  const auto id = mixer.CreateVoice();
  mixer.Play(id, nullptr);
  EXPECT_EQ(mixer.state(id), VoiceState::Stopped);
  mixer.Play(id, Constant(0.5f, 0));
  EXPECT_EQ(mixer.state(id), VoiceState::Stopped);
  EXPECT_FLOAT_EQ(MixFrames(mixer, 4)[0], 0.0f);
}

TEST(AudioMixerTest, DestroyedVoiceIsSilentAndItsSlotReused) {
  AudioMixer mixer(kRate);
  const auto a = mixer.CreateVoice();
  mixer.Set(a, 1.0f, 1.0f, true);
  mixer.Play(a, Constant(0.5f, 10));
  mixer.DestroyVoice(a);
  mixer.Play(a, Constant(0.5f, 10));  // ignored
  EXPECT_EQ(mixer.state(a), VoiceState::Stopped);
  EXPECT_EQ(mixer.playingCount(), 0);
  EXPECT_FLOAT_EQ(MixFrames(mixer, 4)[0], 0.0f);
  const auto b = mixer.CreateVoice();
  // Ids are reused, so one kept after DestroyVoice may come to address a newer voice. The new
  // voice must not inherit the old clip.
  EXPECT_EQ(b, a);
  EXPECT_EQ(mixer.state(b), VoiceState::Stopped);
  EXPECT_EQ(mixer.clip(b), nullptr);
}

// The device thread mixes while the game thread starts, stops and drops voices and clips.
TEST(AudioMixerTest, MixingOnAnotherThreadWhileTheGameChangesVoices) {
  AudioMixer mixer(kRate);
  std::atomic<bool> done{false};
  std::thread device([&] {
    std::vector<float> out(64);
    while (!done) {
      mixer.Mix(out);
      for (const float s : out) ASSERT_LE(std::abs(s), 1.0f);
    }
  });
  std::vector<AudioMixer::VoiceId> ids;
  for (int i = 0; i < 3000; ++i) {
    if (ids.size() < 16) ids.push_back(mixer.CreateVoice());
    const auto id = ids[static_cast<size_t>(i) % ids.size()];
    mixer.Set(id, 0.5f, 0.5f + (i % 4) * 0.5f, i % 3 == 0);
    // Play, or DestroyVoice below, can drop the last outside hold on a clip that the device thread
    // is mixing, so its samples must stay alive until Mix is done with them.
    mixer.Play(id, Constant(0.25f, 5 + i % 50));  // the only owner of the clip is the voice
    if (i % 7 == 0) mixer.Pause(id);
    if (i % 11 == 0) mixer.Stop(id);
    if (i % 13 == 0) {
      mixer.DestroyVoice(id);
      // The list has not changed size since `id` was picked, so the same index still finds it. A
      // later round creates a voice to fill the gap.
      ids.erase(ids.begin() + static_cast<long>(static_cast<size_t>(i) % ids.size()));
    }
  }
  // Must come before join, because the device thread loops until it sees the flag.
  done = true;
  device.join();
}

}  // namespace
}  // namespace engine
