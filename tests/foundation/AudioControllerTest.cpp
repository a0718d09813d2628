/*
 * Checks the audio controller by the play calls a recorder logs, by source volumes and by the
 * controller's own fields. The fixture starts a fresh engine and resets the global music, sound
 * and game-over switches before its tests, because these outlive the engine. The last test does
 * without the fixture, so the first controller it makes by hand becomes the shared instance.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"

class AudioControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Init(1);
    GlobalInf::ismusic = GlobalInf::issfx = true;
    GlobalInf::gameover = false;
    audio = AudioController::Build();
  }
  void TearDown() override { engine::Engine::Shutdown(); }

  // Play calls on the source of the named object (sources are named after their clips).
  int Plays(const std::string& object) const {
    int n = 0;
    for (const auto& call : recorder.calls())
      n += call.kind == engine::AudioCallKind::Play && call.object == object;
    return n;
  }

  AudioController* audio = nullptr;
  // Constructed with the fixture, so it already records when SetUp builds the controller.
  engine::AudioRecorder recorder;
};

TEST_F(AudioControllerTest, VolumeFallsWithDistance) {
  // Past 1000 these points lose 1/1600 per unit: 1400 gives 1 - 400/1600 = 0.75 and 1800 gives
  // 0.5. One unit further the volume drops straight to 0 and nothing plays.
  struct Case {
    float dis, volume;
    bool plays;
  } cases[] = {{999.0f, 1.0f, true},
               {1000.0f, 1.0f, true},
               {1400.0f, 0.75f, true},
               {1800.0f, 0.5f, true},
               {1801.0f, 0.0f, false}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(AudioController::getaudio_volume(c.dis), c.volume);
    // The cases share one source, so it is stopped and the log emptied to count this case's play
    // alone.
    audio->shipexp->Stop();
    recorder.Clear();
    audio->play(AudioType::ShipExplosion, c.dis);
    EXPECT_FLOAT_EQ(audio->shipexp->volume, c.volume) << c.dis;
    EXPECT_EQ(recorder.Count(engine::AudioCallKind::Play), c.plays ? 1 : 0) << c.dis;
  }
  audio->play(AudioType::BulletHit, 0.0f);
  EXPECT_FLOAT_EQ(audio->bullethit[static_cast<size_t>(audio->randomhit)]->volume, 0.8f);
}

TEST_F(AudioControllerTest, SwitchesLoopsAndTurns) {
  GlobalInf::issfx = false;
  audio->play(AudioType::Gun, 0.0f);
  EXPECT_EQ(Plays("gun"), 0);
  // A loop requested while sound is off stays silent but is still listed.
  EXPECT_EQ(audio->currentLoopAudioList_Sound.size(), 1u);
  GlobalInf::ismusic = false;
  audio->play(AudioType::Game_BG, 0.0f);
  EXPECT_EQ(Plays("music_battle"), 0);
  GlobalInf::ismusic = true;
  audio->turnOnMusic();
  // Turning music on starts the track requested while it was off.
  EXPECT_EQ(Plays("music_battle"), 1);
  GlobalInf::issfx = true;
  for (const char* star : {"ui_star_1", "ui_star_2", "ui_star_3"}) {
    audio->play(AudioType::UI_star, 0.0f);
    EXPECT_EQ(Plays(star), 1) << star;
  }
  // After the third star the index has wrapped round to the first.
  EXPECT_EQ(audio->curstar, 0);
  GlobalInf::gameover = true;
  recorder.Clear();
  audio->play(AudioType::planeExplosion, 0.0f);
  EXPECT_EQ(recorder.calls().size(), 0u);
}

TEST_F(AudioControllerTest, PauseThenResumeStartsASilentEngine) {
  audio->pauseSounds();
  audio->resumeSounds();
  EXPECT_EQ(Plays("engine_hum"), 1);
}

TEST(AudioController, MissingSourcesAreSkippedAndASecondManagerWarns) {
  engine::Engine::Init(1);
  GlobalInf::issfx = GlobalInf::ismusic = true;
  auto* bare = engine::GameObject::Create("bare")->AddComponent<AudioController>();
  for (int id = 0; id <= 23; ++id) bare->play(static_cast<AudioType>(id), 0.0f);
  bare->stopgamemusic();
  bare->pauseSounds();
  bare->resumeSounds();
  EXPECT_EQ(AudioController::instance, bare);
  // Capturing starts after the first controller exists, so the warning must come from the second.
  engine::LogCapture log;
  auto* second = engine::GameObject::Create("second")->AddComponent<AudioController>();
  EXPECT_TRUE(log.Contains("bare instance should be singleton!"));
  EXPECT_EQ(AudioController::instance, bare);
  (void)second;
  engine::Engine::Shutdown();
}
