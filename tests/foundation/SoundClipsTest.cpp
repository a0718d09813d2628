/*
 * Checks the generated sound clips as plain sample data: their format, loudness, repeatability by
 * seed and how they end. The suite fills one shared library with seed 7, and the tests only look
 * clips up in it; where a second copy is needed for comparison, SoundClips::Make builds it apart
 * from the library. IsLoop then splits the names into two groups with different end rules: loops
 * must join their end to their start, while the rest must fade out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/SoundClips.h"

namespace {

// The choice goes by name alone. A new loop without the music_ prefix must be added here, or
// OneShotsEndSilent tests it; any new loop also changes the count expected in
// LoopsJoinWithoutAClick.
bool IsLoop(std::string_view name) {
  return name.starts_with("music_") || name == "engine_hum" || name == "gun" || name == "warning";
}

// Every clip is made once for the suite.
class SoundClipsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // SameSeedGivesTheSameSamples relies on this seed, and AnotherSeedChangesTheNoise on its
    // differing from 8.
    SoundClips::RegisterAll(library(), 7u);
    library().MakeInBackground();
  }
  static engine::AudioClipLibrary& library() {
    static engine::AudioClipLibrary lib;
    return lib;
  }
};

TEST_F(SoundClipsTest, EveryNameIsRegisteredAsAMonoClip) {
  ASSERT_EQ(library().size(), SoundClips::ClipNames().size());
  for (const std::string_view name : SoundClips::ClipNames()) {
    const auto clip = library().Find(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name(), name);
    EXPECT_EQ(clip->channels(), 1) << name;
    EXPECT_EQ(clip->sampleRate(), 44100) << name;
    EXPECT_NEAR(clip->length(), clip->frames() / 44100.0f, 1e-6f) << name;
    EXPECT_GT(clip->length(), 0.05f) << name;
  }
  EXPECT_EQ(SoundClips::Make("no_such_clip"), nullptr);
  EXPECT_EQ(library().Find("no_such_clip"), nullptr);
}

TEST_F(SoundClipsTest, ClipsAreAudibleAndWithinRange) {
  for (const std::string_view name : SoundClips::ClipNames()) {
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
    // A single spike could pass the peak check; the root mean square also asks for sustained
    // sound.
    EXPECT_GT(std::sqrt(sum / static_cast<double>(samples.size())), 0.05) << name;
  }
}

TEST_F(SoundClipsTest, SameSeedGivesTheSameSamples) {
  for (const std::string_view name : SoundClips::ClipNames()) {
    const auto again = SoundClips::Make(name, 7u);
    const auto first = library().Find(name)->samples();
    // The sizes must match first, because this form of std::equal reads as many samples from the
    // second clip as the first one holds.
    ASSERT_EQ(again->samples().size(), first.size()) << name;
    EXPECT_TRUE(std::equal(first.begin(), first.end(), again->samples().begin())) << name;
  }
}

TEST_F(SoundClipsTest, AnotherSeedChangesTheNoise) {
  for (const char* name : {"gun", "explosion", "hit_1", "music_battle"}) {
    const auto other = SoundClips::Make(name, 8u);
    const auto first = library().Find(name)->samples();
    ASSERT_EQ(other->samples().size(), first.size()) << name;
    EXPECT_FALSE(std::equal(first.begin(), first.end(), other->samples().begin())) << name;
  }
}

// A loop repeats without a click: the step from its last sample to its first is no bigger
// than the steps the sound itself makes just before the loop point.
TEST_F(SoundClipsTest, LoopsJoinWithoutAClick) {
  int loops = 0;
  for (const std::string_view name : SoundClips::ClipNames()) {
    if (!IsLoop(name)) continue;
    ++loops;
    const auto s = library().Find(name)->samples();
    const float seam = std::abs(s.front() - s.back());
    float before = 0.0f;
    // Reads 65 samples back from the end, which the 0.05 s minimum length (2205 frames) allows.
    for (size_t i = s.size() - 64; i < s.size(); ++i) before = std::max(before, std::abs(s[i] - s[i - 1]));
    // The 0.002 floor serves loops that are nearly flat at the end: steps of 0.0004 alone would
    // allow a seam of just 0.0006.
    EXPECT_LE(seam, std::max(before * 1.5f, 0.002f)) << name;
    EXPECT_LT(seam, 0.2f) << name;
  }
  EXPECT_EQ(loops, 6);
}

// One-shots end in silence, so stopping at the end does not click either.
TEST_F(SoundClipsTest, OneShotsEndSilent) {
  for (const std::string_view name : SoundClips::ClipNames()) {
    if (IsLoop(name)) continue;
    const auto s = library().Find(name)->samples();
    EXPECT_LT(std::abs(s.back()), 1e-3f) << name;
    EXPECT_LT(std::abs(s.front()), 0.05f) << name;
  }
}

}  // namespace
