/*
 * Checks how clips are stored by name and when their samples come into being. A clip gets its
 * samples directly or from a recipe, which runs once, either on first use or on the library's
 * helper thread. The tests count recipe runs to tell the two apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <string>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/Synth.h"

namespace engine {
namespace {

TEST(AudioClipLibraryTest, RegisterReplacesByName) {
  AudioClipLibrary lib;
  lib.Register(std::make_shared<const AudioClip>("beep", std::vector<float>{0.1f, 0.2f}, 8000, 1));
  lib.Register(
      std::make_shared<const AudioClip>("beep", std::vector<float>{0.3f, 0.4f, 0.5f, 0.6f}, 8000, 2));
  // A null clip is ignored, so the size stays at one.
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
  // Three samples in two channels make 3 / 2 = 1 whole frame, and the third sample is cut off.
  const AudioClip clip("odd", {0.1f, 0.2f, 0.3f}, 100, 2);
  EXPECT_EQ(clip.frames(), 1);
  EXPECT_EQ(clip.samples().size(), 2u);
}

TEST(AudioClipLibraryTest, RecipeClipsAreMadeOnFirstUseOrInTheBackgroundOnce) {
  // Atomic because the helper thread may run recipes too. Declared before the library, it also
  // outlives it.
  std::atomic<int> made{0};
  auto recipe = [&made] {
    ++made;
    return std::vector<float>(4410, 0.25f);
  };
  AudioClipLibrary lib;
  for (const char* name : {"a", "b", "c"}) lib.Register(synth::MonoClip(name, recipe));
  EXPECT_EQ(made, 0);  // registering makes nothing
  const auto a = lib.Find("a");
  EXPECT_FALSE(a->made());
  EXPECT_EQ(a->frames(), 4410);  // first use makes it
  EXPECT_TRUE(a->made());
  EXPECT_EQ(made, 1);
  lib.MakeInBackground();
  EXPECT_FLOAT_EQ(lib.Find("c")->samples()[0], 0.25f);  // made here or by the helper, once
  lib.WaitMade();
  EXPECT_EQ(made, 3);
  EXPECT_TRUE(lib.Find("b")->made());
  EXPECT_FLOAT_EQ(lib.Find("b")->length(), 0.1f);
}

TEST(AudioClipLibraryTest, StoppingTheHelperLeavesTheRestForFirstUse) {
  std::atomic<int> made{0};
  AudioClipLibrary lib;
  for (int i = 0; i < 50; ++i) {
    lib.Register(synth::MonoClip("clip" + std::to_string(i), [&made] {
      ++made;
      return std::vector<float>(44100, 0.1f);
    }));
  }
  lib.MakeInBackground();
  lib.StopMaking();
  // Read only after StopMaking, since the count must hold still for the comparison below.
  const int before = made;
  EXPECT_LE(before, 50);
  EXPECT_EQ(lib.Find("clip49")->frames(), 44100);
  EXPECT_EQ(made, before + (before == 50 ? 0 : 1));
  lib.Clear();
  EXPECT_EQ(lib.size(), 0u);
}

}  // namespace
}  // namespace engine
