#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlAudioDevice.h"

namespace engine {
namespace {

// With SDL's dummy driver, or a driver that is not there, the game runs silent and says so
// once; the mixer keeps its own clock.
TEST(SdlAudioDeviceTest, WithoutADeviceRunsSilentAndSaysSoOnce) {
  const char* saved = std::getenv("SDL_AUDIODRIVER");
  const std::string previous = saved ? saved : "";
  AudioMixer mixer;
  LogCapture log;
  for (const char* driver : {"dummy", "no-such-driver", "dummy"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    SdlAudioDevice device(mixer);
    EXPECT_FALSE(device.Open()) << driver;
    EXPECT_FALSE(device.isOpen());
    EXPECT_FALSE(mixer.deviceAttached());
  }
  if (saved) {
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  const std::string& text = log.text();
  const auto first = text.find("audio: no device, running silent");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find("audio: no device", first + 1), std::string::npos) << text;
}

// Opening on a helper thread: from the call on, frames leave the voices where they are (a
// sound started before the device opens plays from its beginning once it pulls); when no
// device opens, the mixer's own clock takes over again.
TEST(SdlAudioDeviceTest, OpeningInTheBackgroundHoldsTheVoicesUntilItIsDone) {
  const char* saved = std::getenv("SDL_AUDIODRIVER");
  const std::string previous = saved ? saved : "";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioMixer mixer;
  const AudioMixer::VoiceId voice = mixer.CreateVoice();
  mixer.Play(voice, std::make_shared<AudioClip>("tone", std::vector<float>(48000, 0.5f), 48000, 1));
  {
    LogCapture log;
    SdlAudioDevice device(mixer);
    device.OpenInBackground();
    EXPECT_TRUE(mixer.deviceAttached());
    EXPECT_FALSE(device.WaitOpen());
    EXPECT_FALSE(mixer.deviceAttached());
  }
  EXPECT_FLOAT_EQ(mixer.time(voice), 0.0f);
  EXPECT_EQ(mixer.state(voice), VoiceState::Playing);
  mixer.Advance(0.25);
  EXPECT_NEAR(mixer.time(voice), 0.25f, 1e-3f);
  if (saved) {
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace
}  // namespace engine
