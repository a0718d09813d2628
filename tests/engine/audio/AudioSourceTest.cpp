/*
 * Drives AudioSource through play, pause, stop, pitch, volume, looping, late clip creation,
 * destruction and copying, and checks the result both on the source and in the samples the shared
 * mixer puts out. MakeSource attaches a source with a constant-valued clip, Step advances the
 * engine in 0.1 s frames, and Mix pulls samples from the mixer directly. Playback moves on by
 * either route, so a test that mixes also shifts the position that later checks see. Settings
 * written to a source reach the mixer when it starts to play or with a later frame, not at the
 * moment they are written.
 */
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

constexpr float kStep = 0.1f;  // seconds a frame

// With 1000 samples a second in one channel, 0.5 s gives 500 samples; the cast drops a fraction of
// a sample. Equal samples make the mixed value predictable at any position.
std::shared_ptr<const AudioClip> Constant(std::string name, float seconds, float value = 0.5f) {
  return std::make_shared<const AudioClip>(
      std::move(name), std::vector<float>(static_cast<size_t>(seconds * 1000.0f), value), 1000, 1);
}

class AudioSourceTest : public testing::EngineTest {
 protected:
  // The engine owns the object and its source, so the returned pointer is good only until the
  // object is destroyed or the fixture shuts the engine down.
  AudioSource* MakeSource(const char* name = "speaker", float seconds = 1.0f) {
    AudioSource* source = GameObject::Create(name)->AddComponent<AudioSource>();
    source->clip = Constant("tone", seconds);
    return source;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) Engine::RunFrame(kStep);
  }
  // Left channel of the next `frames` output frames.
  std::vector<float> Mix(int frames) {
    // The output is interleaved stereo: two floats for each frame, with the left channel at the
    // even indices.
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    AudioSystem::mixer().Mix(out);
    std::vector<float> left;
    for (size_t i = 0; i < out.size(); i += 2) left.push_back(out[i]);
    return left;
  }
};

// Each letter is a call or a frame: P Play, S Stop, Z Pause, U UnPause, F a frame of 0.1 s.
TEST_F(AudioSourceTest, CallSequences) {
  struct Case {
    const char* calls;
    bool playing;
    float time;
  };
  // PFZFUF plays 0.1 s, holds through the paused frame and resumes for another 0.1 s, which gives
  // 0.2. P after Z goes on from the held position, while P on a playing source starts over, so
  // PFFP ends at 0. Stop drops the pause as well as the position, so a U after it does nothing.
  // Ten frames use up the one-second clip, after which the source is stopped and its time reads 0.
  const Case cases[] = {
      {"", false, 0.0f},
      {"P", true, 0.0f},
      {"PFF", true, 0.2f},
      {"PFZ", false, 0.1f},
      {"PFZFF", false, 0.1f},
      {"PFZFUF", true, 0.2f},
      {"PFZPF", true, 0.2f},
      {"PFFP", true, 0.0f},
      {"PFS", false, 0.0f},
      {"PFSU", false, 0.0f},
      {"PFZS", false, 0.0f},
      {"PFZSUF", false, 0.0f},
      {"PFFSPF", true, 0.1f},
      {"Z", false, 0.0f},
      {"U", false, 0.0f},
      {"ZP", true, 0.0f},
      {"PFUF", true, 0.2f},
      {"PFZZUF", true, 0.2f},
      {"PFFFFFFFFFF", false, 0.0f},
      {"PFFFFFFFFFP", true, 0.0f},
  };
  for (const Case& c : cases) {
    AudioSource* source = MakeSource();
    for (const char* k = c.calls; *k; ++k) {
      switch (*k) {
        case 'P':
          source->Play();
          break;
        case 'S':
          source->Stop();
          break;
        case 'Z':
          source->Pause();
          break;
        case 'U':
          source->UnPause();
          break;
        case 'F':
          Step();
          break;
      }
    }
    EXPECT_EQ(source->isPlaying(), c.playing) << c.calls;
    EXPECT_NEAR(source->time(), c.time, 1e-3f) << c.calls;
    // Destruction is carried out near the end of a frame, so one more frame runs before the next
    // case makes its own source.
    Object::Destroy(source->gameObject());
    Step();
  }
}

