#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSynth.h"

namespace engine {
namespace {

bool IsLoop(std::string_view name) {
  return name.starts_with("music_") || name == "engine_hum" || name == "gun" || name == "warning";
}

// Every clip is made once for the suite.
class AudioClipTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { AudioSynth::RegisterAll(library(), 7u); }
  static AudioClipLibrary& library() {
    static AudioClipLibrary lib;
    return lib;
  }
};

TEST_F(AudioClipTest, EveryNameIsRegisteredAsAMonoClip) {
  ASSERT_EQ(library().size(), AudioSynth::ClipNames().size());
  for (const std::string_view name : AudioSynth::ClipNames()) {
    const auto clip = library().Find(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name(), name);
    EXPECT_EQ(clip->channels(), 1) << name;
    EXPECT_EQ(clip->sampleRate(), 44100) << name;
    EXPECT_NEAR(clip->length(), clip->frames() / 44100.0f, 1e-6f) << name;
    EXPECT_GT(clip->length(), 0.05f) << name;
  }
  EXPECT_EQ(AudioSynth::Make("no_such_clip"), nullptr);
  EXPECT_EQ(library().Find("no_such_clip"), nullptr);
}

TEST_F(AudioClipTest, ClipsAreAudibleAndWithinRange) {
  for (const std::string_view name : AudioSynth::ClipNames()) {
    const auto samples = library().Find(name)->samples();
    double sum = 0.0;
    float peak = 0.0f;
    for (const float s : samples) {
      ASSERT_TRUE(std::isfinite(s)) << name;
      peak = std::max(peak, std::abs(s));
      sum += static_cast<double>(s) * s;
    }
    EXPECT_LE(peak, 1.0f) << name;
    EXPECT_GT(peak, 0.3f) << name;
    EXPECT_GT(std::sqrt(sum / static_cast<double>(samples.size())), 0.05) << name;
  }
}

TEST_F(AudioClipTest, SameSeedGivesTheSameSamples) {
  for (const std::string_view name : AudioSynth::ClipNames()) {
    const auto again = AudioSynth::Make(name, 7u);
    const auto first = library().Find(name)->samples();
    ASSERT_EQ(again->samples().size(), first.size()) << name;
    EXPECT_TRUE(std::equal(first.begin(), first.end(), again->samples().begin())) << name;
  }
}

TEST_F(AudioClipTest, AnotherSeedChangesTheNoise) {
  for (const char* name : {"gun", "explosion", "hit_1", "music_battle"}) {
    const auto other = AudioSynth::Make(name, 8u);
    const auto first = library().Find(name)->samples();
    ASSERT_EQ(other->samples().size(), first.size()) << name;
    EXPECT_FALSE(std::equal(first.begin(), first.end(), other->samples().begin())) << name;
  }
}

// A loop repeats without a click: the step from its last sample to its first is no bigger
// than the steps the sound itself makes just before the loop point.
TEST_F(AudioClipTest, LoopsJoinWithoutAClick) {
  int loops = 0;
  for (const std::string_view name : AudioSynth::ClipNames()) {
    if (!IsLoop(name)) continue;
    ++loops;
    const auto s = library().Find(name)->samples();
    const float seam = std::abs(s.front() - s.back());
    float before = 0.0f;
    for (size_t i = s.size() - 64; i < s.size(); ++i) before = std::max(before, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(seam, std::max(before * 1.5f, 0.002f)) << name;
    EXPECT_LT(seam, 0.2f) << name;
  }
  EXPECT_EQ(loops, 6);
}

// One-shots end in silence, so stopping at the end does not click either.
TEST_F(AudioClipTest, OneShotsEndSilent) {
  for (const std::string_view name : AudioSynth::ClipNames()) {
    if (IsLoop(name)) continue;
    const auto s = library().Find(name)->samples();
    EXPECT_LT(std::abs(s.back()), 1e-3f) << name;
    EXPECT_LT(std::abs(s.front()), 0.05f) << name;
  }
}

TEST(AudioClipLibraryTest, RegisterReplacesByName) {
  AudioClipLibrary lib;
  lib.Register(std::make_shared<const AudioClip>("beep", std::vector<float>{0.1f, 0.2f}, 8000, 1));
  lib.Register(
      std::make_shared<const AudioClip>("beep", std::vector<float>{0.3f, 0.4f, 0.5f, 0.6f}, 8000, 2));
  lib.Register(nullptr);
  ASSERT_EQ(lib.size(), 1u);
  const auto clip = lib.Find("beep");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frames(), 2);
  EXPECT_FLOAT_EQ(clip->length(), 2.0f / 8000.0f);
  EXPECT_EQ(lib.names(), std::vector<std::string>{"beep"});
}

TEST(AudioClipLibraryTest, StereoClipDropsAnOddTrailingSample) {
  const AudioClip clip("odd", {0.1f, 0.2f, 0.3f}, 100, 2);
  EXPECT_EQ(clip.frames(), 1);
  EXPECT_EQ(clip.samples().size(), 2u);
}

}  // namespace
}  // namespace engine