TEST_F(AudioSourceTest, OneShotEndsAndLoopGoesOn) {
  for (const bool loop : {false, true}) {
    AudioSource* source = MakeSource("speaker", 0.5f);
    source->loop = loop;
    source->Play();
    Step(4);
    EXPECT_TRUE(source->isPlaying()) << loop;
    Step(2);  // 0.6 s
    EXPECT_EQ(source->isPlaying(), loop) << loop;
    // The loop wraps round: 0.6 s into a 0.5 s clip is position 0.1. The one-shot has ended and
    // reads 0.
    EXPECT_NEAR(source->time(), loop ? 0.1f : 0.0f, 1e-3f) << loop;
    Object::Destroy(source->gameObject());
    Step();
  }
}

TEST_F(AudioSourceTest, PitchTwoEndsInHalfTheTime) {
  AudioSource* source = MakeSource("speaker", 1.0f);
  source->pitch = 2.0f;
  source->Play();
  Step(4);
  EXPECT_TRUE(source->isPlaying());
  // Time is the position in the clip, not the time elapsed: four frames of 0.1 s at pitch 2 cover
  // 0.8 s. The fifth reaches 1.0, the end of the clip.
  EXPECT_NEAR(source->time(), 0.8f, 1e-3f);
  Step(1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndPitchShapeTheMix) {
  AudioSource* source = MakeSource();
  // On a ramp the mixed value tells which clip sample was read, since sample i holds i / 1000.
  std::vector<float> ramp(1000);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 1000.0f;
  source->clip = std::make_shared<const AudioClip>("ramp", std::move(ramp), 48000, 1);
  source->volume = 0.5f;
  source->Play();
  // Reads samples 0 to 3, so the next mix begins at sample 4.
  auto out = Mix(4);
  EXPECT_FLOAT_EQ(out[3], 0.5f * 3.0f / 1000.0f);

  // Changes while playing take effect at the end of the frame.
  source->volume = 1.0f;
  source->pitch = 2.0f;
  // No frame has run since the change, so sample 4 still comes out at the old volume of 0.5.
  EXPECT_FLOAT_EQ(Mix(1)[0], 0.5f * 4.0f / 1000.0f);
  // A frame of zero length hands over the settings without moving playback. The next sample read
  // is therefore 5, and pitch 2 then skips to 7.
  Engine::RunFrame(0.0f);
  out = Mix(2);
  EXPECT_FLOAT_EQ(out[0], 5.0f / 1000.0f);
  EXPECT_FLOAT_EQ(out[1], 7.0f / 1000.0f);
}

// An open device is the clock: frames then only hand over the settings.
TEST_F(AudioSourceTest, WhileADevicePullsFramesDoNotMovePlayback) {
  AudioSource* source = MakeSource();
  source->Play();
  AudioSystem::mixer().SetDeviceAttached(true);
  source->volume = 0.25f;
  Step(3);
  AudioSystem::mixer().SetDeviceAttached(false);
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  // The clip's 0.5 times the new volume 0.25 is 0.125: the setting arrived although the position
  // stayed at 0.
  EXPECT_FLOAT_EQ(Mix(1)[0], 0.125f);
  Step(3);
  EXPECT_NEAR(source->time(), 0.3f, 1e-3f);
}

// While the library's helper makes the clips, a clip played before it is made goes first in
// the helper's queue, and the sound starts from its beginning once made: nothing is lost.
TEST_F(AudioSourceTest, AClipPlayedBeforeItIsMadePlaysFromItsBeginningOnceMade) {
  // Two signals hold the helper in place: busy tells the test that the helper has entered the slow
  // clip, and gate keeps it there until release. Without both, the late clip could be made before
  // the checks on the unmade state run.
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  // A promise can only be moved, so it is held by a shared pointer to keep the lambda that
  // captures it copyable.
  auto started = std::make_shared<std::promise<void>>();
  std::future<void> busy = started->get_future();
  AudioClipLibrary& library = AudioSystem::clips();
  library.Register(std::make_shared<const AudioClip>(
      "slow",
      [gate, started] {
        started->set_value();
        gate.wait();
        return std::vector<float>(100, 0.1f);
      },
      1000, 1));
  library.Register(std::make_shared<const AudioClip>(
      "late", [] { return std::vector<float>(1000, 0.5f); }, 1000, 1));
  library.MakeInBackground();
  busy.wait();  // the helper is held on "slow"
  AudioSource* source = MakeSource();
  source->clip = library.Find("late");
  source->Play();
  EXPECT_FALSE(source->clip->made());
  EXPECT_TRUE(source->isPlaying());
  Step(3);
  // The source counts as playing, but the mixer puts out silence and the position waits at 0 until
  // the samples exist.
  EXPECT_FLOAT_EQ(Mix(1)[0], 0.0f);
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  release.set_value();
  // The release has to come first, as the helper would otherwise stay blocked in gate.wait() and
  // this wait would not end.
  library.WaitMade();
  EXPECT_FLOAT_EQ(Mix(1)[0], 0.5f);
  Step(2);
  EXPECT_NEAR(source->time(), 0.2f, 2e-3f);
  library.Clear();
}

TEST_F(AudioSourceTest, NoClipPlaysNothing) {
  AudioSource* source = MakeSource();
  source->clip = nullptr;
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, DestroyingTheSourceOrItsObjectStopsTheSound) {
  AudioSource* onObject = MakeSource("a");
  AudioSource* alone = MakeSource("b");
  onObject->loop = alone->loop = true;
  onObject->Play();
  alone->Play();
  EXPECT_EQ(AudioSystem::mixer().playingCount(), 2);
  // One sound loses its whole object, the other just its component. Both loop, so neither could
  // have ended by itself before the count is taken.
  Object::Destroy(onObject->gameObject());
  Object::Destroy(alone);
  Step();
  EXPECT_EQ(AudioSystem::mixer().playingCount(), 0);
  EXPECT_FLOAT_EQ(Mix(1)[0], 0.0f);
}

TEST_F(AudioSourceTest, ACopyKeepsTheSettingsAndIsSilent) {
  AudioSource* source = MakeSource("speaker");
  source->volume = 0.25f;
  source->pitch = 1.5f;
  source->loop = true;
  source->Play();
  GameObject* copy = Instantiate(source->gameObject());
  auto* copied = copy->GetComponent<AudioSource>();
  ASSERT_NE(copied, nullptr);
  // The copy shares the clip by pointer and takes the settings, but not the state of being played.
  EXPECT_EQ(copied->clip, source->clip);
  EXPECT_FLOAT_EQ(copied->volume, 0.25f);
  EXPECT_FLOAT_EQ(copied->pitch, 1.5f);
  EXPECT_TRUE(copied->loop);
  EXPECT_FALSE(copied->isPlaying());
  EXPECT_TRUE(source->isPlaying());
  // Once started, the copy has a sound of its own, which must outlast the original.
  copied->Play();
  Object::Destroy(source->gameObject());
  Step();
  EXPECT_TRUE(copied->isPlaying());
}

TEST_F(AudioSourceTest, RecorderListsTheCallsWithTheSettings) {
  AudioRecorder recorder;
  AudioSource* gun = MakeSource("gunshot");
  gun->volume = 0.8f;
  gun->loop = true;
  Step();
  gun->Play();
  gun->Pause();
  gun->UnPause();
  gun->Stop();
  AudioSource* empty = MakeSource("boxsou");
  empty->clip = nullptr;
  // A Play without a clip is recorded under an empty clip name. That is why Play counts 2 in total
  // but 1 for the tone, and why Last("") finds this object.
  empty->Play();

  ASSERT_EQ(recorder.calls().size(), 5u);
  const AudioCall& first = recorder.calls()[0];
  EXPECT_EQ(first.kind, AudioCallKind::Play);
  EXPECT_EQ(first.object, "gunshot");
  EXPECT_EQ(first.clip, "tone");
  EXPECT_FLOAT_EQ(first.volume, 0.8f);
  EXPECT_FLOAT_EQ(first.pitch, 1.0f);
  EXPECT_TRUE(first.loop);
  // One frame was run before the call.
  EXPECT_EQ(first.frame, 1);
  EXPECT_EQ(recorder.Count(AudioCallKind::Play), 2);
  EXPECT_EQ(recorder.Count(AudioCallKind::Play, "tone"), 1);
  EXPECT_EQ(recorder.Count(AudioCallKind::Pause, "tone"), 1);
  EXPECT_EQ(recorder.Last("tone")->kind, AudioCallKind::Stop);
  EXPECT_EQ(recorder.Last("")->object, "boxsou");
  EXPECT_EQ(recorder.Last("missing"), nullptr);

  {
    // The newest recorder takes the calls for as long as it lives. The Play in this block goes to
    // inner alone, so after the Stop below the outer list holds 5 + 1 = 6 calls, not 7.
    AudioRecorder inner;
    gun->Play();
    EXPECT_EQ(inner.calls().size(), 1u);
  }
  gun->Stop();
  EXPECT_EQ(recorder.calls().size(), 6u);
  recorder.Clear();
  EXPECT_TRUE(recorder.calls().empty());
}

}  // namespace
}  // namespace engine
